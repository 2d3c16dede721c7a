// The windows on the Win32 backend: captions byte for byte, sizes, frames, owner; Form1's keys, names, notice,
// failures, and its move to screens of other densities.
#include "ProgramStart.h"
#include "SharedTexts.h"
#include "SpokenTexts.h"
#include "Unit1.h"
#include "WindowSet.h"
#include "win32/Native.h"

#include <oleacc.h>

#include <gtest/gtest.h>
#include <cstdlib>
#include <ostream>
#include <stdexcept>
#include <string>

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
    Size client;  // empty: given by its outer size
    Size outer;
};

}  // namespace

TEST_F(Program, EveryWindowHasItsCaptionSizeFrameAndOwner) {
    using enum quiz::WindowId;
    const WindowCase cases[] = {
        {Form1, Frame::Tool, {650, 500}, {}},          {AboutBox, Frame::Dialog, {363, 519}, {}},
        {Form3, Frame::Tool, {650, 500}, {}},          {Form4, Frame::Tool, {650, 500}, {}},
        {Form5, Frame::Tool, {650, 500}, {}},          {Form6, Frame::Tool, {650, 500}, {}},
        {Form7, Frame::Tool, {650, 500}, {}},          {Form8, Frame::Tool, {650, 500}, {}},
        {Form9, Frame::Tool, {650, 500}, {}},          {Form10, Frame::Tool, {650, 500}, {}},
        {Form11, Frame::Tool, {650, 500}, {}},         {Form12, Frame::Tool, {650, 500}, {}},
        {Form13, Frame::Tool, {650, 500}, {}},         {Form15, Frame::Tool, {650, 500}, {}},
        {Form16, Frame::SizeableTool, {}, {870, 784}},
    };
    HWND owner = win32::ApplicationWindow();
    ASSERT_NE(owner, nullptr);
    EXPECT_EQ(TextOf(owner), win32::Wide(shell::ApplicationTitle));
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(std::string(quiz::NameOf(c.window)));
        HWND hwnd = win32::WindowOf(FormOf(c.window));
        ASSERT_NE(hwnd, nullptr);
        const std::string caption =
            c.window == AboutBox ? std::string(shell::AboutCaption) : shell::TitleLine(c.window);
        EXPECT_EQ(TextOf(hwnd), win32::Wide(caption));
        EXPECT_EQ(GetWindow(hwnd, GW_OWNER), owner);
        if (!c.client.IsEmpty()) {
            EXPECT_EQ(ClientOf(hwnd), c.client);
        }
        if (!c.outer.IsEmpty()) {
            RECT r;
            GetWindowRect(hwnd, &r);
            EXPECT_EQ((Size{r.right - r.left, r.bottom - r.top}), c.outer);
        }
        const LONG style = GetWindowLongW(hwnd, GWL_STYLE), ex = GetWindowLongW(hwnd, GWL_EXSTYLE);
        EXPECT_TRUE(style & WS_SYSMENU) << "no close box";
        EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX)) << "a box besides the close box";
        EXPECT_EQ((ex & WS_EX_TOOLWINDOW) != 0, c.frame != Frame::Dialog);
        EXPECT_EQ((style & WS_THICKFRAME) != 0, c.frame == Frame::SizeableTool);
        EXPECT_EQ((ex & WS_EX_DLGMODALFRAME) != 0, c.frame == Frame::Dialog);
        EXPECT_EQ((style & (WS_VSCROLL | WS_HSCROLL)) != 0, c.frame == Frame::SizeableTool) << "scroll bars";
    }
}

TEST_F(Program, Form1WrapsItsLabelsKeepingEveryBlank) {
    for (const Label* label : {Form1->Label1, Form1->Label2}) {
        std::string joined;
        for (const std::string& line : label->Lines()) joined += line;
        EXPECT_EQ(joined, label->Text());
    }
    EXPECT_EQ(Form1->Label1->Lines().size(), 2u) << "\"Тавирон.    Выпуск 3.     \" in its 190-pixel box";
}

