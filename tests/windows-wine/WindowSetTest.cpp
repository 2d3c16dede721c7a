// The windows on the Win32 backend alone: frames and owner, what Windows' accessibility reads, the notice's
// owner and icon, and Form1's move to screens of other densities.
#include "ProgramStart.h"
#include "SharedTexts.h"
#include "Unit1.h"
#include "Unit15.h"
#include "Unit16.h"
#include "Unit2.h"
#include "WindowSet.h"
#include "rules/Spoken.h"
#include "win32/Native.h"

#include <oleacc.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace toolkit {

// As a failure shows them.
void PrintTo(const Point& p, std::ostream* out) { *out << "(" << p.x << ", " << p.y << ")"; }
void PrintTo(const Size& s, std::ostream* out) { *out << s.width << " x " << s.height; }
void PrintTo(const Rect& r, std::ostream* out) {
    *out << "(" << r.x << ", " << r.y << ") " << r.width << " x " << r.height;
}

}  // namespace toolkit

using namespace toolkit;

namespace {

std::wstring TextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

Size ClientOf(HWND hwnd) {
    RECT r;
    GetClientRect(hwnd, &r);
    return {r.right, r.bottom};
}

// Each case starts a program of its own (CTest runs each in a process of its own).
class Program : public testing::Test {
protected:
    void SetUp() override {
        windows::NameTheProgram();
        application = std::make_unique<Application>(argc, argv);
        windows::StartTheProgram(*application);
    }
    void TearDown() override { application.reset(); }

    // Sends a key to the focused control as the loop would, through the keyboard rules first.
    static void Key(WPARAM key) {
        MSG msg{GetFocus(), WM_KEYDOWN, key, 1};
        if (!win32::PreFilter(msg)) {
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
    }

    int argc = 1;
    char name[8] = "taviron";
    char* args[2] = {name, nullptr};
    char** argv = args;
    std::unique_ptr<Application> application;
};

enum class Frame { Tool, SizeableTool, Dialog };

struct WindowCase {
    quiz::WindowId window;
    Frame frame;
};

}  // namespace

TEST_F(Program, EveryWindowHasItsFrameAndOwner) {
    using enum quiz::WindowId;
    const WindowCase cases[] = {
        {Form1, Frame::Tool},  {AboutBox, Frame::Dialog}, {Form3, Frame::Tool},          {Form4, Frame::Tool},
        {Form5, Frame::Tool},  {Form6, Frame::Tool},      {Form7, Frame::Tool},          {Form8, Frame::Tool},
        {Form9, Frame::Tool},  {Form10, Frame::Tool},     {Form11, Frame::Tool},         {Form12, Frame::Tool},
        {Form13, Frame::Tool}, {Form15, Frame::Tool},     {Form16, Frame::SizeableTool},
    };
    HWND owner = win32::ApplicationWindow();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(TextOf(owner), win32::Wide(shell::ApplicationTitle));
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(quiz::NameOf(c.window)));
        HWND hwnd = win32::WindowOf(FormOf(c.window));
        ASSERT_NE(hwnd, nullptr);
        EXPECT_EQ(GetWindow(hwnd, GW_OWNER), owner);
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE), ex = GetWindowLongW(hwnd, GWL_EXSTYLE);
        EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
        EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) << "a box besides the close box";
        EXPECT_EQ((ex & WS_EX_TOOLWINDOW) != 0, c.frame != Frame::Dialog);
        EXPECT_EQ((style & WS_THICKFRAME) != 0, c.frame == Frame::SizeableTool);
        EXPECT_EQ((ex & WS_EX_DLGMODALFRAME) != 0, c.frame == Frame::Dialog);
    }
}

