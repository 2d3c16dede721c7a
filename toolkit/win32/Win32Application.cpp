// The application on Win32: its hidden window that owns the task-bar button and the forms, the loop, later work.
#include "Native.h"

#include "Platform.h"
#include "rules/Colours.h"

#include <objbase.h>

#include <algorithm>
#include <cstdio>

namespace toolkit {
namespace win32 {
namespace {

constexpr UINT kLater = WM_APP + 1;
const wchar_t* const kApplicationClass = L"TavironApplication";

// A function of user32 that older Windows lacks, or none.
template <typename Function>
Function User32(const char* name) noexcept {
    static HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(user32, name)));
}

// Densities per monitor came with Windows 10 (1607); before it every window has the system's.
const auto setDpiAwareness = User32<decltype(&SetProcessDpiAwarenessContext)>("SetProcessDpiAwarenessContext");
const auto dpiForSystem = User32<decltype(&GetDpiForSystem)>("GetDpiForSystem");
const auto dpiForWindow = User32<decltype(&GetDpiForWindow)>("GetDpiForWindow");
const auto adjustForDpi = User32<decltype(&AdjustWindowRectExForDpi)>("AdjustWindowRectExForDpi");

int SystemDpi() {
    if (dpiForSystem != nullptr) return static_cast<int>(dpiForSystem());
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi;
}

LRESULT CALLBACK ApplicationProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case kLater: {
        auto& later = Application::Instance().Native().later;
        if (later.empty()) return 0;  // forgotten meanwhile
        const std::function<void()> work = std::move(later.front());
        later.pop_front();
        Application::Instance().Invoke(work, OnFailure::Report);
        return 0;
    }
    case WM_CLOSE:  // the task bar's Close ends the program
        Application::Instance().Terminate();
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wparam, lparam);
    }
}

// The box's own loop delivers what was queued for the forms as well, clicks given before it came up among
// them; the input gate decides there as it does in the program's loop.
LRESULT CALLBACK GateInBoxLoop(int code, WPARAM wparam, LPARAM lparam) {
    if (code >= 0 && PreFilter(*reinterpret_cast<MSG*>(lparam))) return 1;
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace

int ModalMessageBox(HWND owner, std::wstring_view text, std::wstring_view caption, UINT type) {
    const Application::ModalBox modal;
    HHOOK gate = SetWindowsHookExW(WH_MSGFILTER, GateInBoxLoop, nullptr, GetCurrentThreadId());
    const int answer = MessageBoxW(owner, std::wstring(text).c_str(), std::wstring(caption).c_str(), type);
    if (gate != nullptr) UnhookWindowsHookEx(gate);
    return answer;
}

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) return {};
    const int n =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
    return utf8;
}

int Scaled(int px, int dpi) { return MulDiv(px, dpi, USER_DEFAULT_SCREEN_DPI); }
int Unscaled(int px, int dpi) { return MulDiv(px, USER_DEFAULT_SCREEN_DPI, dpi); }

int DpiOf(const Control* control) {
    const Control* top = control;
    while (top->Parent() != nullptr) top = top->Parent();
    return top->Handle()->dpi;
}

int WindowDpi(HWND hwnd) {
    const UINT dpi = dpiForWindow != nullptr ? dpiForWindow(hwnd) : 0;
    return dpi != 0 ? static_cast<int>(dpi) : SystemDpi();
}

void AdjustFrame(RECT* r, DWORD style, DWORD exStyle, int dpi) {
    if (adjustForDpi != nullptr) {
        adjustForDpi(r, style, FALSE, exStyle, static_cast<UINT>(dpi));
    } else {
        AdjustWindowRectEx(r, style, FALSE, exStyle);
    }
}

Native* NativeOf(HWND hwnd) {
    return hwnd != nullptr ? reinterpret_cast<Native*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)) : nullptr;
}

Form* FormOf(HWND hwnd) {
    if (hwnd == nullptr) return nullptr;
    HWND root = GetAncestor(hwnd, GA_ROOT);
    wchar_t cls[32] = {};
    GetClassNameW(root, cls, 32);
    if (std::wstring_view(cls) != kFormClass) return nullptr;
    Native* n = NativeOf(root);
    return n != nullptr ? static_cast<Form*>(n->control) : nullptr;
}

HWND WindowOf(const Control* control) { return control != nullptr ? control->Handle()->hwnd : nullptr; }

HWND ApplicationWindow() { return Application::Instance().Native().window; }

HFONT FontFor(const Font& font, int dpi) {
    auto& fonts = Application::Instance().Native().fonts;
    const int height = Scaled(font.px, dpi);
    const auto key = std::make_tuple(static_cast<int>(font.face), height, font.bold, font.underline);
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    const wchar_t* face = font.face == Font::Face::TimesNewRoman ? L"Times New Roman" : L"MS Sans Serif";
    // A negative height asks for the character height, as the design gives it.
    HFONT made =
        CreateFontW(-height, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, font.underline, FALSE, DEFAULT_CHARSET,
                    OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face);
    fonts.emplace(key, made);
    return made;
}

int TextWidth(const Font& font, int dpi, std::string_view utf8) {
    HDC dc = Application::Instance().Native().measure;
    SelectObject(dc, FontFor(font, dpi));
    const std::wstring wide = Wide(utf8);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    return Unscaled(extent.cx, dpi);
}

int LineHeight(const Font& font, int dpi) {
    HDC dc = Application::Instance().Native().measure;
    SelectObject(dc, FontFor(font, dpi));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    return Unscaled(metrics.tmHeight, dpi);
}