TEST_F(Program, Form1KeysMoveAmongTheControlsAsDesigned) {
    Form1->Show();
    HWND exit = win32::WindowOf(Form1->BitBtn1), about = win32::WindowOf(Form1->BitBtn2),
         next = win32::WindowOf(Form1->BitBtn3);
    ASSERT_NE(exit, nullptr);
    ASSERT_NE(GetFocus(), nullptr);
    ASSERT_EQ(GetFocus(), exit) << "the first tab stop has the focus";
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), about);
    Key(VK_TAB);  // no option is checked yet: none is a tab stop
    EXPECT_EQ(GetFocus(), next);
    Key(VK_UP);  // the control before it with the same parent, checked as it is reached
    EXPECT_EQ(GetFocus(), win32::WindowOf(Form1->RadioButton3));
    EXPECT_TRUE(Form1->RadioButton3->Checked());
    Key(VK_UP);
    EXPECT_TRUE(Form1->RadioButton2->Checked());
    EXPECT_FALSE(Form1->RadioButton3->Checked());
    Key(VK_ESCAPE);  // nothing
    EXPECT_EQ(GetFocus(), win32::WindowOf(Form1->RadioButton2));
    EXPECT_TRUE(Form1->OnScreen());
    Key(VK_TAB);  // from the checked option to the next tab stop
    EXPECT_EQ(GetFocus(), next);
    Key(VK_TAB);
    EXPECT_EQ(GetFocus(), exit);
    Key(VK_TAB);  // and round again
    EXPECT_EQ(GetFocus(), about);
}

// What Windows' own accessibility (the default objects of oleacc) reads as each control's name.
TEST_F(Program, Form1sControlsReachAccessibilityByName) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    const struct {
        const Control* control;
        std::string name;
    } cases[] = {
        {Form1->Label1, Form1->Label1->Text()},  // the whole text, every blank kept, whatever the lines
        {Form1->Label2, Form1->Label2->Text()},
        {Form1->StaticText1, Form1->StaticText1->Text()},
        {Form1->Panel1, std::string(spoken::SidePanel)},
        {Form1->Panel2, std::string(spoken::QuestionPanel)},
        {Form1->Image1, std::string(spoken::PhotographName)},
        {Form1->RadioButton2, "Иона"},
        {Form1->BitBtn3, "Дальше"},
    };
    for (const auto& [control, expected] : cases) {
        SCOPED_TRACE(control->Name());
        IAccessible* accessible = nullptr;
        const HRESULT made = AccessibleObjectFromWindow(win32::WindowOf(control), static_cast<DWORD>(OBJID_CLIENT),
                                                        __uuidof(IAccessible), reinterpret_cast<void**>(&accessible));
        ASSERT_TRUE(SUCCEEDED(made)) << std::hex << made;
        VARIANT self;
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        BSTR got = nullptr;
        EXPECT_EQ(accessible->get_accName(self, &got), S_OK);
        EXPECT_EQ(got != nullptr ? std::wstring(got) : std::wstring(), win32::Wide(expected));
        SysFreeString(got);
        accessible->Release();
    }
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

TEST_F(Program, Form1FollowsItsScreensDensityAndComesBackToTheDesignsPixels) {
    Form1->Show();
    HWND form = win32::WindowOf(Form1);
    // Controls with a place and size of the design's own.
    const struct {
        const Control* control;
        Rect design;
    } places[] = {
        {Form1->Panel1, {24, 0, 209, 505}},         {Form1->Image1, {16, 8, 177, 153}},
        {Form1->BitBtn1, {128, 456, 75, 25}},       {Form1->BitBtn2, {8, 456, 105, 25}},
        {Form1->Label7, {384, 120, 137, 19}},       {Form1->RadioButton1, {248, 184, 377, 17}},
        {Form1->RadioButton2, {248, 280, 385, 17}}, {Form1->RadioButton3, {248, 376, 393, 17}},
        {Form1->BitBtn3, {536, 456, 89, 25}},
    };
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
        MoveToDensity(form, dpi, {at(650), at(500)});
        EXPECT_EQ(ClientOf(form), (Size{at(650), at(500)}));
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
        EXPECT_EQ((Point{place.x, place.y}), (Point{at(48), at(248)}));
        EXPECT_NEAR(place.width, extent.cx, 1);
        EXPECT_NEAR(place.height, extent.cy, 1);
        // The photograph's 150 rows reach down to 150 at this density; below them its box shows the panel.
        HWND image = win32::WindowOf(Form1->Image1);
        RedrawWindow(image, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
        HDC dc = GetDC(image);
        const COLORREF back = GetPixel(dc, 0, at(153) - 1);
        int photograph = 0, panel = 0;
        for (int x = 0; x < at(177); ++x) {
            photograph += GetPixel(dc, x, at(150) - 1) != back;
            panel += GetPixel(dc, x, at(150)) == back;
        }
        ReleaseDC(image, dc);
        EXPECT_GT(photograph, at(177) / 2) << "the photograph's last row";
        EXPECT_EQ(panel, at(177)) << "the row below it";
    }
    // Back at the design's density, the texts are laid out as they were made, to the pixel.
    for (std::size_t i = 0; i < std::size(measured); ++i) {
        SCOPED_TRACE(measured[i]->Name());
        EXPECT_EQ(PlaceOf(win32::WindowOf(measured[i])), asMade[i].first);
        EXPECT_EQ(measured[i]->Lines(), asMade[i].second);
    }
}

