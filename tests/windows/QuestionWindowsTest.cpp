// The question windows on Qt alone: the windows' classes, a left window's button pressed directly, the notice's
// Qt box, the Qt accessibility roles.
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

TEST_F(WindowsTest, StartUpCreatesFifteenWindowsInOrderOfTheirClasses) {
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
