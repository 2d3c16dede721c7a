// The question windows as a user meets them: a whole run and its score, the notice, the error box, Enter and
// Space, Exit, About over a question, and what each window shows of its item.
#include "BehaviourTest.h"

#include "AnswerKey.h"
#include "SharedTexts.h"
#include "TestSeams.h"
#include "Unit4.h"

#include <stdexcept>

namespace behaviour {
namespace {

using quiz::WindowId;

TEST_F(BehaviourTest, AWholeRunShowsTheRunningScoreAndTheNextWindow) {
    const std::vector<int> answers = {2, 1, 3, 1, 2, 3, 1, 3, 2, 1, 3, 1};  // items 2, 5 and 9 wrong
    int right = 0;
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        TForm1* form = Question(kQuestionOrder[i]);
        ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{form});
        EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), form);
        EXPECT_EQ(ActiveForm(), form);
        EXPECT_EQ(ShownText(form->Label7), Worded(right));
        EXPECT_EQ(Score, right);
        EXPECT_EQ(CheckedOption(form), 0) << "an option is checked on arrival";
        EXPECT_EQ(Focused(), PathOf(form->BitBtn1)) << "a question window opens on Exit";
        Click(Option(form, answers[i]));
        EXPECT_EQ(CheckedOption(form), answers[i]);
        Click(form->BitBtn3);
        if (answers[i] == kAnswerKey[i]) ++right;
    }
    EXPECT_EQ(right, 9);
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form15});
    EXPECT_EQ(ShownText(Form15->Label4), Worded(9));
    EXPECT_FALSE(toolkit::Application::Instance().Terminating());
}

// Esc and Enter both take the notice down; it says the same each time and leaves the window as it was.
TEST_F(BehaviourTest, NextWithoutAChoiceShowsTheNoticeCentredAndChangesNothing) {
    Form1->Label7->SetText("untouched");  // the window's activation would write the score over it
    Press(Key::Backtab);                  // "Дальше"
    for (const Key answer : {Key::Escape, Key::Enter, Key::Space}) {
        BoxWatch boxes(answer);
        Press(Key::Enter);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& notice = boxes.Seen().front();
        EXPECT_EQ(notice.caption, kNoticeCaption);
        EXPECT_EQ(notice.text, kNoticeText);
        EXPECT_FALSE(notice.stayed) << "its key did not take it down";
        EXPECT_LE(std::abs(notice.centreOffset.x) + std::abs(notice.centreOffset.y), 4)
            << "off the primary screen's centre by " << notice.centreOffset.x << ", " << notice.centreOffset.y;
        EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
        EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
        EXPECT_EQ(Focused(), "Form1/BitBtn3") << "the focus back on Next";
        EXPECT_EQ(ShownText(Form1->Label7), "untouched");
        EXPECT_EQ(Score, 0);
    }
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form3});
    EXPECT_EQ(ShownText(Form3->Label7), Worded(1));
}

