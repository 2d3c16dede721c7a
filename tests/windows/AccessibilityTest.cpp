// What assistive technology is told about the windows: announcements, the options' group, places, roles.
#include "TestSeams.h"
#include "WindowsFixture.h"

#include <QAccessible>
#include <QMessageBox>

namespace {

QAccessibleInterface* Of(QObject* object) { return QAccessible::queryAccessibleInterface(object); }
QAccessibleInterface* Of(const toolkit::Control* control) { return Of(Widget(control)); }
QString Name(QObject* object) { return Of(object)->text(QAccessible::Name); }
QString Name(const toolkit::Control* control) { return Name(Widget(control)); }
QString Description(QObject* object) { return Of(object)->text(QAccessible::Description); }
QString Description(const toolkit::Control* control) { return Description(Widget(control)); }
QString Ru(const char* utf8) { return QString::fromUtf8(utf8); }

// The interfaces a relation of `match` points at.
QList<QAccessibleInterface*> Related(QAccessibleInterface* from, QAccessible::Relation match) {
    QList<QAccessibleInterface*> related;
    for (const auto& [target, relation] : from->relations(match)) related.append(target);
    return related;
}

// What a window is announced with as it comes up, before its caption: its name is that, a blank, and its
// caption. It has no description then, so that no screen reader says the same twice.
QString Announced(const toolkit::Form* form) {
    QWidget* window = Widget(form);
    const QString name = Name(window), caption = QLatin1Char(' ') + window->windowTitle();
    EXPECT_EQ(Description(window), QString());
    if (!name.endsWith(caption)) return QStringLiteral("<no caption at the end of [%1]>").arg(name);
    return name.chopped(caption.size());
}

}  // namespace

// A question window is announced with what the window says of itself as it becomes current (the behaviour
// suite checks what that is): Form1 at start, then Form3 and Form4 as the run reaches them.
TEST_F(WindowsTest, QuestionWindowsAreAnnouncedWithNumberQuestionAndRunningScore) {
    EXPECT_EQ(Of(Form1)->role(), QAccessible::Window);
    EXPECT_EQ(Announced(Form1), toolkit::qt::ToQt(Form1->AccessibleDescription()));
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    TForm1* form3 = Question(quiz::WindowId::Form3);
    EXPECT_EQ(Announced(form3), toolkit::qt::ToQt(form3->AccessibleDescription()));
    Click(form3->RadioButton1);
    Click(form3->BitBtn3);
    TForm1* form4 = Question(quiz::WindowId::Form4);
    EXPECT_EQ(Announced(form4), toolkit::qt::ToQt(form4->AccessibleDescription()));
}

TEST_F(WindowsTest, OptionsStandInAGroupLabelledByTheirQuestion) {
    // Form1 shows its question in StaticText1, Form3 and Form4 in StaticText2 with StaticText1 blanked.
    struct Case {
        quiz::WindowId window;
        bool second;
    };
    for (const Case& c : {Case{quiz::WindowId::Form1, false}, Case{quiz::WindowId::Form3, true},
                          Case{quiz::WindowId::Form4, true}, Case{quiz::WindowId::Form13, false}}) {
        TForm1* form = Question(c.window);
        QWidget* question = Widget(c.second ? static_cast<TForm3*>(form)->StaticText2 : form->StaticText1);
        QAccessibleInterface* group = Of(form->RadioButton1)->parent();
        ASSERT_NE(group, nullptr);
        // A list: a screen reader then says the question once, on entering, not on every move among the options.
        EXPECT_EQ(group->role(), QAccessible::List) << Widget(form)->objectName().toStdString();
        EXPECT_EQ(group->parent()->object(), Widget(form));
        EXPECT_EQ(Related(group, QAccessible::Label), QList<QAccessibleInterface*>{Of(question)})
            << Widget(form)->objectName().toStdString();
        EXPECT_EQ(Related(Of(question), QAccessible::Labelled), QList<QAccessibleInterface*>{group});
        EXPECT_EQ(group->text(QAccessible::Name), Name(question));
        ASSERT_EQ(group->childCount(), 3);
        for (int option = 1; option <= 3; ++option) {
            QAccessibleInterface* child = group->child(option - 1);
            EXPECT_EQ(child->object(), Widget(Option(form, option)));
            EXPECT_EQ(group->indexOfChild(child), option - 1);
            EXPECT_EQ(child->role(), QAccessible::RadioButton);
            EXPECT_EQ(child->text(QAccessible::Description),
                      toolkit::qt::ToQt(Option(form, option)->AccessibleDescription()));
            EXPECT_TRUE(child->state().checkable);
        }
        // The window holds the group once, in the options' place, and no option of its own.
        QAccessibleInterface* window = Of(form);
        QList<QObject*> children;
        for (int i = 0; i < window->childCount(); ++i) children.append(window->child(i)->object());
        EXPECT_EQ(children.count(group->object()), 1);
        EXPECT_FALSE(children.contains(Widget(form->RadioButton1)));
        EXPECT_EQ(window->indexOfChild(group), children.indexOf(group->object()));
    }
}