namespace {

// What assistive technology reads of a window, as a screen reader asks for it: through WM_GETOBJECT and oleacc.
struct Read {
    std::wstring name, description;
    long role = 0;
    bool invisible = false;
};

std::wstring Taken(BSTR text) {
    std::wstring taken = text != nullptr ? std::wstring(text) : std::wstring();
    SysFreeString(text);
    return taken;
}

Read ReadOf(HWND hwnd, LONG object) {
    IAccessible* accessible = nullptr;
    const HRESULT made = AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(object), __uuidof(IAccessible),
                                                    reinterpret_cast<void**>(&accessible));
    EXPECT_TRUE(SUCCEEDED(made) && accessible != nullptr) << std::hex << made;
    if (accessible == nullptr) return {};
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    Read read;
    BSTR text = nullptr;
    if (SUCCEEDED(accessible->get_accName(self, &text))) read.name = Taken(text);
    text = nullptr;
    if (SUCCEEDED(accessible->get_accDescription(self, &text))) read.description = Taken(text);
    VARIANT value;
    VariantInit(&value);
    if (SUCCEEDED(accessible->get_accRole(self, &value)) && value.vt == VT_I4) read.role = value.lVal;
    VariantInit(&value);
    if (SUCCEEDED(accessible->get_accState(self, &value)) && value.vt == VT_I4)
        read.invisible = (value.lVal & STATE_SYSTEM_INVISIBLE) != 0;
    accessible->Release();
    return read;
}

std::wstring Ru(const char* utf8) { return win32::Wide(utf8); }

// A text as the toolkit's rule tells it (its cases are in the rules' own tests).
template <class Text>
std::wstring Told(const Text* text) {
    return win32::Wide(toolkit::rules::AsSentence(text->Text()));
}

// A control's own text, whole, and the name and description the window gives a control to be told by (the
// behaviour suite holds them to the design).
template <class Text>
std::wstring Own(const Text* text) {
    return win32::Wide(text->Text());
}
std::wstring Named(const Control* control) { return win32::Wide(control->AccessibleName()); }
std::wstring Described(const Control* control) { return win32::Wide(control->AccessibleDescription()); }

}  // namespace

// What a screen reader reads of the windows through Windows' accessibility: every text whole, with every blank
// kept, as a sentence; the panels' names and what they hold; the options' places; the pictures' names and descriptions;
// a window's announcement as its description, and About's own label in place of its caption. Roles and states are
// checked where the toolkit draws the control itself (the system's own controls say theirs).
TEST_F(Program, EachWindowReadsToAssistiveTechnologyAsOnLinux) {
    Form1->Show();  // made current: it takes its announcement with the score
    AboutBox->Show();
    constexpr LONG kWindow = OBJID_WINDOW, kClient = OBJID_CLIENT;
    constexpr long kAny = 0;
    const std::wstring announcement = win32::Wide(Form1->AccessibleDescription());  // as the behaviour suite has it
    ASSERT_FALSE(announcement.empty());
    struct Case {
        const Control* control;
        LONG object;
        std::wstring name, description;  // "*" at the end: what it starts with
        long role;
        std::optional<bool> invisible;  // unset: on a window not on screen, which the system calls invisible
    };
    const Case cases[] = {
        {Form1, kWindow, win32::Wide(shell::TitleLine(quiz::WindowId::Form1)), announcement, kAny, false},
        {Form1, kClient, win32::Wide(shell::TitleLine(quiz::WindowId::Form1)), announcement, kAny, false},
        {Form1->Label1, kClient, win32::Wide(Form1->Label1->Text()), L"", ROLE_SYSTEM_STATICTEXT, false},
        {Form1->Label2, kClient, Told(Form1->Label2), L"", ROLE_SYSTEM_STATICTEXT, false},
        {Form1->StaticText1, kClient, Told(Form1->StaticText1), L"", ROLE_SYSTEM_STATICTEXT, false},
        {Form1->Panel1, kClient, Named(Form1->Panel1), Ru("Тавирон. Выпуск 3. 12 вопросов. Эти вопросы*"),
         ROLE_SYSTEM_PANE, false},
        {Form1->Panel2, kClient, Named(Form1->Panel2), Ru("1. Кто упрекал Господа за Его милосердие?"),
         ROLE_SYSTEM_PANE, false},
        {Form1->Image1, kClient, Named(Form1->Image1), Described(Form1->Image1), ROLE_SYSTEM_GRAPHIC, false},
        {Form1->RadioButton1, kClient, Own(Form1->RadioButton1), Described(Form1->RadioButton1), kAny, false},
        {Form1->RadioButton2, kClient, Own(Form1->RadioButton2), Described(Form1->RadioButton2), kAny, false},
        {Form1->RadioButton3, kClient, Own(Form1->RadioButton3), Described(Form1->RadioButton3), kAny, false},
        {Form1->BitBtn3, kClient, win32::Wide(Form1->BitBtn3->Caption()), L"", kAny, false},
        {AboutBox, kWindow, Own(AboutBox->ProductName), L"", kAny, false},
        {AboutBox, kClient, Own(AboutBox->ProductName), L"", ROLE_SYSTEM_DIALOG, false},
        {AboutBox->StaticText2, kClient, win32::Wide(AboutBox->StaticText2->Text()), L"", ROLE_SYSTEM_STATICTEXT, true},
        {AboutBox->Image2, kClient, Named(AboutBox->Image2), Described(AboutBox->Image2), ROLE_SYSTEM_GRAPHIC, false},
        {Form15->Image3, kClient, Named(Form15->Image3), Described(Form15->Image3), ROLE_SYSTEM_GRAPHIC, std::nullopt},
        {Form16, kWindow, win32::Wide(shell::TitleLine(quiz::WindowId::Form16)), Ru("Правильные ответы."), kAny, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control->Name() + (c.object == kWindow ? " window" : " client"));
        const Read read = ReadOf(win32::WindowOf(c.control), c.object);
        EXPECT_EQ(read.name, c.name);
        if (c.description.ends_with(L'*')) {
            const std::wstring start = c.description.substr(0, c.description.size() - 1);
            EXPECT_TRUE(read.description.starts_with(start)) << win32::Utf8(read.description);
        } else {
            EXPECT_EQ(read.description, c.description);
        }
        if (c.role != kAny) {
            EXPECT_EQ(read.role, c.role);
        }
        if (c.invisible) {
            EXPECT_EQ(read.invisible, *c.invisible);
        }
    }
}

