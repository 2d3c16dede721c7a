// The question windows as a user meets them: start-up, a whole run, the notice, the keyboard, the layout.
#include "WindowsFixture.h"

#include "QueuedInput.h"
#include "QuizEngine.h"
#include "SharedTexts.h"

#include "Unit4.h"

#include <cxxabi.h>
#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdlib>
#include <typeinfo>

using quiz::WindowId;

namespace {

// The class of a form as its module declares it.
QString ClassName(const toolkit::Form& form) {
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, &status);
    const QString demangled = QString::fromLatin1(status == 0 ? name : typeid(form).name());
    std::free(name);
    return demangled;
}

}  // namespace

TEST_F(WindowsTest, StartUpCreatesFifteenWindowsInOrderWithOnlyForm1OnScreen) {
    const std::vector<std::pair<QString, QString>> expected = {
        {"Form1", "TForm1"},   {"AboutBox", "TAboutBox"}, {"Form3", "TForm3"},   {"Form4", "TForm4"},
        {"Form5", "TForm5"},   {"Form6", "TForm6"},       {"Form7", "TForm7"},   {"Form8", "TForm8"},
        {"Form9", "TForm9"},   {"Form10", "TForm10"},     {"Form11", "TForm11"}, {"Form12", "TForm12"},
        {"Form13", "TForm13"}, {"Form15", "TForm15"},     {"Form16", "TForm16"}};
    const auto& forms = toolkit::Application::Instance().Forms();
    ASSERT_EQ(forms.size(), expected.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        EXPECT_EQ(Widget(forms[i])->objectName(), expected[i].first);
        EXPECT_EQ(ClassName(*forms[i]), expected[i].second);
        EXPECT_EQ(forms[i], FormOf(quiz::AllWindows[i]));
    }
    EXPECT_EQ(toolkit::Application::Instance().MainForm(), Form1);
    EXPECT_NE(dynamic_cast<TForm3*>(FormOf(WindowId::Form4)), nullptr);
    EXPECT_NE(dynamic_cast<TForm1*>(FormOf(WindowId::Form15)), nullptr);
    EXPECT_EQ(dynamic_cast<TForm1*>(FormOf(WindowId::Form16)), nullptr);
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form1});
}

TEST_F(WindowsTest, CaptionsAreExactByteForByte) {
    const auto caption = [](int before, int between, int after) {
        return QString(before, u' ') + QStringLiteral("Тавирон. Мирелан.") + QString(between, u' ') +
               toolkit::qt::ToQt(shell::SiteAddress()) + QString(after, u' ');  // as configured (SITE_ADDRESS)
    };
    const std::vector<std::pair<WindowId, QString>> expected = {{WindowId::Form1, caption(4, 3, 3)},
                                                                {WindowId::Form3, caption(4, 3, 0)},
                                                                {WindowId::Form4, caption(4, 3, 2)},
                                                                {WindowId::Form5, caption(4, 3, 2)},
                                                                {WindowId::Form6, caption(4, 3, 1)},
                                                                {WindowId::Form7, caption(4, 3, 2)},
                                                                {WindowId::Form8, caption(4, 3, 2)},
                                                                {WindowId::Form9, caption(5, 3, 2)},
                                                                {WindowId::Form10, caption(5, 2, 2)},
                                                                {WindowId::Form11, caption(3, 2, 2)},
                                                                {WindowId::Form12, caption(5, 3, 1)},
                                                                {WindowId::Form13, caption(5, 3, 1)},
                                                                {WindowId::Form15, caption(4, 3, 2)},
                                                                {WindowId::Form16, caption(4, 3, 2)},
                                                                {WindowId::AboutBox, QStringLiteral("О программе")}};
    for (const auto& [window, text] : expected)
        EXPECT_EQ(Widget(FormOf(window))->windowTitle().toUtf8(), text.toUtf8()) << quiz::NameOf(window);
}

TEST_F(WindowsTest, AWholeRunShowsTheRunningScoreAndTheNextWindow) {
    const std::vector<int> answers = {2, 1, 3, 1, 2, 3, 1, 3, 2, 1, 3, 1};  // items 2, 5 and 9 wrong
    int right = 0;
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        TForm1* form = Question(kQuestionOrder[i]);
        ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{form}) << "question " << i + 1;
        EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), form);
        EXPECT_EQ(Widget(form->Label7)->text(), Worded(right)) << "question " << i + 1;
        EXPECT_EQ(Score, right);
        EXPECT_FALSE(Widget(form->RadioButton1)->isChecked() || Widget(form->RadioButton2)->isChecked() ||
                     Widget(form->RadioButton3)->isChecked());
        Click(Option(form, answers[i]));
        Click(form->BitBtn3);
        if (answers[i] == kAnswerKey[i]) ++right;
    }
    EXPECT_EQ(right, 9);
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form15});
    EXPECT_EQ(Widget(Form15->Label4)->text(), Worded(9));
    EXPECT_FALSE(toolkit::Application::Instance().Terminating());
}

