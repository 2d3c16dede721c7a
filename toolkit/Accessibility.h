// What assistive technology is told about the program's windows beyond what they show: groups, headings, labels.
#pragma once

#include "Controls.h"

#include <vector>

namespace toolkit {

class Form;

// Controls with one parent that assistive technology sees as one group, labelled by a control of the same
// window (a question over its options, an item of a list over its answer). Changes nothing on screen.
// Owned by its container.
class AccessibleGroup : public Component {
public:
    AccessibleGroup(Control* container, std::vector<Control*> members, Control* label);

    Control* Container() const { return static_cast<Control*>(Owner()); }
    const std::vector<Control*>& Members() const { return members_; }
    Control* Label() const { return label_; }
    void SetLabel(Control* label);

private:
    std::vector<Control*> members_;
    Control* label_;
};

// Tells assistive technology that a container's groups are the items of a list, each said as one in the
// container's order: while the container has the focus and assistive technology listens, the arrow keys step
// through the items before they move on to its siblings. The focus stays on the container, and nothing changes
// on screen.
void ReadItemByItem(Control* container);
// The items of a container read item by item: its groups, in the order they were made.
std::vector<AccessibleGroup*> ItemsOf(const Control* container);
// Tells assistive technology that a text is a heading.
void MarkHeading(Control* text);
// Gives a window a label of its own, said in place of its caption when the window comes up.
void LabelWindow(Form* window, Control* label);

}  // namespace toolkit
