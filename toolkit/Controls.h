// The controls of the window definitions: panels, labels, static texts, radio buttons, buttons, pictures.
#pragma once

#include "Geometry.h"
#include "Style.h"
#include "rules/Keyboard.h"
#include "rules/TextWrap.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// What a backend makes of a component on its platform (a widget, a window handle); each backend defines it.
class Native;
enum class OnFailure;

// A part of a window, owned by the component it was created in: deleted with it, the last created first.
// Texts are UTF-8 throughout.
class Component {
public:
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Native* Handle() const { return native_; }
    Component* Owner() const { return owner_; }
    // The components made in this one, in creation order.
    const std::vector<Component*>& Owned() const { return owned_; }

protected:
    explicit Component(Component* owner);
    Native* native_ = nullptr;  // made by the backend: by MakeNative, or by a form's constructor
    // Deletes what was made in this component, leaves its owner, then frees its native, now: called first by
    // a component whose native draws from its own members, so that it never does so while they are destroyed.
    void ReleaseParts();

private:
    // Frees what the backend made for a component; each backend defines it.
    static void ReleaseNative(Native* native);

    Component* owner_;
    std::vector<Component*> owned_;
};

// A control of a window, or the window itself.
class Control : public Component {
public:
    ~Control() override { LeaveOwner(); }
    const std::string& Name() const { return name_; }
    Control* Parent() const { return static_cast<Control*>(Owner()); }

    // Within the parent, in the design's pixels: where the control is now, and where it was defined to be (a
    // text sized to its text keeps the defined corner). SetBounds defines it anew.
    Rect Bounds() const { return bounds_; }
    Rect Defined() const { return defined_; }
    void SetBounds(Rect bounds);
    // Shown with its window, or not; Visible() is whether it shows when its window does.
    void SetVisible(bool visible);
    bool Visible() const;
    // A form does more: it is placed, activated and made current (Form overrides both).
    virtual void Show() { SetVisible(true); }
    virtual void Hide() { SetVisible(false); }
    // What moved the focus: a platform may show a focus the keyboard moved, and none that the program set.
    enum class FocusBy { Program, Tab, Backtab, Return };
    // Takes the keyboard focus within its window (where the window is not active, once it is).
    void Focus(FocusBy by = FocusBy::Program);
    // What assistive technology says for the control, beyond what it shows.
    void SetAccessibleName(std::string_view name);
    void SetAccessibleDescription(std::string_view description);
    const std::string& AccessibleName() const { return accessibleName_; }
    const std::string& AccessibleDescription() const { return accessibleDescription_; }
    // The font of its text or caption; the default one for a control with neither.
    const Font& TextFont() const { return font_; }
    bool Heading() const { return heading_; }  // see MarkHeading (Accessibility.h)
    // Of a container read item by item (see ReadItemByItem, Accessibility.h): whether it is one, and the item
    // the arrow keys are on, if any; the item made current is told to assistive technology as focused.
    bool ReadsItemByItem() const { return itemByItem_; }
    const std::optional<std::size_t>& CurrentItem() const { return currentItem_; }
    void SetCurrentItem(std::optional<std::size_t> item);
    // The colour of a text the control draws on its parent's ground (a label's, a static text's, an
    // option's); none for the others, a push button's caption standing on its own face.
    const std::optional<Colour>& TextColour() const { return textColour_; }

    // The keyboard's view of the control (rules/Keyboard.h). Windowed controls (panels, static texts,
    // options, push buttons) can hold the focus and stand in their parent's tab order; the others never do.
    bool Windowed() const;
    rules::ControlKind KeyKind() const;
    // A container's windowed controls in tab order: the order they were made in, as SetTabOrder moved them.
    const std::vector<Control*>& TabOrder() const;

protected:
    Control(Control* parent, std::string_view name);
    std::optional<Colour> textColour_;

    // Deleted on its own, not with its form, it leaves the tab order and the remembered focus: nothing of the
    // form's may point to it any longer.
    void LeaveOwner();
    // What the destructor of a control whose native draws from its members calls first: it leaves its owner's
    // tab order, then releases its parts (Component::ReleaseParts).
    void Release() {
        LeaveOwner();
        ReleaseParts();
    }

    // The control's state, held here alone; the backend reads it to make and show its native control.
    Rect defined_, bounds_;
    Font font_ = DefaultFont();
    std::string accessibleName_, accessibleDescription_;
    // The backend's part of the setters: its native control shows the state as it now is.
    void ShowBounds();
    void ShowAccessibleName();
    void ShowAccessibleDescription();
    void ShowCurrentItem();

private:
    friend void MarkHeading(Control* text);
    friend void ReadItemByItem(Control* container);
    friend void SetTabOrder(Control* control, int index);

