// The message box that the program's thread has on screen, if one is: what the Win32 driver and hands both look for.
#pragma once

#include "win32/Native.h"

#include <string_view>

namespace behaviour {

inline HWND MessageBoxUp() {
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
    return box;
}

}  // namespace behaviour