// A button whose handler fails: a box with the program's name tells, in Russian, what happened and what to do,
// the failure itself below; the program goes on. A failure of a handler bound to be dropped (as Next's is)
// shows nothing and is told to whoever watches the dropped failures.
TEST_F(BehaviourTest, AFailingHandlerShowsTheErrorBoxOrIsDroppedAsBound) {
    const struct {
        std::function<void()> handler;
        std::string detail;  // "": none the user could read
    } failures[] = {
        {[] { throw std::out_of_range("no such window"); }, "no such window"},
        {[] { throw std::invalid_argument("a final score lies between 0 and 12"); },
         "a final score lies between 0 and 12"},
        {[] { throw 42; }, ""},
    };
    std::string explanation;
    for (const auto& failure : failures) {
        Form1->BitBtn2->OnClick(failure.handler, toolkit::OnFailure::Report);
        BoxWatch boxes(Key::Enter);
        Click(Form1->BitBtn2);
        ASSERT_EQ(boxes.Seen().size(), 1u);
        const SeenBox& box = boxes.Seen().front();
        EXPECT_EQ(box.caption, shell::ApplicationTitle);
        EXPECT_FALSE(box.stayed);
        const std::size_t end = box.text.find_first_of("\r\n");
        ASSERT_NE(end, std::string::npos) << box.text;
        const std::string first = box.text.substr(0, end);
        if (explanation.empty()) explanation = first;
        EXPECT_EQ(first, explanation) << "one explanation whatever failed";
        EXPECT_GT(first.size(), 80u) << "a sentence, not a word: " << first;
        EXPECT_EQ(first.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"), std::string::npos)
            << first;
        if (!failure.detail.empty()) {
            EXPECT_TRUE(box.text.ends_with(": " + failure.detail)) << box.text;
        }
        EXPECT_EQ(box.text.find("Unknown"), std::string::npos) << box.text;
        EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
    }
    std::vector<std::string> dropped;
    const auto watcher = toolkit::TestSeams::WatchDroppedFailures(
        toolkit::Application::Instance(), [&](const std::string& detail) { dropped.push_back(detail); });
    Form1->BitBtn3->OnClick([] { throw std::runtime_error("a stale press"); }, toolkit::OnFailure::Drop);
    BoxWatch boxes(Key::Enter);
    Click(Form1->BitBtn3);
    toolkit::TestSeams::WatchDroppedFailures(toolkit::Application::Instance(), watcher);
    EXPECT_TRUE(boxes.Seen().empty()) << "a dropped failure shows nothing";
    EXPECT_EQ(dropped, std::vector<std::string>{"a stale press"});
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
    EXPECT_FALSE(toolkit::Application::Instance().Terminating());
}

// An option the program unchecks shows unchecked and counts as no choice: Next brings up the notice; the
// options stay one group, a click on another checks that one alone.
TEST_F(BehaviourTest, AnOptionUncheckedByTheProgramIsNoChoice) {
    for (int option = 1; option <= 3; ++option) {
        SCOPED_TRACE("option " + std::to_string(option));
        Click(Option(Form1, option));
        ASSERT_EQ(CheckedOption(Form1), option);
        Option(Form1, option)->SetChecked(false);
        Settle();
        EXPECT_FALSE(Checked(Option(Form1, option)));
        EXPECT_FALSE(Option(Form1, option)->Checked());
        EXPECT_EQ(CheckedOption(Form1), 0);
        BoxWatch notices(Key::Enter);
        Click(Form1->BitBtn3);
        EXPECT_EQ(notices.Seen().size(), 1u);
        EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form1});
    }
    Click(Form1->RadioButton1);
    Click(Form1->RadioButton3);
    EXPECT_EQ(CheckedOption(Form1), 3);
    EXPECT_FALSE(Checked(Form1->RadioButton1));
}

// Nexts queued before the loop gets to the first of them: the first leaves the window, the rest belong to a
// window that has left and count nothing, and no notice comes up for them.
TEST_F(BehaviourTest, NextsQueuedTogetherScoreTheQuestionOnce) {
    const std::vector<int> presses = {2, 5, 2, 3, 2, 2, 10, 2, 2, 4, 2, 2};
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        TForm1* form = Question(kQuestionOrder[i]);
        ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{form});
        EXPECT_EQ(ShownText(form->Label7), Worded(static_cast<int>(i)));
        Click(Option(form, kAnswerKey[i]));
        form->BitBtn3->Focus();
        BoxWatch boxes(Key::Enter);
        if (i % 2 == 0) {
            ClickQueued(form->BitBtn3, presses[i]);
        } else {
            PressQueued(Key::Enter, presses[i]);
        }
        EXPECT_EQ(Score, static_cast<int>(i) + 1);
        EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen().front().caption << ": " << boxes.Seen().front().text;
    }
    EXPECT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form15});
    EXPECT_EQ(ShownText(Form15->Label4), Worded(12));
    EXPECT_TRUE(ShownIn(Form15->Image2));
}

// What a screen reader is told as a question window becomes current: its number, its question without its
// own number, and the score it shows; Form1 at the start, Form3 after a right answer, Form4 after a wrong one.
// Each option is told its place among the three.
TEST_F(BehaviourTest, EachQuestionWindowIsAnnouncedWithItsNumberQuestionAndScore) {
    for (int option = 1; option <= 3; ++option)
        EXPECT_EQ(Option(Form1, option)->AccessibleDescription(), std::to_string(option) + " из 3");
    EXPECT_EQ(Form1->AccessibleDescription(), "Вопрос 1 из 12. Кто упрекал Господа за Его милосердие? 0 баллов");
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    EXPECT_EQ(Form3->AccessibleDescription(),
              "Вопрос 2 из 12. Кто тотчас же после смерти своей любимой жены надел праздничные одежды? 1 балл");
    Click(Form3->RadioButton1);
    Click(Form3->BitBtn3);
    EXPECT_EQ(Question(WindowId::Form4)->AccessibleDescription(),
              "Вопрос 3 из 12. Какое непохвальное сходство мы находим между Иовом и Иеремией? 1 балл");
}

