// desktop_reader: what a Windows program in a process of its own sees of the desktop, for the shell tests.
//   desktop_reader windows  "screen X Y W H" for the primary screen, then for every visible top-level window
//                           "window <window rect> <client rect> TITLE" (rects as X Y W H on the screen)
//   desktop_reader scrollbars  for every visible top-level window "scrollbars H V TITLE": 1 where it shows
//                           its horizontal, its vertical scroll bar, else 0
//   desktop_reader focus    what Windows' accessibility tells a screen reader of the foreground window and of
//                           the control with the keyboard focus: "window|focus NAME DESCRIPTION"
// Fields are tab-separated, the last one as it is (tabs and line breaks in it stand as blanks).
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace {

// Written as bytes, without the console's CR LF or code page: the shell reads UTF-8 lines.
void Emit(const std::string& line) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string Utf8(std::wstring text) {
    for (wchar_t& c : text)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// x y width height.
std::string Fields(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld\t%ld\t%ld\t%ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

std::wstring TitleOf(HWND hwnd) {
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, title.data(), static_cast<int>(title.size()))));
    return title;
}

BOOL CALLBACK ListWindow(HWND hwnd, LPARAM) {
    if (!IsWindowVisible(hwnd)) return TRUE;
    RECT frame;
    RECT client;
    if (!GetWindowRect(hwnd, &frame) || !GetClientRect(hwnd, &client)) return TRUE;
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    Emit("window\t" + Fields(frame) + "\t" + Fields(client) + "\t" + Utf8(TitleOf(hwnd)) + "\n");
    return TRUE;
}

BOOL CALLBACK ListScrollBars(HWND hwnd, LPARAM) {
    if (!IsWindowVisible(hwnd)) return TRUE;
    // A bar that its range does not need is hidden, and its style bit goes with it.
    const LONG style = GetWindowLongW(hwnd, GWL_STYLE);
    Emit(std::string("scrollbars\t") + ((style & WS_HSCROLL) != 0 ? "1" : "0") + "\t" +
         ((style & WS_VSCROLL) != 0 ? "1" : "0") + "\t" + Utf8(TitleOf(hwnd)) + "\n");
    return TRUE;
}

int ListWindows() {
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    Emit("screen\t" + Fields(info.rcMonitor) + "\n");
    EnumWindows(ListWindow, 0);
    return 0;
}

std::string Taken(BSTR text) {
    const std::string taken = text != nullptr ? Utf8(text) : std::string();
    SysFreeString(text);
    return taken;
}

// False where the window has no object to read.
bool Read(const char* what, HWND hwnd, LONG object) {
    IAccessible* accessible = nullptr;
    if (hwnd == nullptr ||
        FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(object), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr)
        return false;
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr, description = nullptr;
    if (FAILED(accessible->get_accName(self, &name))) name = nullptr;
    if (FAILED(accessible->get_accDescription(self, &description))) description = nullptr;
    accessible->Release();
    Emit(std::string(what) + "\t" + Taken(name) + "\t" + Taken(description) + "\n");
    return true;
}

int ReadFocus() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    HWND foreground = GetForegroundWindow();
    GUITHREADINFO thread{sizeof thread};
    const bool focus = foreground != nullptr &&
                       GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &thread) != FALSE &&
                       thread.hwndFocus != nullptr;
    const bool read =
        Read("window", foreground, OBJID_WINDOW) && (!focus || Read("focus", thread.hwndFocus, OBJID_CLIENT));
    CoUninitialize();
    return read ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view verb = argc == 2 ? argv[1] : "";
    if (verb == "windows") return ListWindows();
    if (verb == "scrollbars") return EnumWindows(ListScrollBars, 0) ? 0 : 1;
    if (verb == "focus") return ReadFocus();
    std::fputs("usage: desktop_reader windows|scrollbars|focus\n", stderr);
    return 2;
}