TEST_F(WindowsTest, NextWithoutAChoiceShowsTheNoticeAndChangesNothing) {
    Widget(Form1->Label7)->SetText(QStringLiteral("untouched"));  // FormActivate would write the score over it
    Press(Qt::Key_Tab, Qt::ShiftModifier);                        // "Дальше"
    for (int attempt = 0; attempt < 2; ++attempt) {
        testing_support::SeenBox seen;
        testing_support::AnswerNextModal(attempt == 0 ? Qt::Key_Escape : Qt::Key_Return, &seen);
        Press(Qt::Key_Return);
        EXPECT_TRUE(seen.seen);
        EXPECT_EQ(seen.caption, QStringLiteral("Information"));
        EXPECT_EQ(seen.text, QStringLiteral("Сделай выбор!"));
        EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form1});
        EXPECT_EQ(Focused(), QStringLiteral("BitBtn3"));
        EXPECT_EQ(Widget(Form1->Label7)->text(), QStringLiteral("untouched"));
        EXPECT_EQ(Score, 0);
    }
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form3});
    EXPECT_EQ(Widget(Form3->Label7)->text(), Worded(1));
}

// Nexts queued before the loop gets to the first of them, as a bouncing button or a stalled machine
// queues them: the first leaves the window, the rest belong to a window that has left and count nothing.
TEST_F(WindowsTest, NextsQueuedTogetherScoreTheQuestionOnce) {
    const std::vector<int> presses = {2, 5, 2, 3, 2, 2, 10, 2, 2, 4, 2, 2};
    std::vector<testing_support::SeenBox> boxes(kQuestionOrder.size());  // a notice or an error box would be a fault
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        TForm1* form = Question(kQuestionOrder[i]);
        ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{form}) << "question " << i + 1;
        EXPECT_EQ(Widget(form->Label7)->text(), Worded(static_cast<int>(i))) << "question " << i + 1;
        Click(Option(form, kAnswerKey[i]));
        Widget(form->BitBtn3)->setFocus();
        for (int press = 0; press < presses[i]; ++press) {
            if (i % 2 == 0) {
                testing_support::PostClick(Widget(form->BitBtn3));
            } else {
                testing_support::PostKey(Widget(form->BitBtn3), Qt::Key_Return);
            }
        }
        testing_support::AnswerNextModal(Qt::Key_Return, &boxes[i]);
        QApplication::processEvents();
        EXPECT_EQ(Score, static_cast<int>(i) + 1) << "question " << i + 1;
        EXPECT_FALSE(boxes[i].seen) << "question " << i + 1 << ": " << boxes[i].caption.toStdString() << ": "
                                    << boxes[i].text.toStdString();
    }
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form15});
    EXPECT_EQ(Widget(Form15->Label4)->text(), Worded(12));
    EXPECT_TRUE(Widget(Form15->Image2)->isVisibleTo(Widget(Form15)));
}

// However it is reached, a window the run has left adds nothing: here its button is pressed directly.
TEST_F(WindowsTest, ALeftWindowsNextCountsNothing) {
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{Form3});
    Widget(Form1->BitBtn3)->click();
    Widget(Form1->BitBtn3)->click();
    QApplication::processEvents();
    EXPECT_EQ(Score, 1);
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form3});
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form3);
    // Nor does a window the run has not reached: its Next shows no notice and changes nothing.
    testing_support::SeenBox notice;
    testing_support::AnswerNextModal(Qt::Key_Return, &notice);
    Widget(Question(WindowId::Form5)->BitBtn3)->click();
    QApplication::processEvents();
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{Form3});
    EXPECT_FALSE(notice.seen);
    Click(Form3->RadioButton2);
    Click(Form3->BitBtn3);
    EXPECT_EQ(Score, 2);
    EXPECT_EQ(Visible(), std::vector<toolkit::Form*>{FormOf(WindowId::Form4)});
}

TEST_F(WindowsTest, TheNoticeIsTheStandardInformationBox) {
    QMessageBox* box = nullptr;
    testing_support::WhenUp(testing_support::Up::ModalBox, [&](QWidget* up) {
        box = qobject_cast<QMessageBox*>(up);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        ASSERT_EQ(box->buttons().size(), 1);
        EXPECT_EQ(box->buttons().front()->text(), QStringLiteral("OK"));
        EXPECT_EQ(box->defaultButton(), box->buttons().front());
        EXPECT_EQ(box->escapeButton(), box->buttons().front());
        EXPECT_EQ(box->windowModality(), Qt::ApplicationModal);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Within the few pixels of the emulated frame, which this platform counts inconsistently.
        EXPECT_LE((box->frameGeometry().center() - screen.center()).manhattanLength(), 4);
        box->buttons().front()->click();
    });
    Click(Form1->BitBtn3);
    EXPECT_NE(box, nullptr);
}