TEST_F(BehaviourTest, EnterAndSpacePressTheFocusedButton) {
    Press(Key::Backtab);  // "Дальше"
    Press(Key::Up);       // option 3, checked
    Press(Key::Down);     // "Дальше"
    Press(Key::Enter);
    ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form3});
    EXPECT_EQ(Focused(), "Form3/BitBtn1");  // a new window opens on Exit
    EXPECT_EQ(Score, 0);
    Press(Key::Space);  // Exit
    EXPECT_TRUE(toolkit::Application::Instance().Terminating());
}

TEST_F(BehaviourTest, ExitOnAnyQuestionWindowEndsTheProgram) {
    Click(Form1->RadioButton1);
    Click(Form1->BitBtn3);
    Click(Form3->RadioButton1);
    Click(Form3->BitBtn3);
    ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{FormOf(WindowId::Form4)});
    Click(Question(WindowId::Form4)->BitBtn1);
    EXPECT_TRUE(toolkit::Application::Instance().Terminating());
}

TEST_F(BehaviourTest, AboutKeepsTheQuestionWindowAndItsChoice) {
    Click(Form1->RadioButton3);
    Click(Form1->BitBtn2);
    EXPECT_TRUE(OnScreen(AboutBox));
    EXPECT_TRUE(OnScreen(Form1));
    EXPECT_EQ(ActiveForm(), AboutBox);
    Click(AboutBox->OKButton);
    EXPECT_FALSE(OnScreen(AboutBox));
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_EQ(ActiveForm(), Form1);
    EXPECT_TRUE(Checked(Form1->RadioButton3));
    EXPECT_EQ(ShownText(Form1->Label7), Worded(0));
    EXPECT_EQ(Focused(), "Form1/BitBtn2");  // back where it was
}

TEST_F(BehaviourTest, EachQuestionWindowShowsItsItemInItsOwnBox) {
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        SCOPED_TRACE("question " + std::to_string(i + 1));
        TForm1* form = Question(kQuestionOrder[i]);
        const quiz::QuizItem& item = quiz::Items()[i];
        const toolkit::StaticText* box = i == 1 || i == 2 ? static_cast<TForm3*>(form)->StaticText2 : form->StaticText1;
        EXPECT_EQ(ShownText(box), item.question);
        EXPECT_TRUE(ShownIn(box));
        for (int option = 1; option <= 3; ++option)
            EXPECT_EQ(ShownText(Option(form, option)), item.options[static_cast<std::size_t>(option - 1)]);
    }
    // Question 2 and 3 leave nothing of the blanked first static text.
    for (TForm1* form : {static_cast<TForm1*>(Form3), Question(WindowId::Form4)}) {
        EXPECT_EQ(ShownText(form->StaticText1), "");
        EXPECT_EQ(PlaceOf(form->StaticText1).Extent(), (toolkit::Size{4, 4}));
    }
    EXPECT_EQ(PlaceOf(Question(WindowId::Form8)->Panel2).width, 409);
    EXPECT_EQ(PlaceOf(Question(WindowId::Form5)->Panel2).width, 401);
    // Question 11's box runs 8 pixels below its panel, which cuts it off.
    TForm1* form12 = Question(WindowId::Form12);
    EXPECT_EQ(PlaceOf(form12->StaticText1).Bottom() - PlaceOf(form12->Panel2).height, 8);
}

// The controls with a place and size of the design's own, within their parents.
TEST_F(BehaviourTest, Form1sControlsStandWhereTheDesignPutsThem) {
    const struct {
        const toolkit::Control* control;
        toolkit::Rect design;
    } places[] = {
        {Form1->Panel1, {24, 0, 209, 505}},         {Form1->Image1, {16, 8, 177, 153}},
        {Form1->BitBtn1, {128, 456, 75, 25}},       {Form1->BitBtn2, {8, 456, 105, 25}},
        {Form1->Label7, {384, 120, 137, 19}},       {Form1->RadioButton1, {248, 184, 377, 17}},
        {Form1->RadioButton2, {248, 280, 385, 17}}, {Form1->RadioButton3, {248, 376, 393, 17}},
        {Form1->BitBtn3, {536, 456, 89, 25}},
    };
    for (const auto& [control, design] : places) EXPECT_EQ(PlaceOf(control), design) << control->Name();
}

}  // namespace
}  // namespace behaviour
