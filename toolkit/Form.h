// A top-level window of the program: frame kind, placement, show/hide/close, activation and focus.
#pragma once

#include "Controls.h"
#include "rules/Colours.h"
#include "rules/Keyboard.h"

#include <functional>
#include <string>
#include <vector>

namespace toolkit {

enum class BorderStyle { ToolWindow, SizeToolWin, Dialog };
// The window a form belongs to while it is on screen: none, or the form that was current when it was shown.
enum class Owner { None, CurrentForm };

struct FormDef {
    std::string name;
    std::string caption;
    Size size;  // the client area, or the whole window when outerSize is set
    bool outerSize = false;
    BorderStyle border = BorderStyle::ToolWindow;
    Placement placement = Placement::DesktopCenter;
    Owner owner = Owner::None;  // where the platform places windows itself, it opens the form over its owner
    Colour colour = clGradientInactiveCaption;
    Font font = DefaultFont();
    Size scrollExtent;  // set: the client is a scroll box over contents of this size
};

class Form : public Control {
public:
    explicit Form(const FormDef& def);
    ~Form() override;

    // Shows the form (show handler, placement at the first show, then activation); on a form already
    // on screen only brings it to the front and activates it.
    void Show() override;
    void Hide() override;
    // Closing the main form ends the program; closing any other form hides it.
    void Close();
    bool OnScreen() const;

    // Bindings of the form's events; a form binds its own handlers here, by name.
    void OnShow(std::function<void()> handler) { onShow_ = std::move(handler); }
    void OnActivate(std::function<void()> handler) { onActivate_ = std::move(handler); }
    // The button that Enter presses where the focused control is no push button.
    void SetDefaultButton(BitBtn* button) { defaultButton_ = button; }
    BitBtn* DefaultButton() const { return defaultButton_; }

    // The parent of the form's own controls: the form itself, or the contents of its scroll box.
    Control* Client() { return client_ != nullptr ? client_ : this; }

    const FormDef& Definition() const { return def_; }
    BorderStyle Border() const { return def_.border; }
    const std::string& Caption() const { return def_.caption; }
    // Whether the form draws in the design's classic light colours instead of the desktop's: the program's
    // one decision (rules/Colours.h), made as its forms first come on screen.
    bool ClassicColours() const;
    // The texts the form draws, each with the colour behind it: its nearest panel's, or the form's own.
    std::vector<rules::TextOnGround> TextsOnGrounds() const;

    // Called by the application: the form has become the program's current form; it is to come to the front;
    // the next frame is on screen and a hidden form may give back its pixels.
    void BecameCurrent();
    void BringToFront();
    void ReleaseHiddenFrame();
    // The backend's part of Show for a form not on screen, once its show handler has run: at the first show
    // its colours and its place, then over its owner where the platform places windows itself, on screen.
    void Present();
    // A key pressed on the form while `focused` holds the focus (the form itself, or none, where no control
    // does), with the keyboard rules applied (rules/Keyboard.h); false where the platform is to handle it.
    // Space is the platform's own press of a push button or an option, and never comes here.
    bool KeyPressed(Control* focused, rules::Key key, bool shift, bool otherModifiers, bool autoRepeat);
    // The platform tells the form which of its controls had the focus last (it may tell only as the form is
    // left); the form gives it back as it becomes current again.
    void RememberFocus(Control* control);
    void ForgetFocus(const Control* control);
    // The focus back on the control of this form that had it last, if that can still take it (false if not);
    // else on the first tab stop in tab order, panels looked through.
    bool RestoreFocus();
    void FocusFirstTabStop();
    void TakeFocus();
    // Whether the platform gives the form input at all (see Application::ModalBox).
    void SetTakesInput(bool takes);
    // The form draws again, in the program's scheme as it is now.
    void ApplyColours();

private:
    void FocusNextTabStop(const Control* focused, bool forward);
    void FocusSibling(Control* focused, bool forward);
    void Press(Control* focused);

    FormDef def_;
    std::function<void()> onShow_;
    std::function<void()> onActivate_;
    BitBtn* defaultButton_ = nullptr;
    Control* client_ = nullptr;
    bool coloursSeen_ = false;  // its texts have had their say in the program's scheme
    Control* lastFocus_ = nullptr;
};

}  // namespace toolkit