TEST_F(WindowsTest, ExitOnAnyQuestionWindowEndsTheProgram) {
    Click(Form1->RadioButton1);
    Click(Form1->BitBtn3);
    Click(Form3->RadioButton1);
    Click(Form3->BitBtn3);
    ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{Form4});
    Click(Form4->BitBtn1);
    EXPECT_TRUE(toolkit::Application::Instance().Terminating());
}

TEST_F(WindowsTest, AboutKeepsTheQuestionWindowAndItsChoice) {
    Click(Form1->RadioButton3);
    Click(Form1->BitBtn2);
    EXPECT_TRUE(Widget(AboutBox)->isVisible());
    EXPECT_TRUE(Widget(Form1)->isVisible());
    Click(AboutBox->OKButton);
    EXPECT_FALSE(Widget(AboutBox)->isVisible());
    EXPECT_EQ(toolkit::Application::Instance().CurrentForm(), Form1);
    EXPECT_TRUE(Widget(Form1->RadioButton3)->isChecked());
    EXPECT_EQ(Widget(Form1->Label7)->text(), Worded(0));
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn2"));  // back where it was
}

// Key sequences from a freshly shown question window, and where the focus and the check end up.
TEST_F(WindowsTest, KeyboardFollowsTheDesignedRules) {
    struct Case {
        const char* name;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* focus;
        int checked;  // 0: none
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const std::vector<Case> cases = {
        {"opens on Exit", {}, "BitBtn1", 0},
        {"Tab skips unchecked options", {{Qt::Key_Tab, none}, {Qt::Key_Tab, none}}, "BitBtn3", 0},
        {"Tab wraps", {{Qt::Key_Tab, none}, {Qt::Key_Tab, none}, {Qt::Key_Tab, none}}, "BitBtn1", 0},
        {"Shift+Tab goes back", {{Qt::Key_Tab, Qt::ShiftModifier}}, "BitBtn3", 0},
        {"arrows stay among Panel1's buttons", {{Qt::Key_Right, none}}, "BitBtn2", 0},
        {"arrows wrap among Panel1's buttons", {{Qt::Key_Down, none}, {Qt::Key_Down, none}}, "BitBtn1", 0},
        {"Up on Next checks option 3", {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Up, none}}, "RadioButton3", 3},
        {"Up twice checks option 2",
         {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Up, none}, {Qt::Key_Up, none}},
         "RadioButton2",
         2},
        {"the checked option is a tab stop",
         {{Qt::Key_Tab, Qt::ShiftModifier},
          {Qt::Key_Up, none},
          {Qt::Key_Tab, none},
          {Qt::Key_Tab, none},
          {Qt::Key_Tab, none},
          {Qt::Key_Tab, none}},
         "RadioButton3",
         3},
        {"Down from Next wraps to Panel1", {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Down, none}}, "Panel1", 0},
        {"arrows reach the panels and the question",
         {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Down, none}, {Qt::Key_Down, none}},
         "Panel2",
         0},
        {"Tab from a panel goes on to the next tab stop",
         {{Qt::Key_Tab, Qt::ShiftModifier}, {Qt::Key_Down, none}, {Qt::Key_Tab, none}},
         "BitBtn1",
         0},
        {"Up from option 1 to the question box",
         {{Qt::Key_Tab, Qt::ShiftModifier},
          {Qt::Key_Up, none},
          {Qt::Key_Up, none},
          {Qt::Key_Up, none},
          {Qt::Key_Up, none}},
         "Panel2",
         1},
    };
    for (const Case& c : cases) {
        // Every case starts from the window as it first opens.
        for (auto* radio : {Widget(Form1->RadioButton1), Widget(Form1->RadioButton2), Widget(Form1->RadioButton3)}) {
            radio->setAutoExclusive(false);
            radio->setChecked(false);
            radio->setAutoExclusive(true);
        }
        Form1->FocusFirstTabStop();
        for (const auto& [key, modifiers] : c.keys) Press(key, modifiers);
        EXPECT_EQ(Focused(), QString::fromLatin1(c.focus)) << c.name;
        for (int option = 1; option <= 3; ++option)
            EXPECT_EQ(Widget(Option(Form1, option))->isChecked(), option == c.checked)
                << c.name << ", option " << option;
    }
}

