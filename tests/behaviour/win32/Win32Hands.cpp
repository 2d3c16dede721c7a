// The user's hand on the Win32 backend: input sent to the system's own queue at the pointer, as the mouse sends it.
#include "Driver.h"
#include "Hands.h"

#include "MessageBoxUp.h"
#include "win32/Native.h"

#include <algorithm>

namespace behaviour {

using toolkit::win32::WindowOf;

void ClickByHand(const toolkit::Control* control, int times) {
    RECT r;
    GetWindowRect(WindowOf(control), &r);
    SetCursorPos((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    // Stamped as the mouse would: a new click of the user's own a double-click interval after the last one,
    // so that Windows never takes it for a double click's second half.
    static DWORD last = 0;
    const DWORD start = std::max(GetTickCount(), last + GetDoubleClickTime() + 1);
    last = start + static_cast<DWORD>(50 * (times - 1) + 10);
    for (int click = 0; click < times; ++click) {
        INPUT inputs[2] = {};
        for (INPUT& input : inputs) input.type = INPUT_MOUSE;
        inputs[0].mi.dwFlags = MOUSEEVENTF_LEFTDOWN;
        inputs[0].mi.time = start + static_cast<DWORD>(50 * click);
        inputs[1].mi.dwFlags = MOUSEEVENTF_LEFTUP;
        inputs[1].mi.time = inputs[0].mi.time + 10;
        SendInput(2, inputs, sizeof(INPUT));
        Settle();
    }
}

void ActivateByHand(const toolkit::Form* form) {
    SetForegroundWindow(WindowOf(form));
    Settle();
}

void DragTo(const toolkit::Form* form, toolkit::Point at) {
    SetWindowPos(WindowOf(form), nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Settle();
}

namespace {

std::function<void()> boxAct;
bool boxDone = false;

void CALLBACK LookForBox(HWND, UINT, UINT_PTR timer, DWORD) {
    HWND box = MessageBoxUp();
    if (box == nullptr || boxDone) return;
    KillTimer(nullptr, timer);
    boxDone = true;
    boxAct();
    PostMessageW(box, WM_COMMAND, IDOK, 0);
}

}  // namespace

void WhileTheNextBoxIsUp(const std::function<void()>& act, const std::function<void()>& bringUp) {
    boxAct = act;
    boxDone = false;
    const UINT_PTR timer = SetTimer(nullptr, 0, 20, LookForBox);
    bringUp();
    Settle();
    if (!boxDone) KillTimer(nullptr, timer);
}

toolkit::Rgb ShownColourAt(const toolkit::Control* control, toolkit::Point at) {
    HWND hwnd = WindowOf(control);
    RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    HDC dc = GetDC(hwnd);
    const COLORREF pixel = GetPixel(dc, at.x, at.y);
    ReleaseDC(hwnd, dc);
    return {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
}

}  // namespace behaviour