TEST_F(WindowsTest, AnOptionTellsItsCheckedStateAndTheArrowsToo) {
    EXPECT_FALSE(Of(Form1->RadioButton2)->state().checked);
    Press(Qt::Key_Tab, Qt::ShiftModifier);  // "Дальше"
    Press(Qt::Key_Up);                      // option 3, checked by the arrow
    EXPECT_TRUE(Of(Form1->RadioButton3)->state().checked);
    EXPECT_TRUE(Of(Form1->RadioButton3)->state().focused);
    Press(Qt::Key_Up);
    EXPECT_FALSE(Of(Form1->RadioButton3)->state().checked);
    EXPECT_TRUE(Of(Form1->RadioButton2)->state().checked);
    // An option pressed through assistive technology is picked as by a click.
    Of(Form1->RadioButton1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(Widget(Form1->RadioButton1)->isChecked());
}

TEST_F(WindowsTest, PanelsSayWhatTheyHoldAndBlankTextsAreLeftOut) {
    EXPECT_EQ(Name(Form1->Panel1), toolkit::qt::ToQt(Form1->Panel1->AccessibleName()));
    EXPECT_EQ(Name(Form1->Panel2), toolkit::qt::ToQt(Form1->Panel2->AccessibleName()));
    EXPECT_EQ(Description(Form1->Panel2), Ru("1. Кто упрекал Господа за Его милосердие?"));
    EXPECT_TRUE(Description(Form1->Panel1).startsWith(Ru("Тавирон. Выпуск 3. 12 вопросов. Эти вопросы")));
    // Form3's blanked StaticText1, the About window's two static texts of blanks, all on screen; its terms of use are
    // read.
    Click(Form1->RadioButton2);
    Click(Form1->BitBtn3);
    TForm1* form3 = Question(quiz::WindowId::Form3);
    Click(form3->BitBtn2);
    ASSERT_TRUE(Widget(form3)->isVisible() && Widget(AboutBox)->isVisible());
    EXPECT_FALSE(Of(form3->Panel2)->state().invisible);
    EXPECT_TRUE(Of(form3->StaticText1)->state().invisible);
    EXPECT_EQ(Description(form3->Panel2), Name(static_cast<TForm3*>(form3)->StaticText2).simplified());
    for (QWidget* blank : {Widget(AboutBox->StaticText2), Widget(AboutBox->StaticText3)})
        EXPECT_TRUE(Of(blank)->state().invisible) << blank->objectName().toStdString();
    EXPECT_FALSE(Of(AboutBox->StaticText1)->state().invisible);
    EXPECT_TRUE(Name(AboutBox->StaticText1).contains(Ru("\"как есть\" (\"as is\")")));
    EXPECT_FALSE(Of(AboutBox->ProductName)->state().invisible);
    EXPECT_EQ(Of(AboutBox)->role(), QAccessible::Dialog);
}

TEST_F(WindowsTest, AboutsTextsAreSaidApartAndTheArrowsPassOverItsBlankOnes) {
    Click(Form1->BitBtn2);
    ASSERT_TRUE(Widget(AboutBox)->isVisible());
    // Two texts that stand apart on screen are two sentences, not one run-on phrase.
    EXPECT_TRUE(Name(AboutBox->Label1).endsWith(u'.')) << Name(AboutBox->Label1).toStdString();
    EXPECT_TRUE(Description(AboutBox->Panel1).contains(Name(AboutBox->Label1) + u' ' + Name(AboutBox->StaticText1)))
        << Description(AboutBox->Panel1).toStdString();
    Widget(AboutBox->BitBtn1)->setFocus();
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
        QStringList reached;
        for (int i = 0; i < 6; ++i) {
            Press(key);
            reached.append(Focused());
        }
        EXPECT_FALSE(reached.contains(QStringLiteral("StaticText2")) || reached.contains(QStringLiteral("StaticText3")))
            << reached.join(u' ').toStdString();
        // The text with words and the button are still reached.
        EXPECT_TRUE(reached.contains(QStringLiteral("StaticText1")) && reached.contains(QStringLiteral("BitBtn1")))
            << reached.join(u' ').toStdString();
    }
}

// Each picture is told by its short name and what it shows, as the window names it.
TEST_F(WindowsTest, PicturesHaveShortNamesAndTheirDescriptions) {
    for (const toolkit::Image* picture :
         {Form1->Image1, Form15->Image2, Form15->Image3, Form15->Image4, AboutBox->Image1, AboutBox->Image2}) {
        ASSERT_FALSE(picture->AccessibleName().empty()) << picture->Name();
        EXPECT_EQ(Name(picture), toolkit::qt::ToQt(picture->AccessibleName())) << picture->Name();
        EXPECT_EQ(Description(picture), toolkit::qt::ToQt(picture->AccessibleDescription())) << picture->Name();
    }
}