namespace {

std::vector<std::pair<DWORD, HWND>> events;

void CALLBACK Heard(HWINEVENTHOOK, DWORD event, HWND hwnd, LONG object, LONG child, DWORD, DWORD) {
    if (object == OBJID_CLIENT && child == CHILDID_SELF) events.emplace_back(event, hwnd);
}

}  // namespace

// A screen reader hears of what changes: the score a window shows, and the announcement it comes up with.
TEST_F(Program, WhatChangesIsToldToAssistiveTechnology) {
    HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_DESCRIPTIONCHANGE, EVENT_OBJECT_DESCRIPTIONCHANGE, nullptr, Heard,
                                         GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    HWINEVENTHOOK names = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, Heard,
                                          GetCurrentProcessId(), 0, WINEVENT_OUTOFCONTEXT);
    ASSERT_NE(hook, nullptr);
    ASSERT_NE(names, nullptr);
    events.clear();
    Form1->Show();
    Form1->RadioButton2->SetChecked(true);  // the right answer: the next window shows 1 point
    Form1->BitBtn3->Click();
    TForm1* form3 = static_cast<TForm1*>(FormOf(quiz::WindowId::Form3));
    for (int i = 0; i < 50; ++i) {  // out-of-context events come through the message queue
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&msg);
        Sleep(10);
    }
    UnhookWinEvent(hook);
    UnhookWinEvent(names);
    const auto heard = [](DWORD event, const Control* control) {
        return std::count(events.begin(), events.end(), std::pair{event, win32::WindowOf(control)}) > 0;
    };
    EXPECT_TRUE(heard(EVENT_OBJECT_DESCRIPTIONCHANGE, form3)) << "Form3's announcement";
    EXPECT_TRUE(heard(EVENT_OBJECT_NAMECHANGE, form3->Label7)) << "Form3's score";
    EXPECT_EQ(ReadOf(win32::WindowOf(form3->Label7), OBJID_CLIENT).name, Told(form3->Label7));
}

namespace {

// Where a child window stands in its parent's client area.
Rect PlaceOf(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(hwnd), reinterpret_cast<POINT*>(&r), 2);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// The character height of the font a control draws its text with.
int FontHeightOf(HWND hwnd) {
    LOGFONTW font{};
    GetObjectW(reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)), sizeof font, &font);
    return -font.lfHeight;
}

// A text's extent in the font its control draws with.
SIZE ExtentOf(HWND hwnd, const std::string& text) {
    HDC dc = GetDC(hwnd);
    SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(hwnd, WM_GETFONT, 0, 0)));
    const std::wstring wide = win32::Wide(text);
    SIZE extent{};
    GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &extent);
    ReleaseDC(hwnd, dc);
    return extent;
}