TEST_F(WindowsTest, EnterAndSpacePressTheFocusedButton) {
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // "Дальше"
    Press(Qt::Key_Up);                      // option 3, checked
    Press(Qt::Key_Down);                    // "Дальше"
    Press(Qt::Key_Return);
    ASSERT_EQ(Visible(), std::vector<toolkit::Form*>{Form3});
    EXPECT_EQ(Focused(), QStringLiteral("BitBtn1"));  // a new window opens on Exit
    EXPECT_EQ(Score, 0);
    Press(Qt::Key_Space);  // Exit
    EXPECT_TRUE(toolkit::Application::Instance().Terminating());
}

TEST_F(WindowsTest, VariantsShowTheirItemInTheirOwnBox) {
    for (std::size_t i = 0; i < kQuestionOrder.size(); ++i) {
        TForm1* form = Question(kQuestionOrder[i]);
        const quiz::QuizItem& item = quiz::Items()[i];
        toolkit::StaticText* box = i == 1 || i == 2 ? static_cast<TForm3*>(form)->StaticText2 : form->StaticText1;
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Widget(box)->text(), toolkit::qt::ToQt(item.question));
        EXPECT_EQ(Widget(form->RadioButton1)->text(), toolkit::qt::ToQt(item.options[0]));
        EXPECT_EQ(Widget(form->RadioButton2)->text(), toolkit::qt::ToQt(item.options[1]));
        EXPECT_EQ(Widget(form->RadioButton3)->text(), toolkit::qt::ToQt(item.options[2]));
        if (i > 0) {
            EXPECT_EQ(Widget(box)->geometry(), toolkit::qt::ToQt(windows::RowOf(kQuestionOrder[i]).questionBox));
        }
    }
    // Question 2 and 3 leave nothing of the blanked first static text.
    for (TForm1* form : {static_cast<TForm1*>(Form3), Question(WindowId::Form4)}) {
        EXPECT_TRUE(Widget(form->StaticText1)->text().isEmpty());
        EXPECT_EQ(Widget(form->StaticText1)->size(), QSize(4, 4));
    }
    EXPECT_EQ(Widget(Question(WindowId::Form8)->Panel2)->width(), 409);
    EXPECT_EQ(Widget(Question(WindowId::Form5)->Panel2)->width(), 401);
    // Question 11's box runs 8 pixels below its panel, which cuts it off.
    TForm1* form12 = Question(WindowId::Form12);
    EXPECT_EQ(Widget(form12->StaticText1)->geometry().bottom() - Widget(form12->Panel2)->rect().bottom(), 8);
}

// The sizes of the self-sizing texts against the design's, which were made with other fonts.
TEST_F(WindowsTest, SelfSizingTextsComeCloseToTheDesignSizes) {
    constexpr int tolerance = 6;  // pixels, either way; the fonts are metric stand-ins
    struct Case {
        QWidget* control;
        QSize design;
    };
    const std::vector<Case> cases = {
        {Widget(Form1->StaticText1), {317, 23}},
        {Widget(Form1->Label3), {92, 16}},
        {Widget(Form1->Label1), {190, 42}},  // height: two lines
        {Widget(Form15->Label5), {142, 31}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.control->height(), c.design.height(), tolerance) << c.control->objectName().toStdString();
        if (c.control != Widget(Form1->Label1)) {
            EXPECT_NEAR(c.control->width(), c.design.width(), tolerance) << c.control->objectName().toStdString();
        }
    }
    EXPECT_EQ(Widget(Form1->Label1)->Lines().size(), 2);
    EXPECT_LE(Widget(Form1->Label2)->geometry().bottom(),
              Widget(Form1->BitBtn1)->geometry().top());  // the paragraph stays above the buttons
    EXPECT_LE(Widget(Form1->Label2)->width(), 175);
}

TEST_F(WindowsTest, ControlsAnnounceThemselvesToScreenReaders) {
    const auto role = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); };
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(role(Widget(Form1->RadioButton2)), QAccessible::RadioButton);
    EXPECT_EQ(name(Widget(Form1->RadioButton2)), QStringLiteral("Иона"));
    Click(Form1->RadioButton2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Widget(Form1->RadioButton2))->state().checked);
    EXPECT_EQ(role(Widget(Form1->BitBtn3)), QAccessible::PushButton);
    EXPECT_EQ(name(Widget(Form1->BitBtn3)), QStringLiteral("Дальше"));
    EXPECT_EQ(role(Widget(Form1->Label7)), QAccessible::StaticText);
    EXPECT_EQ(name(Widget(Form1->Label7)), Worded(0) + u'.');  // told as a sentence
    EXPECT_EQ(name(Widget(Form1->StaticText1)), toolkit::qt::ToQt(quiz::Items()[0].question));
    EXPECT_EQ(role(Widget(Form1->Image1)), QAccessible::Graphic);
    EXPECT_FALSE(name(Widget(Form1->Image1)).isEmpty());
}