TEST_F(WindowsTest, TheResultWindowIsAnnouncedWithTheWholeScoreAndItsGrading) {
    AnswerAll({2, 2, 3, 1, 3, 3, 1, 3, 1, 2, 2, 2});  // nine right
    ASSERT_TRUE(Widget(Form15)->isVisible());
    EXPECT_EQ(Announced(Form15), toolkit::qt::ToQt(Form15->AccessibleDescription()));
    EXPECT_EQ(Name(Form15->Panel2), toolkit::qt::ToQt(Form15->Panel2->AccessibleName()));
    // The hidden question controls of the template say nothing.
    EXPECT_TRUE(Of(Form15->RadioButton1)->parent()->state().invisible);
}

// The sheet's questions stand in a list, each with its answer one item; the arrow keys focus the items in turn
// while the keyboard focus stays on the panel, and leave the list past its last.
TEST_F(WindowsTest, TheSheetIsAListOfItemsThatTheArrowsFocusOneAtATime) {
    EXPECT_EQ(Of(Form16->Label1)->role(), QAccessible::Heading);
    EXPECT_EQ(Announced(Form16), Ru("Правильные ответы."));
    QAccessibleInterface* panel = Of(Widget(Form16->Panel1));
    EXPECT_EQ(panel->role(), QAccessible::List);
    EXPECT_EQ(Name(Form16->Panel1), toolkit::qt::ToQt(Form16->Panel1->AccessibleName()));
    EXPECT_TRUE(Description(Form16->Panel1).isEmpty());  // the items say it, one at a time
    ASSERT_EQ(panel->childCount(), 12);
    const auto items = [panel] {
        QList<QAccessibleInterface*> all;
        for (int i = 0; i < panel->childCount(); ++i) all.append(panel->child(i));
        return all;
    }();
    for (int i = 0; i < 12; ++i) {
        QAccessibleInterface* item = items[i];
        const QString name = item->text(QAccessible::Name);
        EXPECT_EQ(item->role(), QAccessible::ListItem);
        EXPECT_EQ(item->parent(), panel);
        EXPECT_EQ(panel->indexOfChild(item), i);
        EXPECT_TRUE(name.startsWith(QString::number(i + 1) + Ru(". "))) << name.toStdString();
        EXPECT_TRUE(name.contains(QString::fromStdString(Form16->Answers[i]->Text()).simplified()))
            << name.toStdString();
        EXPECT_FALSE(name.contains(QLatin1Char('\n')));
        EXPECT_EQ(item->childCount(), 0);  // one object, said whole: its texts are not said again after it
        EXPECT_TRUE(item->state().focusable);
        EXPECT_FALSE(item->state().focused);
    }
    EXPECT_TRUE(items[1]->text(QAccessible::Name).endsWith(Ru("Ответ: Пророк Иезекииль 24:17-18.")));

    toolkit::TestSeams::AssumeAssistiveTechnology(toolkit::Application::Instance(), true);
    AnswerAll({2, 2, 3, 1, 3, 3, 1, 3, 1, 2, 2, 2});
    Click(Form15->BitBtn3);
    ASSERT_TRUE(Widget(Form16)->isActiveWindow());
    const auto focusedItems = [&items] {
        QList<int> focused;
        for (int i = 0; i < items.size(); ++i)
            if (items[i]->state().focused) focused.append(i);
        return focused;
    };
    Press(Qt::Key_Down);
    EXPECT_EQ(focusedItems(), QList<int>{0});
    Press(Qt::Key_Down);
    EXPECT_EQ(focusedItems(), QList<int>{1});
    Press(Qt::Key_Up);
    Press(Qt::Key_Up);  // back past the first: onto "ОК"
    EXPECT_EQ(focusedItems(), QList<int>{});
    Press(Qt::Key_Up);  // onto the last item
    EXPECT_EQ(focusedItems(), QList<int>{11});
}

TEST_F(WindowsTest, TheNoticeIsAModalAlertWithANamedIcon) {
    testing_support::SeenBox seen;
    QAccessible::State state;
    QAccessible::Role role = QAccessible::NoRole;
    QString iconName, text;
    testing_support::WhenUp(testing_support::Up::ModalBox, [&](QWidget* box) {
        QAccessibleInterface* alert = Of(box);
        role = alert->role();
        state = alert->state();
        text = alert->text(QAccessible::Value);
        for (auto* label : box->findChildren<QLabel*>())
            if (!label->pixmap().isNull()) iconName = Name(label);
        seen = testing_support::Seen(box);
        testing_support::PressOn(box, Qt::Key_Return);
    });
    Click(Form1->BitBtn3);
    ASSERT_TRUE(seen.seen);
    EXPECT_EQ(role, QAccessible::AlertMessage);
    EXPECT_TRUE(state.modal);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(text, seen.text) << "told what the box says";
    EXPECT_EQ(iconName, QStringLiteral("Information"));
}