// What Windows tells a form that has moved to a screen of another density: the density and the frame it
// suggests there, which keeps the frame's borders and gives the client `client`.
void MoveToDensity(HWND form, int dpi, Size client) {
    RECT outer, inner;
    GetWindowRect(form, &outer);
    GetClientRect(form, &inner);
    RECT suggested{outer.left, outer.top, outer.right - inner.right + client.width,
                   outer.bottom - inner.bottom + client.height};
    SendMessageW(form, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
}

}  // namespace

namespace {

// The desktop's screen-reader flag, as a screen reader sets it while it runs; cleared again however the case ends.
class ScreenReaderFlag {
public:
    explicit ScreenReaderFlag(bool on) { Set(on); }
    ~ScreenReaderFlag() { Set(false); }
    ScreenReaderFlag(const ScreenReaderFlag&) = delete;
    ScreenReaderFlag& operator=(const ScreenReaderFlag&) = delete;
    static void Set(bool on) { SystemParametersInfoW(SPI_SETSCREENREADER, on ? TRUE : FALSE, nullptr, 0); }
};

// The child the panel's object says has the focus: 0 where it says none of its items.
LONG FocusedChild(HWND hwnd) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(hwnd, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                          reinterpret_cast<void**>(&accessible))) ||
        accessible == nullptr)
        return -1;
    VARIANT focus;
    VariantInit(&focus);
    const HRESULT got = accessible->get_accFocus(&focus);
    accessible->Release();
    return SUCCEEDED(got) && focus.vt == VT_I4 ? focus.lVal : 0;
}

}  // namespace

// Where the desktop says a screen reader runs, the sheet's arrow keys step through its items, each the focus of
// the panel's object; once it says none does, they move on from the panel to "ОК" at once.
TEST_F(Program, TheSheetsArrowsStepThroughItsItemsOnlyWhileTheDesktopSaysAScreenReaderRuns) {
    const ScreenReaderFlag reader(true);
    ASSERT_TRUE(application->AssistiveTechnologyListening());
    Form16->Show();
    Form16->BitBtn1->Focus();
    const HWND panel = win32::WindowOf(Form16->Panel1);
    Key(VK_DOWN);
    ASSERT_EQ(GetFocus(), panel);
    EXPECT_EQ(FocusedChild(panel), 1);
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), panel);
    EXPECT_EQ(FocusedChild(panel), 2);
    ScreenReaderFlag::Set(false);
    EXPECT_FALSE(application->AssistiveTechnologyListening());
    Key(VK_DOWN);
    EXPECT_EQ(GetFocus(), win32::WindowOf(Form16->BitBtn1));
}

