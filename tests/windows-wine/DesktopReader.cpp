// desktop_reader: what a Windows program in a process of its own sees of the desktop, for the shell tests.
//   desktop_reader windows  "screen X Y W H" for the primary screen, then for every visible top-level window
//                           "window <window rect> <client rect> TITLE" (rects as X Y W H on the screen)
//   desktop_reader scrollbars  for every visible top-level window "scrollbars H V TITLE": 1 where it shows
//                           its horizontal, its vertical scroll bar, else 0
//   desktop_reader focus    what Windows' accessibility tells a screen reader of the foreground window and of
//                           the control with the keyboard focus: "window|focus NAME DESCRIPTION"
//   desktop_reader programs the list of installed programs as Windows keeps it (the uninstall entries of the
//                           machine and the user): "program KEY NAME VERSION PUBLISHER HELP_LINK SIZE_KIB ICON FOLDER"
//   desktop_reader shortcuts every shortcut in the user's and the machine's Start menu:
//                           "shortcut FILE TARGET WORKING_FOLDER ICON ICON_INDEX"
//   desktop_reader registry  every key under HKEY_CURRENT_USER and HKEY_LOCAL_MACHINE\Software, and the
//                           names of its values: "key PATH" then "value PATH NAME"
//   desktop_reader version  the Windows version the programs are told: "windows MAJOR.MINOR.BUILD"
// Fields are tab-separated, the last one as it is (tabs and line breaks in it stand as blanks).
#include <windows.h>

#include <msi.h>
#include <oleacc.h>
#include <shlobj.h>
#include <shobjidl.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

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

constexpr REGSAM kRead = KEY_READ | KEY_WOW64_64KEY;

std::wstring Text(HKEY key, const wchar_t* name) {
    DWORD type = 0, size = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
        (type != REG_SZ && type != REG_EXPAND_SZ))
        return {};
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text.data()), &size) != ERROR_SUCCESS)
        return {};
    text.resize(wcsnlen(text.c_str(), text.size()));
    return text;
}

DWORD Number(HKEY key, const wchar_t* name) {
    DWORD number = 0, size = sizeof number, type = 0;
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&number), &size) != ERROR_SUCCESS ||
        type != REG_DWORD)
        return 0;
    return number;
}

std::vector<std::wstring> Subkeys(HKEY key) {
    std::vector<std::wstring> names;
    wchar_t name[256];
    for (DWORD i = 0;; ++i) {
        DWORD length = 256;
        const LONG status = RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_SUCCESS)
            names.emplace_back(name, length);
        else if (status != ERROR_MORE_DATA)
            break;
    }
    return names;
}

// Windows Installer reckons the size itself; Wine leaves that 0 and keeps the installer's own estimate.
std::string SizeOf(HKEY entry) {
    const DWORD estimated = Number(entry, L"EstimatedSize");
    return estimated != 0 ? std::to_string(estimated) : Utf8(Text(entry, L"Size"));
}

// An entry's icon: its DisplayIcon, else, for a product of Windows Installer, the product's icon.
std::wstring IconOf(HKEY entry, const std::wstring& code) {
    std::wstring icon = Text(entry, L"DisplayIcon");
    if (!icon.empty() || Number(entry, L"WindowsInstaller") == 0) return icon;
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    if (MsiGetProductInfoW(code.c_str(), INSTALLPROPERTY_PRODUCTICON, path, &length) == ERROR_SUCCESS)
        icon.assign(path, length);
    return icon;
}

int ListPrograms() {
    const wchar_t* const uninstall = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall";
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
        HKEY list = nullptr;
        if (RegOpenKeyExW(root, uninstall, 0, kRead, &list) != ERROR_SUCCESS) continue;
        for (const std::wstring& code : Subkeys(list)) {
            HKEY entry = nullptr;
            if (RegOpenKeyExW(list, code.c_str(), 0, kRead, &entry) != ERROR_SUCCESS) continue;
            Emit("program\t" + Utf8(code) + "\t" + Utf8(Text(entry, L"DisplayName")) + "\t" +
                 Utf8(Text(entry, L"DisplayVersion")) + "\t" + Utf8(Text(entry, L"Publisher")) + "\t" +
                 Utf8(Text(entry, L"HelpLink")) + "\t" + SizeOf(entry) + "\t" + Utf8(IconOf(entry, code)) + "\t" +
                 Utf8(Text(entry, L"InstallLocation")) + "\n");
            RegCloseKey(entry);
        }
        RegCloseKey(list);
    }
    return 0;
}

