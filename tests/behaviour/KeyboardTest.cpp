// What each key does on the windows: Tab, Shift+Tab, the arrows, Enter, Space and Esc.
#include "BehaviourTest.h"

namespace behaviour {
namespace {

// Key sequences from a question window as it first opens, and where the focus and the check end up.
TEST_F(BehaviourTest, KeysMoveAmongAQuestionWindowsControlsAsDesigned) {
    struct Case {
        const char* name;
        std::vector<Key> keys;
        const char* focus;
        int checked;  // 0: none
    };
    using enum Key;
    const std::vector<Case> cases = {
        {"opens on Exit", {}, "BitBtn1", 0},
        {"Tab skips unchecked options", {Tab, Tab}, "BitBtn3", 0},
        {"Tab wraps", {Tab, Tab, Tab}, "BitBtn1", 0},
        {"Shift+Tab goes back", {Backtab}, "BitBtn3", 0},
        {"arrows stay among Panel1's buttons", {Right}, "BitBtn2", 0},
        {"arrows wrap among Panel1's buttons", {Down, Down}, "BitBtn1", 0},
        {"Up on Next checks option 3", {Backtab, Up}, "RadioButton3", 3},
        {"Up twice checks option 2", {Backtab, Up, Up}, "RadioButton2", 2},
        {"the checked option is a tab stop", {Backtab, Up, Tab, Tab, Tab, Tab}, "RadioButton3", 3},
        {"Tab from the checked option goes on to Next", {Backtab, Up, Up, Tab}, "BitBtn3", 2},
        {"Down from Next wraps to Panel1", {Backtab, Down}, "Panel1", 0},
        {"arrows reach the panels and the question", {Backtab, Down, Down}, "Panel2", 0},
        {"Tab from a panel goes on to the next tab stop", {Backtab, Down, Tab}, "BitBtn1", 0},
        {"Up from option 1 to the question box", {Backtab, Up, Up, Up, Up}, "Panel2", 1},
        {"Esc does nothing on an option", {Backtab, Up, Up, Escape}, "RadioButton2", 2},
        {"Esc does nothing on a button", {Escape}, "BitBtn1", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EndProgram();  // every case from a fresh program, with the window as it first opens
        SetUp();
        for (const Key key : c.keys) Press(key);
        EXPECT_EQ(Focused(), std::string("Form1/") + c.focus);
        EXPECT_EQ(CheckedOption(Form1), c.checked);
        EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
        EXPECT_FALSE(toolkit::Application::Instance().Terminating());
        EXPECT_EQ(Score, 0);
    }
}

}  // namespace
}  // namespace behaviour
