// window_rects: prints, as Windows sees them, the primary screen and every visible top-level window of the desktop
// (window rect, client rect, both on the screen, and the title), for the shell tests to find frames by.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

// Written as bytes, without the console's CR LF or code page: the shell reads UTF-8 lines.
void Emit(const std::string& line) {
    DWORD written = 0;
    WriteFile(GetStdHandle(STD_OUTPUT_HANDLE), line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
}

std::string Utf8(const std::wstring& text) {
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    return bytes;
}

// x y width height, tab-separated.
std::string Fields(const RECT& r) {
    char text[64];
    std::snprintf(text, sizeof text, "%ld\t%ld\t%ld\t%ld", r.left, r.top, r.right - r.left, r.bottom - r.top);
    return text;
}

// window <window rect> <client rect> <title>: the title last, as it is (tabs stand as blanks).
BOOL CALLBACK ListWindow(HWND hwnd, LPARAM) {
    if (!IsWindowVisible(hwnd)) return TRUE;
    RECT frame;
    RECT client;
    if (!GetWindowRect(hwnd, &frame) || !GetClientRect(hwnd, &client)) return TRUE;
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    OffsetRect(&client, origin.x, origin.y);
    std::wstring title(static_cast<std::size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, title.data(), static_cast<int>(title.size()))));
    for (wchar_t& c : title)
        if (c == L'\t' || c == L'\n' || c == L'\r') c = L' ';
    Emit("window\t" + Fields(frame) + "\t" + Fields(client) + "\t" + Utf8(title) + "\n");
    return TRUE;
}

}  // namespace

int main() {
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    Emit("screen\t" + Fields(info.rcMonitor) + "\n");
    EnumWindows(ListWindow, 0);
}