void ReadShortcut(IShellLinkW* link, const std::wstring& file) {
    IPersistFile* persist = nullptr;
    if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&persist)))) return;
    wchar_t target[MAX_PATH] = L"", folder[MAX_PATH] = L"", icon[MAX_PATH] = L"";
    int index = 0;
    if (SUCCEEDED(persist->Load(file.c_str(), STGM_READ))) {
        link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH);
        link->GetWorkingDirectory(folder, MAX_PATH);
        link->GetIconLocation(icon, MAX_PATH, &index);
        Emit("shortcut\t" + Utf8(file) + "\t" + Utf8(target) + "\t" + Utf8(folder) + "\t" + Utf8(icon) + "\t" +
             std::to_string(index) + "\n");
    }
    persist->Release();
}

void ListShortcutsIn(IShellLinkW* link, const std::wstring& folder) {
    WIN32_FIND_DATAW found;
    HANDLE search = FindFirstFileW((folder + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        if ((found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
            ListShortcutsIn(link, folder + L"\\" + name);
        else if (name.size() > 4 && _wcsicmp(name.c_str() + name.size() - 4, L".lnk") == 0)
            ReadShortcut(link, folder + L"\\" + name);
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

int ListShortcuts() {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    IShellLinkW* link = nullptr;
    if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                reinterpret_cast<void**>(&link)))) {
        CoUninitialize();
        return 1;
    }
    for (const KNOWNFOLDERID* id : {&FOLDERID_Programs, &FOLDERID_CommonPrograms}) {
        wchar_t* folder = nullptr;
        if (SUCCEEDED(SHGetKnownFolderPath(*id, 0, nullptr, &folder))) ListShortcutsIn(link, folder);
        CoTaskMemFree(folder);
    }
    link->Release();
    CoUninitialize();
    return 0;
}

void ListKey(HKEY parent, const std::wstring& name, const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(parent, name.c_str(), 0, kRead, &key) != ERROR_SUCCESS) return;
    const std::string shown = Utf8(path);
    Emit("key\t" + shown + "\n");
    wchar_t value[16384];
    for (DWORD i = 0;; ++i) {
        DWORD length = 16384;
        const LONG status = RegEnumValueW(key, i, value, &length, nullptr, nullptr, nullptr, nullptr);
        if (status == ERROR_SUCCESS)
            Emit("value\t" + shown + "\t" + Utf8(std::wstring(value, length)) + "\n");
        else if (status != ERROR_MORE_DATA)
            break;
    }
    for (const std::wstring& subkey : Subkeys(key)) {
        std::wstring child = path;
        child += L'\\';
        child += subkey;
        ListKey(key, subkey, child);
    }
    RegCloseKey(key);
}

int ListRegistry() {
    ListKey(HKEY_CURRENT_USER, L"", L"HKEY_CURRENT_USER");
    ListKey(HKEY_LOCAL_MACHINE, L"Software", L"HKEY_LOCAL_MACHINE\\Software");
    return 0;
}

int ShowVersion() {
    using GetVersion = LONG(WINAPI*)(OSVERSIONINFOW*);
    const auto rtlGetVersion = reinterpret_cast<GetVersion>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "RtlGetVersion")));
    OSVERSIONINFOW version{sizeof version};
    if (rtlGetVersion == nullptr || rtlGetVersion(&version) != 0) return 1;
    Emit("windows\t" + std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) + "." +
         std::to_string(version.dwBuildNumber) + "\n");
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view verb = argc == 2 ? argv[1] : "";
    if (verb == "windows") return ListWindows();
    if (verb == "scrollbars") return EnumWindows(ListScrollBars, 0) ? 0 : 1;
    if (verb == "focus") return ReadFocus();
    if (verb == "programs") return ListPrograms();
    if (verb == "shortcuts") return ListShortcuts();
    if (verb == "registry") return ListRegistry();
    if (verb == "version") return ShowVersion();
    std::fputs("usage: desktop_reader windows|scrollbars|focus|programs|shortcuts|registry|version\n", stderr);
    return 2;
}
