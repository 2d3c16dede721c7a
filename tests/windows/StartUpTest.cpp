// Start-up as the user meets it: Form1 comes first, the other windows follow it in their fixed order, and
// input that comes before they all exist finds its window all the same.
#include "Application.h"
#include "QtAccess.h"
#include "QtPrinting.h"
#include "QuizEngine.h"
#include "Unit1.h"
#include "Unit14.h"
#include "Unit2.h"
#include "Unit3.h"
#include "WindowSet.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <functional>
#include <vector>

namespace {

using Names = std::vector<QString>;

Names NamesOf(const std::vector<toolkit::Form*>& forms, bool onlyVisible) {
    Names names;
    for (toolkit::Form* form : forms)
        if (!onlyVisible || Widget(form)->isVisible()) names.push_back(Widget(form)->objectName());
    return names;
}
Names Created() { return NamesOf(toolkit::Application::Instance().Forms(), false); }
Names OnScreen() { return NamesOf(toolkit::Application::Instance().Forms(), true); }

Names InCreationOrder() {
    Names names;
    for (quiz::WindowId window : quiz::AllWindows) names.push_back(QString::fromLatin1(quiz::NameOf(window).data()));
    return names;
}

void Click(const toolkit::Control* control) { QTest::mouseClick(Widget(control), Qt::LeftButton); }

struct EarlyInput {
    const char* what;
    std::function<void()> act;  // on Form1, shown but not yet painted
    Names createdBy;            // the windows that exist once it has been handled
    Names onScreen;             // which of them are on screen, then and after the others are created
    bool ends = false;          // the program ends: nothing more is created
};

std::ostream& operator<<(std::ostream& out, const EarlyInput& input) { return out << input.what; }

class EarlyInputTest : public ::testing::TestWithParam<EarlyInput> {
protected:
    void SetUp() override {
        ASSERT_EQ(Form1, nullptr) << "every case starts with no windows (the test entry discards them)";
        Score = 0;
        Progress = quiz::RunState();
        windows::CreateWindowSet();
        Form1->Show();  // the loop's start; no event has been handled yet, so no frame is on screen
    }
};

}  // namespace

TEST_P(EarlyInputTest, FindsItsWindowAndKeepsTheCreationOrder) {
    const EarlyInput& input = GetParam();
    ASSERT_EQ(Created(), Names{"Form1"}) << "only the main window comes before its first frame";
    input.act();
    EXPECT_EQ(Created(), input.createdBy);
    EXPECT_EQ(OnScreen(), input.onScreen);
    if (input.ends) {
        EXPECT_TRUE(toolkit::Application::Instance().Terminating());
        return;
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return Created().size() == quiz::AllWindows.size(); }));
    EXPECT_EQ(Created(), InCreationOrder());
    const auto& forms = toolkit::Application::Instance().Forms();
    for (std::size_t i = 0; i < forms.size(); ++i)
        EXPECT_EQ(forms[i], FormOf(quiz::AllWindows[i])) << quiz::NameOf(quiz::AllWindows[i]);
    EXPECT_EQ(toolkit::Application::Instance().MainForm(), Form1);
    EXPECT_EQ(OnScreen(), input.onScreen) << "creating the others shows none of them";
}

INSTANTIATE_TEST_SUITE_P(
    BeforeTheOtherWindowsExist, EarlyInputTest,
    ::testing::Values(EarlyInput{"About", [] { Click(Form1->BitBtn2); }, {"Form1", "AboutBox"}, {"Form1", "AboutBox"}},
                      EarlyInput{"a choice and Next",
                                 [] {
                                     Click(Form1->RadioButton2);
                                     Click(Form1->BitBtn3);
                                     EXPECT_EQ(Widget(Form3->Label7)->text().toStdString(),
                                               quiz::QuizFlow::ScoreText(1));  // the successor became current
                                 },
                                 {"Form1", "AboutBox", "Form3"},
                                 {"Form3"}},
                      EarlyInput{"About, its OK, then a choice and Next at once",
                                 [] {
                                     Click(Form1->BitBtn2);
                                     Click(AboutBox->OKButton);
                                     Click(Form1->RadioButton1);
                                     Click(Form1->BitBtn3);
                                     EXPECT_EQ(Score, 0);
                                 },
                                 {"Form1", "AboutBox", "Form3"},
                                 {"Form3"}},
                      EarlyInput{"Exit", [] { Click(Form1->BitBtn1); }, {"Form1"}, {}, true}),
    [](const ::testing::TestParamInfo<EarlyInput>& param) { return "Case" + std::to_string(param.index); });