COLORREF Resolve(Colour colour, bool classic) {
    if (colour.IsDesktops() && classic) {
        const Rgb rgb = rules::ClassicColour(colour);
        return RGB(rgb.r, rgb.g, rgb.b);
    }
    switch (colour.Which()) {
    case Colour::Kind::Fixed:
        break;
    case Colour::Kind::GradientActiveCaption:
        return GetSysColor(COLOR_GRADIENTACTIVECAPTION);
    case Colour::Kind::GradientInactiveCaption:
        return GetSysColor(COLOR_GRADIENTINACTIVECAPTION);
    case Colour::Kind::ScrollBar:
        return GetSysColor(COLOR_SCROLLBAR);
    case Colour::Kind::WindowText:
        return GetSysColor(COLOR_WINDOWTEXT);
    }
    const Rgb rgb = colour.Fixed();
    return RGB(rgb.r, rgb.g, rgb.b);
}

Colour BackgroundOf(const Control* control) {
    for (const Control* up = control->Parent(); up != nullptr; up = up->Parent()) {
        const Native* n = up->Handle();
        if (n->kind == Native::Kind::Panel) return static_cast<const Panel*>(up)->Background();
        if (n->kind == Native::Kind::Form) return static_cast<const Form*>(up)->Definition().colour;
    }
    return clGradientInactiveCaption;
}

bool ClassicOf(const Control*) { return Application::Instance().ClassicColours(); }

}  // namespace win32

using namespace win32;

Application::Application(int&, char**, FontChoice) : platform_(std::make_unique<Platform>()) {
    instance_ = this;
    // Every monitor at its own density, each form scaled by its own; before Windows 10, all by the system's.
    if (setDpiAwareness == nullptr || !setDpiAwareness(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2))
        SetProcessDPIAware();
    // The pictures' decoder and the objects that assistive technology asks for are COM's.
    platform_->com = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
    RegisterClasses();
    RegisterFormClass();
    WNDCLASSEXW cls{sizeof cls};
    cls.lpfnWndProc = ApplicationProc;
    cls.hInstance = GetModuleHandleW(nullptr);
    cls.lpszClassName = kApplicationClass;
    RegisterClassExW(&cls);
    // A window of no size at the screen's centre: the program's one entry in the task bar, owner of every form.
    platform_->window = CreateWindowExW(0, kApplicationClass, L"", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                        GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0,
                                        nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    platform_->measure = CreateCompatibleDC(nullptr);
    platform_->icon = static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), L"MAINICON", IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}

Application::~Application() {
    DiscardForms();
    for (auto& [key, font] : platform_->fonts) DeleteObject(font);
    DeleteDC(platform_->measure);
    DestroyWindow(platform_->window);
    if (platform_->com) CoUninitialize();
    instance_ = nullptr;
}

void Application::NameProgram(std::string_view, std::string_view) {
    // Windows knows the program by its file and its version record; the task bar shows the title.
}

void Application::SetIcon(std::string_view) {
    // The picture is the program's own icon resource, which the file carries for Explorer too.
    if (platform_->icon == nullptr) return;
    const auto set = [this](HWND hwnd) {
        SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(platform_->icon));
        SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(platform_->icon));
    };
    set(platform_->window);
    for (Form* form : forms_) set(WindowOf(form));
}

int Application::Run() {
    // Without a desktop to show it on (a Wine with no display), the program ends at once, saying why.
    if (MainForm() == nullptr || WindowOf(MainForm()) == nullptr) {
        std::fputs("taviron: the window system made no window; there is no desktop to show the program on.\n", stderr);
        return 1;
    }
    SetWindowTextW(platform_->window, Wide(title_).c_str());
    ShowWindow(platform_->window, SW_SHOWNA);
    if (Form* main = MainForm()) main->Show();
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (PreFilter(msg)) continue;
        if (Form* form = FormOf(msg.hwnd); form != nullptr && IsDialogMessageW(WindowOf(form), &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    for (Form* form : forms_) ShowWindow(WindowOf(form), SW_HIDE);
    return 0;
}

void Application::Terminate() {
    if (terminating_) return;
    terminating_ = true;
    PostQuitMessage(0);  // the loop ends once the running handler has returned
}

Rgb Application::DesktopColour(Colour colour) const {
    const COLORREF rgb = Resolve(colour, false);
    return {GetRValue(rgb), GetGValue(rgb), GetBValue(rgb)};
}

void Application::ShowError(const std::string& message) const {
    const Form* owner = CurrentForm();
    ModalMessageBox(owner != nullptr ? WindowOf(owner) : platform_->window, Wide(message), Wide(title_),
                    MB_OK | MB_ICONERROR);
}

void Application::Later(std::function<void()> work) {
    platform_->later.push_back(std::move(work));
    PostMessageW(platform_->window, kLater, 0, 0);
}

void Application::ForgetLater() { platform_->later.clear(); }

void Application::DropQueuedKeys() {
    // Windows gives a queued key to the window with the focus as it is read, not as it was typed.
    MSG msg;
    while (PeekMessageW(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE) != FALSE) {}
}

// The desktop's own flag, which a screen reader sets while it runs and clears as it ends; asked each time, so that
// a reader started or ended meanwhile counts. (Whether some client has asked a window for its object would not
// do: other clients than screen readers ask too, and no answer says when they stop listening.)
bool Application::PlatformAssistiveTechnology() {
    BOOL on = FALSE;
    return SystemParametersInfoW(SPI_GETSCREENREADER, 0, &on, 0) != FALSE && on != FALSE;
}

}  // namespace toolkit