    std::string name_;
    bool heading_ = false;
    bool itemByItem_ = false;
    std::optional<std::size_t> currentItem_;
    mutable std::vector<Control*> tabOrder_;  // joined by each windowed control as it is first asked for
};

enum TextOption {
    Fixed = 1,     // keeps its box instead of sizing itself to its text
    WordWrap = 2,  // breaks at word boundaries within its width (see rules/TextWrap.h)
    Centred = 4,   // each line centred in the box
};
using TextOptions = int;

class Panel : public Control {
public:
    enum class Bevel { None, Raised };
    Panel(Control* parent, std::string_view name, Rect rect, Colour colour, Bevel bevel = Bevel::None);
    Colour Background() const { return colour_; }
    Bevel Edge() const { return bevel_; }

private:
    void MakeNative();  // the backend's: makes its native control from the state, as each control below does
    Colour colour_;
    Bevel bevel_;
};

// Lines of text painted exactly as written; shared by labels and static texts.
class TextControl : public Control {
public:
    ~TextControl() override { Release(); }
    const std::string& Text() const { return text_; }
    void SetText(std::string_view text);
    TextOptions Options() const { return options_; }
    // The lines as laid out, every blank kept.
    const std::vector<std::string>& Lines() const { return lines_; }
    // Lays the text out again by the design's rule (rules/TextWrap.h) in the backend's measure, as after a
    // change of its text, its sizing or the density its window is drawn at, and shows it so.
    void LayOut();

protected:
    // `sized`: how it sizes itself when it is not fixed.
    TextControl(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
                TextOptions options, rules::TextSizing sized);
    TextOptions options_;

private:
    // The backend's primitives: how the control's font measures where it is drawn; its native control placed
    // and drawn anew with its lines; its native text changed (what assistive technology reads).
    rules::TextMetrics Metrics() const;
    void ShowLayout();
    void ShowText();

    std::string text_;
    rules::TextSizing sized_;
    std::vector<std::string> lines_;
};

// A label: a graphic control, never focused; sizes itself to its text unless fixed.
class Label : public TextControl {
public:
    Label(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
          TextOptions options = 0);

private:
    void MakeNative();
};

// A static text: a windowed control; sized to its one line plus 4 pixels, or a fixed box that wraps and
// is cut off at its bottom.
class StaticText : public TextControl {
public:
    StaticText(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
               TextOptions options);
    static constexpr TextOptions SizedToText = 0;
    static constexpr TextOptions Box = Fixed | WordWrap;
    void SetSizing(TextOptions options);

private:
    void MakeNative();
};

// An option of a group of its siblings; the whole control answers a click, not only its mark and caption.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font);
    const std::string& Text() const { return text_; }
    bool Checked() const;
    void SetChecked(bool checked);

private:
    void MakeNative();
    std::string text_;
};

// A push button with a coloured caption and no glyph.
class BitBtn : public Control {
public:
    BitBtn(Control* parent, std::string_view name, Rect rect, std::string_view caption, const Font& font);
    ~BitBtn() override { Release(); }
    // Binds the click to a handler, inside the guard; a later binding replaces an earlier one.
    void OnClick(std::function<void()> handler, OnFailure onFailure);
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    // Presses the button as a click would (the backend's: on a platform whose button shows a press, pressed so).
    void Click();
    // What a click does once the platform has pressed the button: the bound handler, inside the guard.
    void Clicked();

private:
    void MakeNative();
    void ShowCaption();  // the backend's: its native control shows the caption

    std::string caption_;
    std::function<void()> onClick_;
    OnFailure onFailure_{};
};

// A plain push button in its window's font.
class Button : public BitBtn {
public:
    Button(Control* parent, std::string_view name, Rect rect, std::string_view caption);
};

// A picture built into the program (named by its file in assets/images), drawn at its own size from the
// control's top-left corner and clipped to the control.
class Image : public Control {
public:
    enum class Fit { Natural, ShrinkToFit };
    // The short name and the description of what the picture shows are for assistive technology.
    Image(Control* parent, std::string_view name, Rect rect, std::string_view picture, std::string_view shortName,
          std::string_view description, Fit fit = Fit::Natural);
    ~Image() override { Release(); }
    const std::string& Picture() const { return picture_; }
    Fit Fitting() const { return fit_; }

private:
    void MakeNative();
    std::string picture_;
    Fit fit_;
};

// Moves a windowed control to a place of its parent's tab order; the others keep their order.
void SetTabOrder(Control* control, int index);

}  // namespace toolkit
