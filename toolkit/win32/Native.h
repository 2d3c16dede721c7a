// How the Win32 backend stands behind the face: the window of each component and what it draws with.
#pragma once

#include "Accessibility.h"
#include "Application.h"
#include "Controls.h"
#include "Form.h"

#include <windows.h>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace toolkit {

// A component's window and the definition it was made from; the window's user data points back here.
class Native {
public:
    enum class Kind { Form, Contents, Panel, Label, StaticText, Radio, Button, Image, Group };
    Native(Kind k, Control* c) : kind(k), control(c) {}

    Kind kind;
    Control* control;  // none for a group
    HWND hwnd = nullptr;
    Rect bounds;  // in the design's pixels, within the parent
    Colour colour = clWindowText;
    Panel::Bevel bevel = Panel::Bevel::None;
    Font font;
    TextOptions options = 0;
    Rect design;  // a text control's box as defined
    std::string text;
    std::vector<std::string> lines;
    std::string picture;
    Image::Fit fit = Image::Fit::Natural;
    std::function<void()> click;
    OnFailure onFailure{};
    bool windowed = false;           // takes part in its parent's tab order
    std::vector<Control*> tabOrder;  // of a container: its windowed controls
    std::string accessibleName, accessibleDescription;
    bool heading = false;  // of a text
    // Of a container read item by item: the item the arrow keys last stepped onto.
    bool itemList = false;
    std::optional<std::size_t> currentItem;
    WNDPROC systemProc = nullptr;  // of a standard control: the system's procedure behind the toolkit's
    // Of a form.
    Control* windowLabel = nullptr;  // said in place of the caption
    bool placed = false;
    bool painted = false;
    int dpi = USER_DEFAULT_SCREEN_DPI;  // the density its controls are scaled to
    HWND lastFocus = nullptr;
};

namespace win32 {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// The design's pixels at a density in dots per inch, and back. A form has one density, its controls' too.
int Scaled(int px, int dpi);
int Unscaled(int px, int dpi);
int DpiOf(const Control* control);  // of the form that is or holds it
// A window's density as Windows tells it (Windows 10), else the system's.
int WindowDpi(HWND hwnd);
// Grows a client rectangle by the frame of a window at a density.
void AdjustFrame(RECT* r, DWORD style, DWORD exStyle, int dpi);
// Places every control of the form again at its density, with its texts measured and its fonts made at it.
void Rescale(Control* form);

Native* NativeOf(HWND hwnd);
Form* FormOf(HWND hwnd);  // the form whose window hwnd is, or holds
HWND WindowOf(const Control* control);
HWND ApplicationWindow();

// A font at a density, made once per height; its widths and heights in the design's pixels.
HFONT FontFor(const Font& font, int dpi);
int TextWidth(const Font& font, int dpi, std::string_view utf8);
int LineHeight(const Font& font, int dpi);
// A design colour on this desktop; `classic`: the design's own light scheme for the desktop's colours.
COLORREF Resolve(Colour colour, bool classic);
// What shows behind a control: the colour of its nearest panel, or of its form.
Colour BackgroundOf(const Control* control);
bool ClassicOf(const Control* control);  // the program's scheme (Application::ClassicColours)

// The classes of the backend's windows.
extern const wchar_t* const kFormClass;
extern const wchar_t* const kContainerClass;
extern const wchar_t* const kTextClass;
extern const wchar_t* const kImageClass;
// Registers a window class of the program's own: the arrow cursor, no background of Windows' own.
void RegisterWindowClass(const wchar_t* name, WNDPROC proc);
void RegisterClasses();
void RegisterFormClass();
LRESULT ContainerMessage(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam, bool* handled);

// WM_GETOBJECT for a window of the toolkit's: true, with the object in *result, where it answers for the window.
bool AnswerGetObject(HWND hwnd, WPARAM wparam, LPARAM lparam, LRESULT* result);
// Tells assistive technology that what it reads of a window has changed (EVENT_OBJECT_NAMECHANGE and the like).
void Announce(HWND hwnd, DWORD event);
// The arrow keys on a container read item by item (toolkit::ReadItemByItem): whether the step stayed among its
// items (the next one is then told as focused); past either end the focus moves on.
bool StepThroughItems(Native* container, bool forward);
// The focus has just come onto the control by the arrow keys: a container read item by item starts at its first
// item going forward, at its last going back.
void EnterItems(Native* control, bool forward);

// Keyboard rules and the input gate, before IsDialogMessage; true when the message is used up.
bool PreFilter(MSG& msg);
void FocusFirstTabStop(Form* form);

}  // namespace win32

struct Application::Platform {
    HWND window = nullptr;  // hidden; owns the task-bar button and the forms
    HICON icon = nullptr;
    std::deque<std::function<void()>> later;
    std::map<std::tuple<int, int, bool, bool>, HFONT> fonts;  // by face, height in pixels, bold, underline
    HDC measure = nullptr;
    bool com = false;  // COM is set up on the program's thread
};

}  // namespace toolkit
