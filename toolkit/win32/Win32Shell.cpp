// What the Win32 desktop does for the program: the information box, the web browser, the platform's options.
#include "Native.h"

#include "Dialogs.h"
#include "Platform.h"
#include "WebSite.h"
#include "rules/Placement.h"

#include <shellapi.h>

namespace toolkit {
namespace win32 {
namespace {

// Shows the information box, hands addresses to the desktop, and answers the accessibility and
// platform calls with stored flags or empty results. ShowInformation keeps its hook handle in this
// variable; CentreOnPrimary, called by Windows as the box comes up, moves the box, removes the
// hook and clears the handle.
HHOOK centring = nullptr;

// MessageBoxW centres its box on the owner; the design wants it on the primary screen.
LRESULT CALLBACK CentreOnPrimary(int code, WPARAM wparam, LPARAM lparam) {
    // Windows sends this code just before a window is activated, with its handle in wparam.
    // Unhooking straight away limits the move to the first window activated.
    if (code == HCBT_ACTIVATE) {
        HWND box = reinterpret_cast<HWND>(wparam);
        RECT r;
        GetWindowRect(box, &r);
        MONITORINFO info{sizeof info};
        GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
        const RECT& m = info.rcMonitor;
        // Edges are turned into sizes: a box from left 100 to right 400 is passed as 300 wide.
        const Point at = rules::CentreOnScreen({m.left, m.top, m.right - m.left, m.bottom - m.top},
                                               {r.right - r.left, r.bottom - r.top});
        SetWindowPos(box, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        UnhookWindowsHookEx(centring);
        centring = nullptr;
    }
    return CallNextHookEx(nullptr, code, wparam, lparam);
}

}  // namespace
}  // namespace win32

using namespace win32;

void ShowInformation(std::string_view text) {
    Form* owner = Application::Instance().CurrentForm();
    HWND ownerWindow = owner != nullptr ? WindowOf(owner) : ApplicationWindow();
    // The hook covers this thread alone. If it can't be installed, the handle is null and the box
    // still opens, at its usual place.
    centring = SetWindowsHookExW(WH_CBT, CentreOnPrimary, nullptr, GetCurrentThreadId());
    {
        const Application::ModalBox modal;
        MessageBoxW(ownerWindow, Wide(text).c_str(), L"Information", MB_OK | MB_ICONINFORMATION);
    }
    // The handle is still set here if no activation reached the hook, for instance because
    // MessageBoxW failed. Left installed, the hook would move the next window activated on this
    // thread.
    if (centring != nullptr) {
        UnhookWindowsHookEx(centring);
        centring = nullptr;
    }
}

bool OpenWithDesktop(const std::string& address) {
    const Form* current = Application::Instance().CurrentForm();
    HWND hwnd = current != nullptr ? WindowOf(current) : ApplicationWindow();
    const HINSTANCE result = ShellExecuteW(hwnd, nullptr, Wide(address).c_str(), nullptr, nullptr, SW_SHOW);
    // ShellExecuteW returns a status in the form of a handle: 33 or more is success, while 2 is an
    // error.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

AccessibleGroup::AccessibleGroup(Control* container, std::vector<Control*> members, Control* label)
    : Component(container), members_(std::move(members)), label_(label) {}

void AccessibleGroup::SetLabel(Control* label) { label_ = label; }

void ReadItemByItem(Control* container) { container->Handle()->itemList = true; }

void MarkHeading(Control* text) { text->Handle()->heading = true; }
void LabelWindow(Form* window, Control* label) { window->Handle()->windowLabel = label; }

std::span<const PlatformOption> PlatformOptions() { return {}; }  // Windows takes nothing from the command line

PlatformOptionsUsage PlatformOptionsInUsage() { return {}; }

// A Windows program always has its desktop.
void WatchForUnreachableDisplay(int, char**) {}
void DisplayReached() {}

}  // namespace toolkit