namespace {

// What a message box showed, read while it is up, and answered as the user would (with Enter).
struct BoxSeen {
    int count = 0;
    std::wstring caption, text;
    HWND owner = nullptr;
    RECT frame{};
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
            seen.caption = TextOf(hwnd);
            seen.owner = GetWindow(hwnd, GW_OWNER);
            GetWindowRect(hwnd, &seen.frame);
            EnumChildWindows(
                hwnd,
                [](HWND child, LPARAM) -> BOOL {
                    wchar_t kind[16] = {};
                    GetClassNameW(child, kind, 16);
                    const LONG style = GetWindowLongW(child, GWL_STYLE);
                    if (std::wstring_view(kind) == L"Static" && (style & SS_TYPEMASK) == SS_ICON) seen.icon = 1;
                    if (std::wstring_view(kind) == L"Static" && (style & SS_TYPEMASK) != SS_ICON &&
                        !TextOf(child).empty())
                        seen.text = TextOf(child);
                    return TRUE;
                },
                0);
            PostMessageW(hwnd, WM_COMMAND, IDOK, 0);
            return FALSE;
        },
        0);
}

RECT PrimaryScreen() {
    MONITORINFO info{sizeof info};
    GetMonitorInfoW(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &info);
    return info.rcMonitor;
}

}  // namespace

TEST_F(Program, NextWithoutAChoiceShowsTheNoticeCentredOnThePrimaryScreen) {
    Form1->Show();
    seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
    Form1->BitBtn3->Click();  // nothing checked
    KillTimer(nullptr, timer);
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.caption, L"Information");
    EXPECT_EQ(seen.text, win32::Wide("Сделай выбор!"));
    EXPECT_EQ(seen.icon, 1u) << "no icon";
    EXPECT_EQ(seen.owner, win32::WindowOf(Form1));
    const RECT screen = PrimaryScreen();
    const int dx = (seen.frame.left + seen.frame.right) / 2 - (screen.left + screen.right) / 2;
    const int dy = (seen.frame.top + seen.frame.bottom) / 2 - (screen.top + screen.bottom) / 2;
    EXPECT_LE(std::abs(dx), 1);
    EXPECT_LE(std::abs(dy), 1);
    EXPECT_TRUE(Form1->OnScreen());
    EXPECT_EQ(Application::Instance().CurrentForm(), static_cast<Form*>(Form1));
    EXPECT_EQ(GetFocus(), win32::WindowOf(Form1->BitBtn3)) << "the focus back on Next";
}

TEST_F(Program, AFailingHandlerShowsTheErrorBoxOrIsDroppedAsBound) {
    Form1->Show();
    std::string dropped;
    Application::Instance().WatchDroppedFailures([&](const std::string& detail) { dropped = detail; });
    seen = {};
    const UINT_PTR timer = SetTimer(nullptr, 0, 50, AnswerBox);
    Application::Instance().Invoke([] { throw std::runtime_error("no such option"); }, OnFailure::Report);
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.caption, win32::Wide(shell::ApplicationTitle));
    EXPECT_NE(seen.text.find(L"no such option"), std::wstring::npos);
    EXPECT_TRUE(dropped.empty());
    seen = {};
    Application::Instance().Invoke([] { throw std::runtime_error("a stale press"); }, OnFailure::Drop);
    KillTimer(nullptr, timer);
    EXPECT_EQ(seen.count, 0) << "a dropped failure shows nothing";
    EXPECT_EQ(dropped, "a stale press");
    EXPECT_TRUE(Form1->OnScreen());
}
