// The end of the run and the windows beside it: the result window's tiers and pictures, the answers sheet,
// the About window.
#include "BehaviourTest.h"
#include "TestSeams.h"

#include "AnswerKey.h"
#include "Hands.h"
#include "SharedTexts.h"

namespace behaviour {
namespace {

// Answers every question by clicking the given options and Next.
void AnswerAll(const std::vector<int>& options) {
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        auto* form = static_cast<TForm1*>(FormOf(kQuestionOrder[i]));
        Click(options[i] == 1 ? form->RadioButton1 : options[i] == 2 ? form->RadioButton2 : form->RadioButton3);
        Click(form->BitBtn3);
    }
}

// Answers that score `score`: the first `score` items right, the rest wrong.
std::vector<int> AnswersScoring(int score) {
    std::vector<int> answers(kAnswerKey.begin(), kAnswerKey.end());
    for (int i = score; i < 12; ++i)
        answers[static_cast<std::size_t>(i)] = kAnswerKey[static_cast<std::size_t>(i)] % 3 + 1;
    return answers;
}

TEST_F(BehaviourTest, TheResultShowsTheTierOfTheFinalScoreWithItsPicture) {
    struct Case {
        int score;
        toolkit::StaticText* TForm15::* text;
        toolkit::Image* TForm15::* picture;
    };
    const std::vector<Case> cases = {{12, &TForm15::StaticText2, &TForm15::Image2},
                                     {11, &TForm15::StaticText3, &TForm15::Image3},
                                     {8, &TForm15::StaticText3, &TForm15::Image3},
                                     {7, &TForm15::StaticText4, &TForm15::Image4},
                                     {0, &TForm15::StaticText4, &TForm15::Image4}};
    const std::vector<toolkit::StaticText * TForm15::*> texts = {&TForm15::StaticText2, &TForm15::StaticText3,
                                                                 &TForm15::StaticText4};
    const std::vector<toolkit::Image * TForm15::*> pictures = {&TForm15::Image2, &TForm15::Image3, &TForm15::Image4};
    for (const Case& c : cases) {
        SCOPED_TRACE("score " + std::to_string(c.score));
        TearDown();  // one real run each
        SetUp();
        AnswerAll(AnswersScoring(c.score));
        ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form15});
        EXPECT_EQ(Score, c.score);
        EXPECT_EQ(ShownText(Form15->Label4), Worded(c.score));
        // What a screen reader is told of it: the score and the tier's text.
        EXPECT_EQ(Form15->AccessibleDescription(),
                  "Вы набрали: " + Worded(c.score) + ". " + ShownText(Form15->*c.text));
        for (auto text : texts) EXPECT_EQ(ShownIn(Form15->*text), text == c.text) << (Form15->*text)->Name();
        for (auto picture : pictures)
            EXPECT_EQ(ShownIn(Form15->*picture), picture == c.picture) << (Form15->*picture)->Name();
        for (const toolkit::Control* hidden : std::initializer_list<const toolkit::Control*>{
                 Form15->Label7, Form15->RadioButton1, Form15->RadioButton2, Form15->RadioButton3, Form15->StaticText1})
            EXPECT_FALSE(ShownIn(hidden)) << hidden->Name();
    }
    EXPECT_EQ(ShownText(Form15->StaticText3),
              "Поздравляем! Вы неплохо знаете Библию!  Но надо стремиться к лучшим результатам.");
}

TEST_F(BehaviourTest, TheResultWindowOpensTheSheetAndKeepsItsFocusRules) {
    AnswerAll(AnswersScoring(3));
    ASSERT_EQ(FormsOnScreen(), std::vector<const toolkit::Form*>{Form15});
    EXPECT_EQ(Focused(), "Form15/BitBtn1");
    Press(Key::Tab);
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Form15/BitBtn3");
    Press(Key::Enter);
    EXPECT_TRUE(OnScreen(Form16));
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form16);
    EXPECT_EQ(ActiveForm(), Form16);
    EXPECT_EQ(Focused(), "Form16/BitBtn1");  // the sheet's "ОК"
    Form15->Label4->SetText("");
    Press(Key::Enter);  // "ОК" hides the sheet; the result window is active again and writes its score
    EXPECT_FALSE(OnScreen(Form16));
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form15);
    EXPECT_EQ(ShownText(Form15->Label4), Worded(3));
    EXPECT_EQ(Focused(), "Form15/BitBtn3");
    Click(Form15->BitBtn3);
    Click(Form15->BitBtn3);  // already up: only brought to the front
    EXPECT_TRUE(OnScreen(Form16));
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form16);
}

