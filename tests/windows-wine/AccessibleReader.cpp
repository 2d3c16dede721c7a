// Reads, from a process of its own as a screen reader does, what Windows' accessibility tells of the foreground
// window and of the control with the keyboard focus: one line each, "window|focus<TAB>name<TAB>description".
#include <windows.h>

#include <oleacc.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(BSTR text) {
    if (text == nullptr) return {};
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string out(size > 0 ? size - 1 : 0, '\0');
    if (size > 1) WideCharToMultiByte(CP_UTF8, 0, text, -1, out.data(), size, nullptr, nullptr);
    SysFreeString(text);
    return out;
}

// False where the window has no object to read.
bool Print(const char* what, HWND hwnd, LONG object) {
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
    std::printf("%s\t%s\t%s\n", what, Utf8(name).c_str(), Utf8(description).c_str());
    return true;
}

}  // namespace

int main() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    HWND foreground = GetForegroundWindow();
    GUITHREADINFO thread{sizeof thread};
    const bool focus = foreground != nullptr &&
                       GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &thread) != FALSE &&
                       thread.hwndFocus != nullptr;
    const bool read =
        Print("window", foreground, OBJID_WINDOW) && (!focus || Print("focus", thread.hwndFocus, OBJID_CLIENT));
    std::fflush(stdout);
    CoUninitialize();
    return read ? 0 : 1;
}
