// The behaviour suite's driver on the Win32 backend: windows read as Windows shows them, input posted to
// the thread's queue and handled by the program's own loop.
#include "Driver.h"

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

// A key's presses and releases as the keyboard queues them for `hwnd`, with Shift held where the key wants it.
void PostKeys(HWND hwnd, Key key, int times) {
    BYTE state[256] = {};
    GetKeyboardState(state);
    const BYTE shift = state[VK_SHIFT];
    state[VK_SHIFT] = key == Key::Backtab ? 0x80 : 0;
    SetKeyboardState(state);
    const UINT vk = VirtualKeyOf(key);
    const UINT scan = MapVirtualKeyW(vk, MAPVK_VK_TO_VSC);
    for (int press = 0; press < times; ++press) {
        PostMessageW(hwnd, WM_KEYDOWN, vk, static_cast<LPARAM>(1 | (scan << 16)));
        PostMessageW(hwnd, WM_KEYUP, vk, static_cast<LPARAM>(1 | (scan << 16) | (1U << 30) | (1U << 31)));
    }
    Settle();
    GetKeyboardState(state);
    state[VK_SHIFT] = shift;
    SetKeyboardState(state);
}

}  // namespace

void StartProgram() {
    program = std::make_unique<toolkit::Application>(argc, argv);
    // A Next handler drops its failures without a word; here every one fails the running case.
    program->WatchDroppedFailures(
        [](const std::string& detail) { ADD_FAILURE() << "a handler failed unseen: " << detail; });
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

void PressQueued(Key key, int times) {
    HWND target = GetFocus();
    if (target == nullptr) target = WindowOf(toolkit::Application::Instance().CurrentForm());
    PostKeys(target, key, times);
}

void Click(const toolkit::Control* control) { ClickQueued(control, 1); }

void ClickQueued(const toolkit::Control* control, int times) {
    HWND hwnd = WindowOf(control);
    RECT r;
    GetClientRect(hwnd, &r);
    const LPARAM at = MAKELPARAM(r.right / 2, r.bottom / 2);
    for (int press = 0; press < times; ++press) {
        PostMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, at);
        PostMessageW(hwnd, WM_LBUTTONUP, 0, at);
    }
    Settle();
}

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
    HWND answered = nullptr;  // the box last answered, and how many turns it has stayed since
    int turns = 0;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (watching != nullptr) watching->Look();
    }

    void Look() {
        HWND box = nullptr;
        EnumThreadWindows(
            GetCurrentThreadId(),
            [](HWND hwnd, LPARAM found) -> BOOL {
                wchar_t cls[16] = {};
                GetClassNameW(hwnd, cls, 16);
                if (std::wstring_view(cls) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
                *reinterpret_cast<HWND*>(found) = hwnd;
                return FALSE;
            },
            reinterpret_cast<LPARAM>(&box));
        if (box == nullptr) return;
        if (box == answered) {
            if (++turns < 10) return;  // the answer is on its way through the box's queue
            watch->seen_.back().stayed = true;
            PostMessageW(box, WM_COMMAND, IDOK, 0);  // so that the case goes on and says what it saw
            answered = nullptr;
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
        watch->seen_.push_back(seen);
        answered = box;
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
    return toolkit::win32::TextWidth(toolkit::win32::NativeOf(WindowOf(control))->font, toolkit::win32::DpiOf(control),
                                     text);
}

int LineHeight(const toolkit::Control* control) {
    return toolkit::win32::LineHeight(toolkit::win32::NativeOf(WindowOf(control))->font,
                                      toolkit::win32::DpiOf(control));
}

Ink InkOf(const toolkit::Control* control, std::string_view line) {
    const toolkit::Native* native = toolkit::win32::NativeOf(WindowOf(control));
    HDC dc = GetDC(nullptr);
    HGDIOBJ before = SelectObject(dc, toolkit::win32::FontFor(native->font, toolkit::win32::DpiOf(control)));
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