TEST_F(BehaviourTest, TheSheetListsEveryItemAsTheSheetPrintsIt) {
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(Form16->Questions[i]->Name(), "StaticText" + std::to_string(i + 1));
        EXPECT_EQ(Form16->Answers[i]->Name(), "Label" + std::to_string(i + 2));
        EXPECT_EQ(ShownText(Form16->Questions[i]), quiz::Items()[i].sheetQuestion);
        EXPECT_EQ(ShownText(Form16->Answers[i]), quiz::Items()[i].answerLine);
    }
    EXPECT_EQ(PlaceOf(Form16->Questions[4]).x, 0);
    EXPECT_TRUE(ShownText(Form16->Questions[4]).starts_with("  5."));
    EXPECT_EQ(Form16->Questions[8]->Lines().size(), 2u);    // item 9 takes two lines in its 38-pixel box
    EXPECT_EQ(ShownText(Form16->BitBtn1), "\u041E\u041A");  // Cyrillic letters
}

// Every control of a window and where it stands in its parent.
void CollectPlaces(const toolkit::Component* component, std::vector<std::pair<std::string, toolkit::Rect>>* places) {
    if (const auto* control = dynamic_cast<const toolkit::Control*>(component);
        control != nullptr && control->Parent() != nullptr)
        places->emplace_back(PathOf(control), PlaceOf(control));
    for (const toolkit::Component* owned : component->Owned()) CollectPlaces(owned, places);
}

TEST_F(BehaviourTest, TheSheetScrollsWhenSmallerThanDesignedAndNothingMovesWhenLarger) {
    Form16->Show();
    Settle();
    std::vector<std::pair<std::string, toolkit::Rect>> designed, after;
    CollectPlaces(Form16, &designed);
    EXPECT_EQ(ScrollBarsOf(Form16), (ScrollBars{false, false})) << "at the design size";
    ResizeClient(Form16, {400, 300});
    EXPECT_EQ(ScrollBarsOf(Form16), (ScrollBars{true, true})) << "smaller";
    ResizeClient(Form16, {1200, 950});
    EXPECT_EQ(ScrollBarsOf(Form16), (ScrollBars{false, false})) << "larger";
    CollectPlaces(Form16, &after);
    EXPECT_EQ(after, designed);
}

// A bar shows only where the contents do not fit; one that shows takes room the other direction may then lack.
TEST_F(BehaviourTest, TheSheetShowsAScrollBarOnlyWhereItsContentsDoNotFit) {
    Form16->Show();
    Settle();
    const toolkit::Size contents = Form16->Definition().scrollExtent;
    const int room = 100;  // more than a bar is thick
    struct Case {
        const char* name;
        toolkit::Size client;
        ScrollBars bars;
    };
    const std::vector<Case> cases = {
        {"exactly the contents", contents, {false, false}},
        {"too low, with room beside", {contents.width + room, contents.height - room}, {false, true}},
        {"too narrow, with room below", {contents.width - room, contents.height + room}, {true, false}},
        {"too low, no room beside for the bar", {contents.width, contents.height - room}, {true, true}},
        {"too narrow, no room below for the bar", {contents.width - room, contents.height}, {true, true}},
    };
    for (const Case& c : cases) {
        ResizeClient(Form16, c.client);
        EXPECT_EQ(ScrollBarsOf(Form16), c.bars) << c.name;
    }
}

// With no screen reader the arrow keys move the focus between "ОК" and the panel, where Enter and Esc do nothing.
TEST_F(BehaviourTest, TheSheetsArrowsMoveBetweenOkAndThePanelWhereEnterAndEscDoNothing) {
    Form16->Show();
    Settle();
    Form16->BitBtn1->Focus();
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Form16/Panel1");
    Press(Key::Enter);
    Press(Key::Escape);
    EXPECT_TRUE(OnScreen(Form16));
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Form16/BitBtn1");
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Form16/Panel1");
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Form16/BitBtn1");
    EXPECT_FALSE(Form16->Panel1->CurrentItem().has_value());
}

