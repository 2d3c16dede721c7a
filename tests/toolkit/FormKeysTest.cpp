// The form's keys and focus over controls the program's windows do not have: hidden ones, blank texts,
// options in a panel, a deleted control, a repeating key; the tab order of the controls as they are made.
#include "Application.h"
#include "Controls.h"
#include "Form.h"
#include "QtAccess.h"
#include "QtPrinting.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QKeyEvent>
#include <functional>
#include <string>
#include <vector>

using namespace toolkit;

namespace {

// Two buttons round a panel of options with a blank text among them, a label, and a second form to leave to.
class Keys : public Form {
public:
    // The order of these lines is what the tests rely on: it gives the tab order A, Panel, B on
    // the form and R1, R2, Blank, R3 in the panel. A comes first, so the focus opens there.
    Keys() : Form({.name = "Keys", .caption = "Keys", .size = {300, 200}}) {
        a = new BitBtn(this, "A", {10, 10, 60, 25}, "A", DefaultFont());
        panel = new Panel(this, "Panel", {10, 40, 200, 100}, clWhite);
        r1 = new RadioButton(panel, "R1", {5, 5, 100, 20}, "one", DefaultFont());
        r2 = new RadioButton(panel, "R2", {5, 25, 100, 20}, "two", DefaultFont());
        // Only blanks, yet a windowed control with its own place in the panel's tab order: the
        // arrows have something between R2 and R3 to pass over.
        blank = new StaticText(panel, "Blank", {5, 45, 100, 20}, "   ", DefaultFont(), StaticText::SizedToText);
        r3 = new RadioButton(panel, "R3", {5, 65, 100, 20}, "three", DefaultFont());
        label = new Label(this, "Label", {80, 10, 100, 20}, "label", DefaultFont());
        b = new BitBtn(this, "B", {10, 150, 60, 25}, "B", DefaultFont());
        a->OnClick([this] { pressed += "A"; }, OnFailure::Report);
        b->OnClick([this] { pressed += "B"; }, OnFailure::Report);
    }
    BitBtn *a, *b;
    Panel* panel;
    RadioButton *r1, *r2, *r3;
    StaticText* blank;
    Label* label;
    // One letter for each handled press, in order: a button pressed twice by mistake shows as
    // "AA", and a press that went to the default button as "B".
    std::string pressed;
};

// Sends the events straight to the focused widget, so their handlers have run when this returns.
// The ASSERT ends only this helper: without a focused widget the test goes on, with a failure
// noted.
void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool autoRepeat = false) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    // The focus is read anew, as the press may have moved it: on Tab from A the press goes to A
    // and the release to B.
    QApplication::sendEvent(QApplication::focusWidget(), &release);
}

// Gives an empty text when nothing has the focus, so a lost focus shows as a mismatch with the
// expected name.
std::string Focused() {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName().toStdString() : "";
}

// Compares controls by name and keeps their order, so a failure prints names and not addresses.
std::vector<std::string> Names(const std::vector<Control*>& controls) {
    std::vector<std::string> names;
    names.reserve(controls.size());
    for (const Control* control : controls) names.push_back(control->Name());
    return names;
}

using Strings = std::vector<std::string>;

}  // namespace

TEST(FormKeys, TheTabOrderHoldsTheWindowedControlsInTheOrderMadeAsMoved) {
    // Not deleted here: the test entry discards the forms still left after each case.
    auto* form = new Keys;
    EXPECT_EQ(Names(form->TabOrder()), (Strings{"A", "Panel", "B"})) << "the label is no tab stop";
    EXPECT_EQ(Names(form->panel->TabOrder()), (Strings{"R1", "R2", "Blank", "R3"}));
    // From A, Panel, B this gives B, A, Panel; the label changes nothing; A sent to place 99 then
    // goes last, giving B, Panel, A.
    SetTabOrder(form->b, 0);
    SetTabOrder(form->label, 0);  // a graphic control never takes part
    SetTabOrder(form->a, 99);     // past the end: the last place
    EXPECT_EQ(Names(form->TabOrder()), (Strings{"B", "Panel", "A"}));
    auto* c = new BitBtn(form, "C", {80, 150, 60, 25}, "C", DefaultFont());
    EXPECT_EQ(Names(form->TabOrder()), (Strings{"B", "Panel", "A", "C"})) << "made later, it joins at the end";
    // Deleted while their parents live on, C and R2 must leave the lists at once: Names reads
    // every control listed, and a stale entry would be a read of freed memory.
    delete c;
    delete form->r2;
    EXPECT_EQ(Names(form->TabOrder()), (Strings{"B", "Panel", "A"}));
    EXPECT_EQ(Names(form->panel->TabOrder()), (Strings{"R1", "Blank", "R3"}));
}

