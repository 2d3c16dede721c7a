// The forms as top-level windows owned by the application's window: frames, placement, activation, focus, scrolling.
#include "Native.h"

#include "rules/Colours.h"
#include "rules/InputGate.h"
#include "rules/Keyboard.h"
#include "rules/Placement.h"
#include "rules/ScrollBars.h"

#include <cstdlib>

namespace toolkit {
namespace win32 {
namespace {

// The scroll box of a form with a scrolling client: the parent of the form's own controls.
class Contents : public Control {
public:
    Contents(Form* form, Size extent) : Control(form, "Contents") {
        native_ = new Native(Native::Kind::Contents, this);
        defined_ = bounds_ = {0, 0, extent.width, extent.height};
        const int dpi = DpiOf(form);
        native_->hwnd = CreateWindowExW(0, kContainerClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0,
                                        Scaled(extent.width, dpi), Scaled(extent.height, dpi), WindowOf(form), nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
        SetWindowLongPtrW(native_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native_));
    }
};

struct Frame {
    DWORD style, exStyle;
};

// Tool windows offer only their close box and keep their size; the sheet's frame can be sized; About's is a dialog's.
Frame FrameOf(const FormDef& def) {
    const DWORD scroll = def.scrollExtent.IsEmpty() ? 0 : WS_VSCROLL | WS_HSCROLL;
    switch (def.border) {
    case BorderStyle::ToolWindow:
        return {WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | scroll, WS_EX_TOOLWINDOW};
    case BorderStyle::SizeToolWin:
        return {WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN | scroll, WS_EX_TOOLWINDOW};
    case BorderStyle::Dialog:
        return {WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN | scroll, WS_EX_DLGMODALFRAME};
    }
    return {WS_CAPTION | WS_SYSMENU, 0};
}

// A form's outer size at a density: the design gives its client's size, or the sheet's whole frame's.
Size OuterSize(const FormDef& def, int dpi) {
    RECT r{0, 0, Scaled(def.size.width, dpi), Scaled(def.size.height, dpi)};
    const Frame frame = FrameOf(def);
    if (!def.outerSize) AdjustFrame(&r, frame.style, frame.exStyle, dpi);
    return {r.right - r.left, r.bottom - r.top};
}

// The screens' rectangles in pixels, the primary first.
std::vector<Rect> Screens() {
    std::vector<Rect> screens;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR monitor, HDC, LPRECT, LPARAM data) -> BOOL {
            MONITORINFO info{sizeof info};
            GetMonitorInfoW(monitor, &info);
            const RECT& r = info.rcMonitor;
            auto* list = reinterpret_cast<std::vector<Rect>*>(data);
            const Rect rect{r.left, r.top, r.right - r.left, r.bottom - r.top};
            if (info.dwFlags & MONITORINFOF_PRIMARY) {
                list->insert(list->begin(), rect);
            } else {
                list->push_back(rect);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&screens));
    if (screens.empty()) screens.push_back({0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)});
    return screens;
}

Rect WindowRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Windows tells a window's focus only by asking, done as the window is left.
void NoteFocus(Form* form) {
    const Native* focus = NativeOf(GetFocus());
    if (focus != nullptr && focus->kind != Native::Kind::Form) form->RememberFocus(focus->control);
}

rules::Key KeyOf(WPARAM key) {
    switch (key) {
    case VK_TAB:
        return rules::Key::Tab;
    case VK_LEFT:
        return rules::Key::Left;
    case VK_RIGHT:
        return rules::Key::Right;
    case VK_UP:
        return rules::Key::Up;
    case VK_DOWN:
        return rules::Key::Down;
    case VK_RETURN:
        return rules::Key::Enter;
    case VK_ESCAPE:
        return rules::Key::Escape;
    default:
        return rules::Key::Other;
    }
}

void Scroll(HWND hwnd, int bar, WPARAM wparam) {
    SCROLLINFO info{sizeof info, SIF_ALL};
    GetScrollInfo(hwnd, bar, &info);
    int pos = info.nPos;
    const int line = Scaled(16, NativeOf(hwnd)->dpi);
    switch (LOWORD(wparam)) {
    case SB_LINEUP:
        pos -= line;
        break;
    case SB_LINEDOWN:
        pos += line;
        break;
    case SB_PAGEUP:
        pos -= static_cast<int>(info.nPage);
        break;
    case SB_PAGEDOWN:
        pos += static_cast<int>(info.nPage);
        break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        pos = info.nTrackPos;
        break;
    default:
        break;
    }
    info.fMask = SIF_POS;
    info.nPos = pos;
    SetScrollInfo(hwnd, bar, &info, TRUE);
}

void PlaceContents(Form* form) {
    HWND hwnd = WindowOf(form);
    const int x = GetScrollPos(hwnd, SB_HORZ), y = GetScrollPos(hwnd, SB_VERT);
    SetWindowPos(WindowOf(form->Client()), nullptr, -x, -y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void UpdateScrollRanges(Form* form) {
    const Size extent = form->Definition().scrollExtent;
    if (extent.IsEmpty()) return;
    HWND hwnd = WindowOf(form);
    const int dpi = DpiOf(form);
    // The client as it would be with no bar: the bars shown now have taken their room out of it.
    RECT client;
    GetClientRect(hwnd, &client);
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    const Size bar{GetSystemMetrics(SM_CXVSCROLL), GetSystemMetrics(SM_CYHSCROLL)};
    const Size area{client.right + ((style & WS_VSCROLL) != 0 ? bar.width : 0),
                    client.bottom + ((style & WS_HSCROLL) != 0 ? bar.height : 0)};
    const rules::ScrollView view = rules::ViewFor(area, {Scaled(extent.width, dpi), Scaled(extent.height, dpi)}, bar);
    // A page as large as the range hides its bar.
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE, 0, Scaled(extent.height, dpi) - 1,
                    static_cast<UINT>(view.vertical ? view.page.height : area.height + 1)};
    SetScrollInfo(hwnd, SB_VERT, &info, TRUE);
    info.nMax = Scaled(extent.width, dpi) - 1;
    info.nPage = static_cast<UINT>(view.horizontal ? view.page.width : area.width + 1);
    SetScrollInfo(hwnd, SB_HORZ, &info, TRUE);
    PlaceContents(form);
}

// On a screen of another density: every control at the new scale, and the frame where Windows suggests, which
// gives the client its size at it.
void ChangeDensity(Form* form, int dpi, const RECT& suggested) {
    Native* n = form->Handle();
    const int before = n->dpi;
    n->dpi = dpi;
    Rescale(form);
    if (!form->Definition().scrollExtent.IsEmpty())  // the view shows the same part of the contents
        for (const int bar : {SB_HORZ, SB_VERT})
            SetScrollPos(n->hwnd, bar, MulDiv(GetScrollPos(n->hwnd, bar), dpi, before), FALSE);
    SetWindowPos(n->hwnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    UpdateScrollRanges(form);
    RedrawWindow(n->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    bool handled = false;
    const LRESULT result = ContainerMessage(hwnd, message, wparam, lparam, &handled);
    if (handled) return result;
    Native* n = NativeOf(hwnd);
    Form* form = n != nullptr ? static_cast<Form*>(n->control) : nullptr;
    if (form == nullptr) return DefWindowProcW(hwnd, message, wparam, lparam);
    Application& app = Application::Instance();
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        HBRUSH back = CreateSolidBrush(Resolve(form->Definition().colour, form->ClassicColours()));
        FillRect(dc, &ps.rcPaint, back);
        DeleteObject(back);
        EndPaint(hwnd, &ps);
        app.FramePainted();
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_ACTIVATE:
        if (LOWORD(wparam) == WA_INACTIVE) {
            NoteFocus(form);
            return 0;
        }
        if (!app.PlatformActivated(form, LOWORD(wparam) == WA_CLICKACTIVE)) return 0;  // a repeat changes nothing
        // Back from a message box or another program: the focus returns where it was.
        form->TakeFocus();
        return 0;
    case WM_CLOSE:
        // From the frame: the main form ends the program, any other only hides; no handler of the program runs.
        form->Close();
        return 0;
    case WM_VSCROLL:
    case WM_HSCROLL:
        Scroll(hwnd, message == WM_VSCROLL ? SB_VERT : SB_HORZ, wparam);
        PlaceContents(form);
        return 0;
    case WM_MOUSEWHEEL: {
        const int lines = GET_WHEEL_DELTA_WPARAM(wparam) / WHEEL_DELTA;
        for (int i = 0; i < std::abs(lines) * 3; ++i) Scroll(hwnd, SB_VERT, lines > 0 ? SB_LINEUP : SB_LINEDOWN);
        PlaceContents(form);
        return 0;
    }
    case WM_SIZE:
        UpdateScrollRanges(form);
        return 0;
    case WM_DPICHANGED:
        ChangeDensity(form, LOWORD(wparam), *reinterpret_cast<const RECT*>(lparam));
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

}  // namespace

const wchar_t* const kFormClass = L"TavironForm";

void RegisterFormClass() { RegisterWindowClass(kFormClass, FormProc); }

bool PreFilter(MSG& msg) {
    const bool keyboard = msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST;
    const bool mouse = msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST;
    if (!keyboard && !mouse) return false;
    Form* form = FormOf(msg.hwnd);
    if (form == nullptr) return false;  // message boxes keep the platform's own keys
    rules::Input input;
    switch (msg.message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
        input.kind = rules::InputKind::Press;
        break;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        input.kind = rules::InputKind::Release;
        break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
        input.kind = rules::InputKind::Key;
        break;
    default:
        break;
    }
    if (input.kind == rules::InputKind::Press || input.kind == rules::InputKind::Release) {
        // Where the button went down, from the message itself: a message posted to a control carries the
        // pointer's place at the time, not the control's.
        POINT at{static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam))};
        ClientToScreen(msg.hwnd, &at);
        input.at = {at.x, at.y};
    }
    input.ms = msg.time;
    input.doubleClickMs = static_cast<int>(GetDoubleClickTime());
    input.doubleClickSlop = GetSystemMetrics(SM_CXDOUBLECLK) / 2;
    if (!Application::Instance().FormTakesInput(form, input)) return true;
    if (msg.message != WM_KEYDOWN) return false;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool other = GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0;
    const bool repeat = (msg.lParam & (1 << 30)) != 0;
    const Native* focused = NativeOf(msg.hwnd);
    // Space is the BUTTON control's own: it presses a push button or an option as it goes up (BN_CLICKED).
    return form->KeyPressed(focused != nullptr ? focused->control : nullptr, KeyOf(msg.wParam), shift, other, repeat);
}

}  // namespace win32

using namespace win32;

Form::Form(const FormDef& def) : Control(nullptr, def.name), def_(def) {
    native_ = new Native(Native::Kind::Form, this);
    const Frame frame = FrameOf(def);
    native_->hwnd = CreateWindowExW(frame.exStyle, kFormClass, Wide(def.caption).c_str(), frame.style, 0, 0, 0, 0,
                                    ApplicationWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
    // Sized once its density is known, that of the screen it was made on.
    native_->dpi = WindowDpi(native_->hwnd);
    const Size outer = OuterSize(def, native_->dpi);
    SetWindowPos(native_->hwnd, nullptr, 0, 0, outer.width, outer.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowLongPtrW(native_->hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(native_));
    RECT client;
    GetClientRect(native_->hwnd, &client);
    defined_ = bounds_ = {0, 0, Unscaled(client.right, native_->dpi), Unscaled(client.bottom, native_->dpi)};
    if (HICON icon = Application::Instance().Native().icon) {
        SendMessageW(native_->hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
        SendMessageW(native_->hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    if (!def.scrollExtent.IsEmpty()) {
        client_ = new Contents(this, def.scrollExtent);
        UpdateScrollRanges(this);
    }
    // The task bar's entry is titled with the program's title, set before the first form.
    SetWindowTextW(ApplicationWindow(), Wide(Application::Instance().Title()).c_str());
    Application::Instance().Register(this);
}

Form::~Form() { Application::Instance().Unregister(this); }

void Form::Present() {
    if (!native_->placed) {
        native_->placed = true;
        const Form* active = Application::Instance().CurrentForm();
        std::optional<Rect> opener;
        if (active != nullptr) opener = WindowRect(WindowOf(active));
        const Point at = rules::PlaceForm(def_.placement, Screens(), WindowRect(native_->hwnd).Extent(), opener);
        SetWindowPos(native_->hwnd, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowWindow(native_->hwnd, SW_SHOW);
}

void Form::Hide() {
    if (!OnScreen()) return;
    NoteFocus(this);
    ShowWindow(native_->hwnd, SW_HIDE);
    Application::Instance().FormHidden(this);
}

void Form::ApplyColours() {
    RedrawWindow(native_->hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

bool Form::OnScreen() const { return IsWindowVisible(native_->hwnd) != FALSE; }

void Form::BringToFront() {
    SetWindowPos(native_->hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetForegroundWindow(native_->hwnd);
    SetActiveWindow(native_->hwnd);
}

void Form::ReleaseHiddenFrame() {}

void Form::SetTakesInput(bool takes) {
    EnableWindow(native_->hwnd, takes ? TRUE : FALSE);
}  // a hidden window keeps nothing on screen here

}  // namespace toolkit
