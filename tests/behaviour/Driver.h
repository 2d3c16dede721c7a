// The user's hands and eyes on the program's windows, for the behaviour suite: each backend's driver
// (qt/, win32/) defines these over its own window system, reading what that system shows, never the face's
// own record of it, so that a backend that disagrees with the face is seen.
#pragma once

#include "Form.h"
#include "Geometry.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace behaviour {

// Before a case: the platform ready for a fresh program (an application object where it has none).
void StartProgram();
// After a case: the program's windows and everything queued for them gone.
void EndProgram();
// Lets the window system deliver what is queued until nothing is left.
void Settle();

// What the window system shows of a form and its controls.
std::string CaptionOf(const toolkit::Form* form);
toolkit::Size ClientSizeOf(const toolkit::Form* form);
toolkit::Size OuterSizeOf(const toolkit::Form* form);  // with the frame the desktop draws round it
toolkit::Rect FrameOf(const toolkit::Form* form);      // that whole window, on the screen
toolkit::Rect PrimaryScreen();
toolkit::Rect PlaceOf(const toolkit::Control* control);  // within its parent's client area
bool OnScreen(const toolkit::Form* form);
// The scroll bars a form shows, across and down.
struct ScrollBars {
    bool across = false, down = false;
    bool operator==(const ScrollBars&) const = default;
};
ScrollBars ScrollBarsOf(const toolkit::Form* form);
// What dragging the frame does: the client area made `client`.
void ResizeClient(const toolkit::Form* form, toolkit::Size client);
bool ShownIn(const toolkit::Control* control);  // shows whenever its window does
std::string ShownText(const toolkit::Control* control);
bool Checked(const toolkit::Control* option);
// "Form/Control" of the control with the keyboard focus, "" for none.
std::string Focused();
// "Form/Control", "Form" for a form: how Focused() and the cases name a control (the suite's own, shared).
std::string PathOf(const toolkit::Control* control);
// The form the window system has made active, none if no form of the program is.
const toolkit::Form* ActiveForm();

// Input as the user gives it, delivered through the window system's queue; each returns once it is handled.
enum class Key { Tab, Backtab, Left, Right, Up, Down, Enter, Space, Escape };
void Press(Key key);                          // to the control with the focus
void Click(const toolkit::Control* control);  // the left button at its centre
void CloseFromFrame(const toolkit::Form* form);
// The same press `times` over, all queued before the first is handled (a bouncing button, a stalled machine).
void ClickQueued(const toolkit::Control* control, int times);
void PressQueued(Key key, int times);

// The modal boxes that come up while armed: each is read, then answered with `key` as the user would.
struct SeenBox {
    std::string caption, text;
    toolkit::Point centreOffset;  // of its frame from the centre of the primary screen
    bool stayed = false;          // the key did not take it down
};
class BoxWatch {
public:
    explicit BoxWatch(Key answer);
    ~BoxWatch();
    BoxWatch(const BoxWatch&) = delete;
    BoxWatch& operator=(const BoxWatch&) = delete;
    const std::vector<SeenBox>& Seen() const { return seen_; }
    void AnswerWith(Key answer) { answer_ = answer; }

    struct Watching;  // the backend's

private:
    friend struct Watching;
    Key answer_;
    std::vector<SeenBox> seen_;
    std::unique_ptr<Watching> watching_;
};

// A text's width, and the height of a line, in the font the control draws with: the backend's own metrics.
int TextWidth(const toolkit::Control* control, std::string_view text);
int LineHeight(const toolkit::Control* control);
// Where the glyphs of a line of text begin and end down from the top of their line, in the control's font.
struct Ink {
    int top = 0, bottom = 0;
};
Ink InkOf(const toolkit::Control* control, std::string_view line);
// The room a control leaves its text: a text's whole box, an option's box less its mark, a button's face
// within its edges.
toolkit::Size TextRoom(const toolkit::Control* control);

}  // namespace behaviour
