// Which window has the user's keyboard and clicks: after Next with About left open behind, while a notice
// is up, on a double click that opens the next question; and one colour scheme for every window.
#include "BehaviourTest.h"

#include "AnswerKey.h"
#include "Hands.h"

#include <string>
#include <utility>
#include <vector>

namespace behaviour {
namespace {

// About opened from the question and left open behind it: Next makes the next question the active window,
// and the keys the user types next act on it (Shift+Tab to "Дальше", Enter: the notice), not on About.
TEST_F(BehaviourTest, AfterNextTheNewQuestionHasTheKeyboardWithAboutLeftBehind) {
    Click(Form1->BitBtn2);
    ASSERT_TRUE(OnScreen(AboutBox));
    ActivateByHand(Form1);
    ASSERT_EQ(ActiveForm(), Form1);
    Click(Option(Form1, kAnswerKey[0]));
    Click(Form1->BitBtn3);
    TForm1* second = Question(kQuestionOrder[1]);
    EXPECT_EQ(ActiveForm(), second);
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), second);
    BoxWatch notices(Key::Enter);
    Press(Key::Backtab);
    EXPECT_EQ(Focused(), PathOf(second->BitBtn3));
    Press(Key::Enter);
    ASSERT_EQ(notices.Seen().size(), 1u) << "Enter did not act on the new question";
    EXPECT_TRUE(OnScreen(AboutBox)) << "the keys went to About";
    EXPECT_TRUE(OnScreen(second));
}

// No window of the program takes a click while the notice is up: About's OK, in plain view beside the
// question, does nothing then, and closes About once the notice is gone.
TEST_F(BehaviourTest, WhileTheNoticeIsUpNoWindowTakesAClick) {
    Click(Form1->BitBtn2);
    ASSERT_TRUE(OnScreen(AboutBox));
    DragTo(AboutBox, {0, 0});  // clear of the question, centred on a screen wider than both
    ActivateByHand(Form1);
    bool aboutStayed = false;
    WhileTheNextBoxIsUp(
        [&] {
            ClickByHand(AboutBox->OKButton);
            aboutStayed = OnScreen(AboutBox);
        },
        [] { ClickByHand(Form1->BitBtn3); });  // Next with nothing picked
    EXPECT_TRUE(aboutStayed) << "About took a click under the notice";
    EXPECT_TRUE(OnScreen(AboutBox));
    EXPECT_EQ(ActiveForm(), Form1) << "the question has the keyboard back";
    ClickByHand(AboutBox->OKButton);
    EXPECT_FALSE(OnScreen(AboutBox)) << "About takes clicks again";
    EXPECT_TRUE(OnScreen(Form1));
}

// Clicks on Next queued together with nothing picked: the first brings up the notice, the rest were given
// to the window now under it and press nothing there; the one notice closes on whichever key answers it.
TEST_F(BehaviourTest, ClicksQueuedBehindTheNoticeBringNoSecondNotice) {
    const std::pair<Key, const char*> answers[] = {{Key::Space, "Space"}, {Key::Enter, "Enter"}, {Key::Escape, "Esc"}};
    for (const auto& [answer, name] : answers) {
        SCOPED_TRACE(std::string("answered with ") + name);
        BoxWatch notices(answer);
        ClickQueued(Form1->BitBtn3, 7);
        ASSERT_EQ(notices.Seen().size(), 1u);
        EXPECT_FALSE(notices.Seen().front().stayed) << "the notice did not close on its key";
        EXPECT_FALSE(ModalBoxUp());
        EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
        EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    }
}

// A double click on Next acts as one click: the second half reaches the next question's Next, in the same
// place, and is dropped there; the answer counts once, and a later click of the user's own is taken.
TEST_F(BehaviourTest, ADoubleClickOnNextActsAsOneClick) {
    Click(Option(Form1, kAnswerKey[0]));
    BoxWatch notices(Key::Enter);
    ClickByHand(Form1->BitBtn3, 2);
    TForm1* second = Question(kQuestionOrder[1]);
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{second});
    EXPECT_TRUE(notices.Seen().empty()) << "the second half pressed the new question's Next";
    EXPECT_EQ(ShownText(second->Label7), Worded(1));
    EXPECT_EQ(Score, 1);
    ClickByHand(second->BitBtn3);  // the user's own Next, nothing picked
    EXPECT_EQ(notices.Seen().size(), 1u) << "the user's own click after it was not taken";
}

// The program decides once between the design's light colours and the desktop's: the same colour of the
// definitions shows the same on every window (Form1's panel and About's form are both the active caption's).
TEST_F(BehaviourTest, EveryWindowShowsTheSameColourScheme) {
    Click(Form1->BitBtn2);
    ASSERT_TRUE(OnScreen(AboutBox));
    const toolkit::Rgb panel = ShownColourAt(Form1->Panel1, {6, 250});
    const toolkit::Rgb about = ShownColourAt(AboutBox, {4, 515});  // below OK, beside the panel's bevel
    EXPECT_EQ(panel, about);
    EXPECT_EQ(Form1->ClassicColours(), AboutBox->ClassicColours());
}

}  // namespace
}  // namespace behaviour