// With a screen reader listening, the arrow keys read the sheet's list item by item with the focus on its panel,
// and move on to "ОК" past either end; entering from "ОК" backwards starts at the last item.
TEST_F(BehaviourTest, ForAScreenReaderTheSheetsArrowsStepThroughItsItemsThenMoveOnToOk) {
    toolkit::TestSeams::AssumeAssistiveTechnology(toolkit::Application::Instance(), true);
    Form16->Show();
    Settle();
    Form16->BitBtn1->Focus();
    for (std::size_t item = 0; item < Form16->Questions.size(); ++item) {
        Press(Key::Down);
        EXPECT_EQ(Focused(), "Form16/Panel1") << "item " << item;
        EXPECT_EQ(Form16->Panel1->CurrentItem(), item);
    }
    Press(Key::Enter);
    Press(Key::Escape);
    EXPECT_TRUE(OnScreen(Form16));
    Press(Key::Right);  // past the last item
    EXPECT_EQ(Focused(), "Form16/BitBtn1");
    Press(Key::Up);  // onto the last item
    EXPECT_EQ(Form16->Panel1->CurrentItem(), Form16->Questions.size() - 1);
    Press(Key::Left);
    EXPECT_EQ(Focused(), "Form16/Panel1");
    EXPECT_EQ(Form16->Panel1->CurrentItem(), Form16->Questions.size() - 2);
    Press(Key::Down);
    Press(Key::Down);  // past the last item again
    EXPECT_EQ(Focused(), "Form16/BitBtn1");
    Press(Key::Down);
    Press(Key::Up);  // back past the first
    EXPECT_EQ(Focused(), "Form16/BitBtn1");
}

TEST_F(BehaviourTest, AboutFocusesTheSiteButtonFirstAndTheLastControlLater) {
    Click(Form1->BitBtn2);
    EXPECT_EQ(Focused(), "AboutBox/BitBtn1");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "AboutBox/OKButton");
    Press(Key::Escape);  // does nothing
    EXPECT_TRUE(OnScreen(AboutBox));
    Press(Key::Enter);
    EXPECT_FALSE(OnScreen(AboutBox));
    Click(Form1->BitBtn2);
    EXPECT_EQ(Focused(), "AboutBox/OKButton");
    // With the focus on no button, Enter presses the default "OK".
    AboutBox->Panel1->Focus();
    Press(Key::Enter);
    EXPECT_FALSE(OnScreen(AboutBox));
    EXPECT_TRUE(OnScreen(Form1));
}

TEST_F(BehaviourTest, TheSiteButtonHandsTheAddressToTheDesktopOnceAndHidesAbout) {
    Click(Form1->BitBtn2);
    Press(Key::Enter);  // the first showing focuses the site button
    EXPECT_FALSE(OnScreen(AboutBox));
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string(shell::SiteAddress())});
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_FALSE(ModalBoxUp());
}

// A desktop that can start no handler for the address: the user is told nothing and About hides all the same.
TEST_F(BehaviourTest, WhereTheDesktopOpensNothingAboutHidesAllTheSame) {
    toolkit::ReplaceWebOpener([](const std::string& address) {
        Opened().push_back(address);
        return false;
    });
    Click(Form1->BitBtn2);
    BoxWatch boxes(Key::Enter);
    Click(AboutBox->BitBtn1);
    EXPECT_EQ(Opened(), std::vector<std::string>{std::string(shell::SiteAddress())});
    EXPECT_TRUE(boxes.Seen().empty()) << boxes.Seen().front().caption << ": " << boxes.Seen().front().text;
    EXPECT_FALSE(OnScreen(AboutBox));
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_EQ(ActiveForm(), Form1);
}

TEST_F(BehaviourTest, AboutIsCentredOnTheScreenAndTheQuestionStaysUsable) {
    Click(Form1->BitBtn2);
    const toolkit::Rect screen = PrimaryScreen(), frame = FrameOf(AboutBox);
    // Centres compared doubled, to the pixel either way: a frame of an odd width has no whole centre.
    EXPECT_LE(std::abs((frame.x + frame.Right()) - (screen.x + screen.Right())), 4)
        << testing::PrintToString(frame) << " on " << testing::PrintToString(screen);
    EXPECT_LE(std::abs((frame.y + frame.Bottom()) - (screen.y + screen.Bottom())), 4)
        << testing::PrintToString(frame) << " on " << testing::PrintToString(screen);
    ActivateByHand(Form1);  // About stands over the question: the user brings the question to the front
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    EXPECT_TRUE(OnScreen(AboutBox));
    EXPECT_TRUE(OnScreen(Form3));
    EXPECT_EQ(Score, 1);
}

TEST_F(BehaviourTest, AboutStatesItsTermsAndKeepsItsBlankTexts) {
    EXPECT_EQ(ShownText(AboutBox->ProductName), "Тавирон. Мирелан. ");
    const std::string terms = ShownText(AboutBox->StaticText1);
    EXPECT_NE(terms.find("\"как есть\""), std::string::npos) << terms;
    EXPECT_NE(terms.find("\"as is\""), std::string::npos) << terms;
    EXPECT_EQ(PlaceOf(AboutBox->StaticText1).Extent(), (toolkit::Size{233, 33}));
    EXPECT_EQ(AboutBox->StaticText1->Lines().size(), 2u);
    EXPECT_EQ(ShownText(AboutBox->StaticText2), " ");
    EXPECT_EQ(ShownText(AboutBox->StaticText3), "         ");
}

}  // namespace
}  // namespace behaviour