// Key sequences from the form as it opens (the focus on A); what has the focus after them and what was pressed.
TEST(FormKeys, KeysOverHiddenBlankAndNestedControls) {
    // One row: prepare a form, send the keys in turn, then compare the focus, the whole record of
    // presses and the checked option.
    struct Case {
        const char* name;
        // Runs before the form is shown, so what it hides or checks already counts when the form
        // opens.
        std::function<void(Keys*)> arrange;
        std::vector<std::pair<Qt::Key, Qt::KeyboardModifiers>> keys;
        const char* focus;
        const char* pressed;
        int checked;  // 1-3, 0: none
    };
    const auto none = [](Keys*) {};
    // With an option checked the panel becomes a stop for Tab: A leads to R2. With none checked,
    // Tab goes from A straight to B.
    const auto checkR2 = [](Keys* f) { f->r2->SetChecked(true); };
    const Qt::KeyboardModifiers plain = Qt::NoModifier;
    // Both the focus and the check are compared, since an arrow moves them together: from R2, Down
    // passes over Blank to R3, and a second Down wraps round to R1, leaving 1 checked.
    const std::vector<Case> cases = {
        {"Tab passes over unchecked options and the panel", none, {{Qt::Key_Tab, plain}}, "B", "", 0},
        {"Tab walks into the panel to its checked option", checkR2, {{Qt::Key_Tab, plain}}, "R2", "", 2},
        {"Shift+Tab from the option walks back out",
         checkR2,
         {{Qt::Key_Tab, plain}, {Qt::Key_Tab, Qt::ShiftModifier}},
         "A",
         "",
         2},
        {"a hidden button is no tab stop", [](Keys* f) { f->b->Hide(); }, {{Qt::Key_Tab, plain}}, "A", "", 0},
        {"a hidden panel hides its option from Tab",
         [](Keys* f) {
             // The option stays checked, so 2 is still expected, but hidden along with its panel
             // it is no stop, and Tab goes on from A to B.
             f->r2->SetChecked(true);
             f->panel->Hide();
         },
         {{Qt::Key_Tab, plain}},
         "B",
         "",
         2},
        {"an arrow checks the next option", checkR2, {{Qt::Key_Tab, plain}, {Qt::Key_Up, plain}}, "R1", "", 1},
        {"the arrows pass over a blank text", checkR2, {{Qt::Key_Tab, plain}, {Qt::Key_Down, plain}}, "R3", "", 3},
        {"the arrows wrap within the panel",
         checkR2,
         {{Qt::Key_Tab, plain}, {Qt::Key_Down, plain}, {Qt::Key_Down, plain}},
         "R1",
         "",
         1},
        {"the arrows pass over a hidden option",
         [](Keys* f) {
             // Down from R2 now finds a blank text and a hidden option, and wraps round to R1.
             f->r3->Hide();
             f->r2->SetChecked(true);
         },
         {{Qt::Key_Tab, plain}, {Qt::Key_Down, plain}},
         "R1",
         "",
         1},
        {"Enter presses the focused button", none, {{Qt::Key_Return, plain}}, "A", "A", 0},
        {"Enter on the keypad too", none, {{Qt::Key_Enter, Qt::KeypadModifier}}, "A", "A", 0},
        {"Enter on an option presses the default button",
         [](Keys* f) {
             // The check only brings Tab to R2. Enter there leaves the focus alone and presses B,
             // though B never has the focus.
             f->r2->SetChecked(true);
             f->SetDefaultButton(f->b);
         },
         {{Qt::Key_Tab, plain}, {Qt::Key_Return, plain}},
         "R2",
         "B",
         2},
        {"Enter on an option with no default button does nothing",
         checkR2,
         {{Qt::Key_Tab, plain}, {Qt::Key_Return, plain}},
         "R2",
         "",
         2},
        {"a hidden default button is not pressed",
         [](Keys* f) {
             // Same path as with a visible default button, so the empty record can only come from
             // hiding B.
             f->r2->SetChecked(true);
             f->SetDefaultButton(f->b);
             f->b->Hide();
         },
         {{Qt::Key_Tab, plain}, {Qt::Key_Return, plain}},
         "R2",
         "",
         2},
        {"Esc does nothing", none, {{Qt::Key_Escape, plain}}, "A", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for every row, so that no press, check or hidden control carries over.
        auto* form = new Keys;
        c.arrange(form);
        form->Show();
        // Lets the events of showing run, so that the focus has settled before the first key.
        QApplication::processEvents();
        ASSERT_EQ(Focused(), "A");
        for (const auto& [key, modifiers] : c.keys) Press(key, modifiers);
        EXPECT_EQ(Focused(), c.focus);
        EXPECT_EQ(form->pressed, c.pressed);
        // In the order of the numbers in the table: index 0 is R1 and counts as 1, and 0 remains
        // when none is checked.
        const RadioButton* options[] = {form->r1, form->r2, form->r3};
        int checked = 0;
        for (int i = 0; i < 3; ++i)
            if (options[i]->Checked()) checked = i + 1;
        EXPECT_EQ(checked, c.checked);
        delete form;
    }
}

// Runs the same repeats against a focused button and then against an option, where Enter would go
// to the default button instead.
TEST(FormKeys, AHeldEnterPressesOnce) {
    auto* form = new Keys;
    form->SetDefaultButton(form->b);
    form->r2->SetChecked(true);
    form->Show();
    QApplication::processEvents();
    Press(Qt::Key_Return);
    // The first Enter, not a repeat, has already given "A"; the three that follow carry the repeat
    // flag and must add nothing.
    for (int repeat = 0; repeat < 3; ++repeat) Press(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(form->pressed, "A");
    Press(Qt::Key_Tab);
    ASSERT_EQ(Focused(), "R2");
    // Only repeats arrive here, with no first press on R2. A plain Enter on this option would
    // press B and make the record "AB".
    for (int repeat = 0; repeat < 3; ++repeat) Press(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_EQ(form->pressed, "A") << "nor the default button";
}

// Back on the form, the focus returns to the control that had it, unless that is gone or hidden.
TEST(FormKeys, TheFocusComesBackWhereItWasIfItCan) {
    struct Case {
        const char* name;
        // Runs while the other form is the current one, so the control is lost in the absence of
        // its form.
        std::function<void(Keys*)> meanwhile;
        const char* focus;
    };
    // When R2 can't take the focus, A, the first in the tab order, gets it. In the last row the
    // form must not reach for the deleted control it had remembered.
    const std::vector<Case> cases = {
        {"still there", [](Keys*) {}, "R2"},
        {"hidden", [](Keys* f) { f->r2->Hide(); }, "A"},
        {"its panel hidden", [](Keys* f) { f->panel->Hide(); }, "A"},
        {"deleted", [](Keys* f) { delete f->r2; }, "A"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new Keys;
        form->r2->SetChecked(true);
        // Its controls bear the same names as the first form's, so Focused() can't tell the two
        // apart; the checks of CurrentForm() below do that.
        auto* other = new Keys;
        form->Show();
        QApplication::processEvents();
        // Moves the focus off A, the place where a form opens; otherwise a focus brought back and
        // one set afresh would look alike.
        Press(Qt::Key_Tab);
        ASSERT_EQ(Focused(), "R2");
        other->Show();
        QApplication::processEvents();
        ASSERT_EQ(Application::Instance().CurrentForm(), other);
        c.meanwhile(form);
        form->Show();
        QApplication::processEvents();
        ASSERT_EQ(Application::Instance().CurrentForm(), form);
        EXPECT_EQ(Focused(), c.focus);
        delete other;
        delete form;
    }
}
