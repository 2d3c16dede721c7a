// The question windows on Qt alone: the widgets' names, a left window's button pressed directly, the notice's
// Qt box, the Qt accessibility roles.
#include "WindowsFixture.h"

#include "QueuedInput.h"
#include "QuizEngine.h"
#include "SharedTexts.h"

#include "Unit4.h"
#include "rules/Spoken.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

using quiz::WindowId;

// Qt's objects carry the forms' names, as the Qt tests and a screen reader's tree name them.
TEST_F(WindowsTest, EachWindowsWidgetIsNamedAsItsForm) {
    for (const toolkit::Form* form : toolkit::Application::Instance().Forms())
        EXPECT_EQ(Widget(form)->objectName().toStdString(), form->Name());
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
        box->buttons().front()->click();
    });
    Click(Form1->BitBtn3);
    EXPECT_NE(box, nullptr);
}

TEST_F(WindowsTest, ControlsAnnounceThemselvesToScreenReaders) {
    const auto role = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->role(); };
    const auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(role(Widget(Form1->RadioButton2)), QAccessible::RadioButton);
    EXPECT_EQ(name(Widget(Form1->RadioButton2)), toolkit::qt::ToQt(Form1->RadioButton2->Text()));
    Click(Form1->RadioButton2);
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(Widget(Form1->RadioButton2))->state().checked);
    EXPECT_EQ(role(Widget(Form1->BitBtn3)), QAccessible::PushButton);
    EXPECT_EQ(name(Widget(Form1->BitBtn3)), toolkit::qt::ToQt(Form1->BitBtn3->Caption()));
    EXPECT_EQ(role(Widget(Form1->Label7)), QAccessible::StaticText);
    EXPECT_EQ(name(Widget(Form1->Label7)), toolkit::qt::ToQt(toolkit::rules::AsSentence(Form1->Label7->Text())));
    EXPECT_EQ(name(Widget(Form1->StaticText1)), toolkit::qt::ToQt(quiz::Items()[0].question));
    EXPECT_EQ(role(Widget(Form1->Image1)), QAccessible::Graphic);
    EXPECT_FALSE(name(Widget(Form1->Image1)).isEmpty());
}
