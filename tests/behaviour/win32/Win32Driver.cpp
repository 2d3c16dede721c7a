// The behaviour suite's driver on the Win32 backend: windows read as Windows shows them, input posted to
// the thread's queue and handled by the program's own loop.
#include "Driver.h"

#include "MessageBoxUp.h"
#include "TestSeams.h"
#include "win32/Native.h"

#include <oleacc.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>

namespace behaviour {

using toolkit::win32::Utf8;
using toolkit::win32::WindowOf;

namespace {

std::unique_ptr<toolkit::Application> program;
int argc = 1;
char name[8] = "taviron";
char* args[2] = {name, nullptr};
char** argv = args;

std::wstring TextOf(HWND hwnd) {
    wchar_t text[1024] = {};
    GetWindowTextW(hwnd, text, 1024);
    return text;
}

// One turn of the program's loop over what is queued; false when nothing was.
bool DeliverQueued() {
    MSG msg;
    bool any = false;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        any = true;
        if (msg.message == WM_QUIT) continue;  // the end asked for: the case reads Terminating()
        if (toolkit::win32::PreFilter(msg)) continue;
        if (toolkit::Form* form = toolkit::win32::FormOf(msg.hwnd);
            form != nullptr && IsDialogMessageW(WindowOf(form), &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return any;
}

UINT VirtualKeyOf(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        return VK_TAB;
    case Key::Left:
        return VK_LEFT;
    case Key::Right:
        return VK_RIGHT;
    case Key::Up:
        return VK_UP;
    case Key::Down:
        return VK_DOWN;
    case Key::Enter:
        return VK_RETURN;
    case Key::Space:
        return VK_SPACE;
    case Key::Escape:
        return VK_ESCAPE;
    }
    return 0;
}

// A key's presses and releases as the keyboard gives them, with Shift held where the key wants it: input of
// the system's own, which goes to whatever has the focus when the loop reads it, as a user's keys do.
void SendKeys(Key key, int times) {
    std::vector<INPUT> inputs;
    const auto add = [&inputs](WORD vk, bool up) {
        INPUT input{};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
        input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
        inputs.push_back(input);
    };
    if (key == Key::Backtab) add(VK_SHIFT, false);
    for (int press = 0; press < times; ++press) {
        add(static_cast<WORD>(VirtualKeyOf(key)), false);
        add(static_cast<WORD>(VirtualKeyOf(key)), true);
    }
    if (key == Key::Backtab) add(VK_SHIFT, true);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
    Settle();
}

}  // namespace

void StartProgram() {
    program = std::make_unique<toolkit::Application>(argc, argv);
    // A Next handler drops its failures without a word; here every one fails the running case.
    toolkit::TestSeams::WatchDroppedFailures(
        *program, [](const std::string& detail) { ADD_FAILURE() << "a handler failed unseen: " << detail; });
}

void EndProgram() {
    program.reset();
    DeliverQueued();
}

void Settle() {
    for (int idle = 0; idle < 2;) idle = DeliverQueued() ? 0 : idle + 1;
}

std::string CaptionOf(const toolkit::Form* form) { return Utf8(TextOf(WindowOf(form))); }

toolkit::Size ClientSizeOf(const toolkit::Form* form) {
    RECT r;
    GetClientRect(WindowOf(form), &r);
    return {r.right, r.bottom};
}

toolkit::Size OuterSizeOf(const toolkit::Form* form) {
    RECT r;
    GetWindowRect(WindowOf(form), &r);
    return {r.right - r.left, r.bottom - r.top};
}

toolkit::Rect FrameOf(const toolkit::Form* form) {
    RECT r;
    GetWindowRect(WindowOf(form), &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

toolkit::Rect PrimaryScreen() {
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    const RECT& r = info.rcMonitor;
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

toolkit::Rect PlaceOf(const toolkit::Control* control) {
    HWND hwnd = WindowOf(control);
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

bool OnScreen(const toolkit::Form* form) { return IsWindowVisible(WindowOf(form)) != FALSE; }

ScrollBars ScrollBarsOf(const toolkit::Form* form) {
    const auto shown = [hwnd = WindowOf(form)](LONG bar) {
        SCROLLBARINFO info{sizeof info};
        return GetScrollBarInfo(hwnd, bar, &info) != FALSE && (info.rgstate[0] & STATE_SYSTEM_INVISIBLE) == 0;
    };
    return {shown(OBJID_HSCROLL), shown(OBJID_VSCROLL)};
}

void ResizeClient(const toolkit::Form* form, toolkit::Size client) {
    HWND hwnd = WindowOf(form);
    RECT outer{0, 0, client.width, client.height};
    AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongW(hwnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

bool ShownIn(const toolkit::Control* control) {
    HWND form = WindowOf(toolkit::win32::FormOf(WindowOf(control)));
    for (HWND hwnd = WindowOf(control); hwnd != nullptr && hwnd != form; hwnd = GetParent(hwnd))
        if ((GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) == 0) return false;
    return true;
}

std::string ShownText(const toolkit::Control* control) { return Utf8(TextOf(WindowOf(control))); }

bool Checked(const toolkit::Control* option) {
    return SendMessageW(WindowOf(option), BM_GETCHECK, 0, 0) == BST_CHECKED;
}

std::string Focused() {
    const toolkit::Native* native = toolkit::win32::NativeOf(GetFocus());
    return native != nullptr && native->control != nullptr ? PathOf(native->control) : std::string();
}

const toolkit::Form* ActiveForm() { return toolkit::win32::FormOf(GetActiveWindow()); }

void Press(Key key) { PressQueued(key, 1); }

void PressQueued(Key key, int times) { SendKeys(key, times); }

void Click(const toolkit::Control* control) { ClickQueued(control, 1); }

void ClickQueued(const toolkit::Control* control, int times) {
    RECT r;
    GetClientRect(WindowOf(control), &r);
    ClickAt(control, {static_cast<int>(r.right) / 2, static_cast<int>(r.bottom) / 2}, times);
}

// Posted to the window under the point, found as the system would find it; the window system's own input
// would take the windows' order on screen into account, which the cases leave to Activate.
void ClickAt(const toolkit::Control* control, toolkit::Point at, int times) {
    HWND hwnd = WindowOf(control);
    POINT point{at.x, at.y};
    for (;;) {
        HWND child = ChildWindowFromPointEx(hwnd, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (child == nullptr || child == hwnd) break;
        MapWindowPoints(hwnd, child, &point, 1);
        hwnd = child;
    }
    const LPARAM where = MAKELPARAM(point.x, point.y);
    for (int press = 0; press < times; ++press) {
        PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, where);
        PostMessageW(hwnd, WM_LBUTTONUP, 0, where);
    }
    Settle();
}

void Activate(const toolkit::Form* form) {
    SetForegroundWindow(WindowOf(form));
    SetActiveWindow(WindowOf(form));
    Settle();
}

bool ModalBoxUp() { return MessageBoxUp() != nullptr; }

void CloseFromFrame(const toolkit::Form* form) {
    PostMessageW(WindowOf(form), WM_SYSCOMMAND, SC_CLOSE, 0);
    Settle();
}

namespace {

BoxWatch::Watching* watching = nullptr;  // the one armed; a thread timer carries no data of its own

}  // namespace

struct BoxWatch::Watching {
    BoxWatch* watch;
    UINT_PTR timer = 0;
    static constexpr const wchar_t* kAnswered = L"behaviour.answered";
    int turns = 0;  // since the box up was answered

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (watching != nullptr) watching->Look();
    }

    void Look() {
        HWND box = MessageBoxUp();
        if (box == nullptr) return;
        // Marked on the window itself: a box that comes up next may be given the same handle.
        if (GetPropW(box, kAnswered) != nullptr) {
            if (++turns < 10) return;  // the answer is on its way through the box's queue
            watch->seen_.back().stayed = true;
            PostMessageW(box, WM_COMMAND, IDOK, 0);  // so that the case goes on and says what it saw
            RemovePropW(box, kAnswered);
            return;
        }
        SeenBox seen{Utf8(TextOf(box)), {}};
        EnumChildWindows(
            box,
            [](HWND child, LPARAM text) -> BOOL {
                wchar_t kind[16] = {};
                GetClassNameW(child, kind, 16);
                if (std::wstring_view(kind) == L"Static" &&
                    (GetWindowLongW(child, GWL_STYLE) & SS_TYPEMASK) != SS_ICON && !TextOf(child).empty())
                    *reinterpret_cast<std::string*>(text) = Utf8(TextOf(child));
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&seen.text));
        RECT frame;
        GetWindowRect(box, &frame);
        const toolkit::Rect screen = PrimaryScreen();
        seen.centreOffset = {static_cast<int>((frame.left + frame.right) / 2) - (screen.x + screen.Right()) / 2,
                             static_cast<int>((frame.top + frame.bottom) / 2) - (screen.y + screen.Bottom()) / 2};
        if (watch->whenUp) watch->whenUp(seen);
        watch->seen_.push_back(seen);
        SetPropW(box, kAnswered, box);
        turns = 0;
        HWND focus = GetFocus();
        const UINT vk = VirtualKeyOf(watch->answer_);
        PostMessageW(focus != nullptr ? focus : box, WM_KEYDOWN, vk, 1);
        PostMessageW(focus != nullptr ? focus : box, WM_KEYUP, vk, static_cast<LPARAM>(1 | (1U << 30) | (1U << 31)));
    }
};

BoxWatch::BoxWatch(Key answer) : answer_(answer), watching_(std::make_unique<Watching>()) {
    watching_->watch = this;
    watching_->timer = SetTimer(nullptr, 0, 20, &Watching::Tick);
    watching = watching_.get();
}

BoxWatch::~BoxWatch() {
    KillTimer(nullptr, watching_->timer);
    watching = nullptr;
}

int TextWidth(const toolkit::Control* control, std::string_view text) {
    return toolkit::win32::TextWidth(control->TextFont(), toolkit::win32::DpiOf(control), text);
}

int LineHeight(const toolkit::Control* control) {
    return toolkit::win32::LineHeight(control->TextFont(), toolkit::win32::DpiOf(control));
}

Ink InkOf(const toolkit::Control* control, std::string_view line) {
    HDC dc = GetDC(nullptr);
    HGDIOBJ before = SelectObject(dc, toolkit::win32::FontFor(control->TextFont(), toolkit::win32::DpiOf(control)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    Ink ink{metrics.tmHeight, 0};
    const MAT2 identity{{0, 1}, {0, 0}, {0, 0}, {0, 1}};
    for (const wchar_t c : toolkit::win32::Wide(line)) {
        if (c == L' ') continue;
        GLYPHMETRICS glyph{};
        if (GetGlyphOutlineW(dc, c, GGO_METRICS, &glyph, 0, nullptr, &identity) == GDI_ERROR) continue;
        const int top = static_cast<int>(metrics.tmAscent - glyph.gmptGlyphOrigin.y);
        ink.top = std::min(ink.top, top);
        ink.bottom = std::max(ink.bottom, top + static_cast<int>(glyph.gmBlackBoxY));
    }
    SelectObject(dc, before);
    ReleaseDC(nullptr, dc);
    return ink;
}

toolkit::Size TextRoom(const toolkit::Control* control) {
    HWND hwnd = WindowOf(control);
    RECT r;
    GetClientRect(hwnd, &r);
    const toolkit::Native* native = toolkit::win32::NativeOf(hwnd);
    if (native->kind == toolkit::Native::Kind::Radio) {
        // The system draws the mark at the left with a gap of its own before the caption.
        return {static_cast<int>(r.right) - GetSystemMetrics(SM_CXMENUCHECK) - 4, static_cast<int>(r.bottom)};
    }
    if (native->kind == toolkit::Native::Kind::Button) {
        const int edge = 2 * GetSystemMetrics(SM_CXEDGE);
        return {static_cast<int>(r.right) - edge, static_cast<int>(r.bottom) - edge};
    }
    return {static_cast<int>(r.right), static_cast<int>(r.bottom)};
}

}  // namespace behaviour
