// The controls of the window definitions: panels, labels, static texts, radio buttons, buttons, pictures.
#pragma once

#include "Geometry.h"
#include "Style.h"
#include "rules/Keyboard.h"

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
    Native* native_ = nullptr;  // made by the backend's constructor of the concrete component

private:
    // Frees what the backend made for a component; each backend defines it.
    static void ReleaseNative(Native* native);

    Component* owner_;
    std::vector<Component*> owned_;
};

// A control of a window, or the window itself.
class Control : public Component {
public:
    ~Control() override;
    const std::string& Name() const { return name_; }
    Control* Parent() const { return static_cast<Control*>(Owner()); }

    Rect Bounds() const;  // within the parent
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

private:
    friend void SetTabOrder(Control* control, int index);

    std::string name_;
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

private:
    Colour colour_;
};

// Lines of text painted exactly as written; shared by labels and static texts.
class TextControl : public Control {
public:
    std::string Text() const;
    void SetText(std::string_view text);
    // The lines as laid out, every blank kept.
    std::vector<std::string> Lines() const;

protected:
    TextControl(Control* parent, std::string_view name);
};

// A label: a graphic control, never focused; sizes itself to its text unless fixed.
class Label : public TextControl {
public:
    Label(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font,
          TextOptions options = 0);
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
};

// An option of a group of its siblings; the whole control answers a click, not only its mark and caption.
class RadioButton : public Control {
public:
    RadioButton(Control* parent, std::string_view name, Rect rect, std::string_view text, const Font& font);
    bool Checked() const;
    void SetChecked(bool checked);
};

// A push button with a coloured caption and no glyph.
class BitBtn : public Control {
public:
    BitBtn(Control* parent, std::string_view name, Rect rect, std::string_view caption, const Font& font);
    // Binds the click to a handler, inside the guard; a later binding replaces an earlier one.
    void OnClick(std::function<void()> handler, OnFailure onFailure);
    std::string Caption() const;
    void SetCaption(std::string_view caption);
    // Presses the button as a click would.
    void Click();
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
};

// Moves a windowed control to a place of its parent's tab order; the others keep their order.
void SetTabOrder(Control* control, int index);

}  // namespace toolkit