TEST_F(Program, Form1FollowsItsScreensDensityAndComesBackToTheDesignsPixels) {
    Form1->Show();
    HWND form = win32::WindowOf(Form1);
    // Controls with a place and size of the design's own, as they stand at the design's density (the
    // behaviour suite holds them to the design there).
    const Control* const placed[] = {Form1->Panel1,       Form1->Image1,       Form1->BitBtn1,
                                     Form1->BitBtn2,      Form1->Label7,       Form1->RadioButton1,
                                     Form1->RadioButton2, Form1->RadioButton3, Form1->BitBtn3};
    std::vector<std::pair<const Control*, Rect>> places;
    for (const Control* control : placed) places.emplace_back(control, PlaceOf(win32::WindowOf(control)));
    const struct {
        const Control* control;
        int px;
    } fonts[] = {{Form1->Label1, 19}, {Form1->Label2, 11}, {Form1->Label3, 13}, {Form1->RadioButton1, 16}};
    // Texts sized by their measured lines, as made at the design's density.
    const Label* measured[] = {Form1->Label1, Form1->Label2, Form1->Label3};
    std::vector<std::pair<Rect, std::vector<std::string>>> asMade;
    for (const Label* label : measured) asMade.emplace_back(PlaceOf(win32::WindowOf(label)), label->Lines());
    ASSERT_EQ(win32::DpiOf(Form1), USER_DEFAULT_SCREEN_DPI) << "the suite's Wine runs at 96 dpi";

    // Whole and fractional factors whose window fits the test's screen (1280 by 1024), then the design's again.
    for (const int dpi : {144, 168, 120, 96}) {
        SCOPED_TRACE(std::to_string(dpi) + " dpi");
        const auto at = [dpi](int px) { return MulDiv(px, dpi, USER_DEFAULT_SCREEN_DPI); };
        const Size client = Form1->Definition().size;
        MoveToDensity(form, dpi, {at(client.width), at(client.height)});
        EXPECT_EQ(ClientOf(form), (Size{at(client.width), at(client.height)}));
        for (const auto& [control, design] : places) {
            SCOPED_TRACE(control->Name());
            EXPECT_EQ(PlaceOf(win32::WindowOf(control)),
                      (Rect{at(design.x), at(design.y), at(design.width), at(design.height)}));
        }
        for (const auto& [control, px] : fonts) {
            SCOPED_TRACE(control->Name());
            EXPECT_EQ(FontHeightOf(win32::WindowOf(control)), at(px));
        }
        // Label3's box is its one line as wide and as high as its font draws it at this density.
        HWND label3 = win32::WindowOf(Form1->Label3);
        const SIZE extent = ExtentOf(label3, Form1->Label3->Text());
        const Rect place = PlaceOf(label3);
        EXPECT_EQ((Point{place.x, place.y}), (Point{at(Form1->Label3->Bounds().x), at(Form1->Label3->Bounds().y)}));
        EXPECT_NEAR(place.width, extent.cx, 1);
        EXPECT_NEAR(place.height, extent.cy, 1);
        // The photograph's 150 rows reach down to 150 at this density; below them its box shows the panel.
        HWND image = win32::WindowOf(Form1->Image1);
        RedrawWindow(image, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        const Size box = Form1->Image1->Bounds().Extent();
        HDC dc = GetDC(image);
        const COLORREF back = GetPixel(dc, 0, at(box.height) - 1);
        int photograph = 0, panel = 0;
        for (int x = 0; x < at(box.width); ++x) {
            photograph += GetPixel(dc, x, at(150) - 1) != back;
            panel += GetPixel(dc, x, at(150)) == back;
        }
        ReleaseDC(image, dc);
        EXPECT_GT(photograph, at(box.width) / 2) << "the photograph's last row";
        EXPECT_EQ(panel, at(box.width)) << "the row below it";
    }
    // Back at the design's density, the texts are laid out as they were made, to the pixel.
    for (std::size_t i = 0; i < std::size(measured); ++i) {
        SCOPED_TRACE(measured[i]->Name());
        EXPECT_EQ(PlaceOf(win32::WindowOf(measured[i])), asMade[i].first);
        EXPECT_EQ(measured[i]->Lines(), asMade[i].second);
    }
}

namespace {

// Whose a message box is and whether it shows an icon, read while it is up; then answered as the user would.
struct BoxSeen {
    int count = 0;
    HWND owner = nullptr;
    UINT icon = 0;
};
BoxSeen seen;

void CALLBACK AnswerBox(HWND, UINT, UINT_PTR, DWORD) {
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND hwnd, LPARAM) -> BOOL {
            wchar_t cls[16] = {};
            GetClassNameW(hwnd, cls, 16);
            if (std::wstring_view(cls) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
            ++seen.count;
            seen.owner = GetWindow(hwnd, GW_OWNER);
            EnumChildWindows(
                hwnd,
                [](HWND child, LPARAM) -> BOOL {
                    wchar_t kind[16] = {};
                    GetClassNameW(child, kind, 16);
                    const LONG style = GetWindowLongW(child, GWL_STYLE);
                    if (std::wstring_view(kind) == L"Static" && (style & SS_TYPEMASK) == SS_ICON) seen.icon = 1;
                    return TRUE;
                },
                0);
            PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        },
        0);
}

}  // namespace

// The rest of the notice is the behaviour suite's; here what Windows alone has of it: its owner and icon.
TEST_F(Program, TheNoticeIsOwnedByTheQuestionWindowAndShowsItsIcon) {
    Form1->Show();
    seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
    Form1->BitBtn3->Click();  // nothing checked
    KillTimer(nullptr, timer);
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.icon, 1u) << "no icon";
    EXPECT_EQ(seen.owner, win32::WindowOf(Form1));
}
