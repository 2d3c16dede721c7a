// The behaviour suite's driver on the Qt backend: offscreen, widgets read as Qt shows them and input through
// QTest; on an X server, the windows read from X and the window manager and input given through the server.
#include "Driver.h"
#include "X11.h"

#include "Application.h"
#include "Modal.h"
#include "QtAccess.h"
#include "QueuedInput.h"
#include "TestSeams.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

namespace behaviour {

using toolkit::qt::FromQt;
using toolkit::qt::ToQt;

namespace {

// A key with the modifiers held during it, because Backtab has no plain key here: it is Tab with
// Shift.
struct QtKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

QtKey QtKeyOf(Key key) {
    switch (key) {
    case Key::Tab:
        return {Qt::Key_Tab, Qt::NoModifier};
    case Key::Backtab:
        return {Qt::Key_Tab, Qt::ShiftModifier};
    case Key::Left:
        return {Qt::Key_Left, Qt::NoModifier};
    case Key::Right:
        return {Qt::Key_Right, Qt::NoModifier};
    case Key::Up:
        return {Qt::Key_Up, Qt::NoModifier};
    case Key::Down:
        return {Qt::Key_Down, Qt::NoModifier};
    case Key::Enter:
        return {Qt::Key_Return, Qt::NoModifier};
    case Key::Space:
        return {Qt::Key_Space, Qt::NoModifier};
    case Key::Escape:
        return {Qt::Key_Escape, Qt::NoModifier};
    }
    // Reached only by a value outside the cases above; with no default in the switch, a compiler
    // can still warn when a new Key has no case.
    return {Qt::Key_unknown, Qt::NoModifier};
}

x11::Keysym KeysymOf(Key key) {
    switch (key) {
    case Key::Tab:
    case Key::Backtab:
        // Both give the same keysym; TypeOnX tells Backtab apart by holding Shift around it.
        return x11::Keysym::Tab;
    case Key::Left:
        return x11::Keysym::Left;
    case Key::Right:
        return x11::Keysym::Right;
    case Key::Up:
        return x11::Keysym::Up;
    case Key::Down:
        return x11::Keysym::Down;
    case Key::Enter:
        return x11::Keysym::Return;
    case Key::Space:
        return x11::Keysym::Space;
    case Key::Escape:
        return x11::Keysym::Escape;
    }
    return x11::Keysym::Escape;
}

// The key typed on the keyboard, `times` over, all in the server's queue before the program reads the first.
void TypeOnX(Key key, int times) {
    for (int press = 0; press < times; ++press) {
        // Shift goes down before Tab and up after it within each press, so two Backtabs send eight
        // events and leave no modifier held for the next key.
        if (key == Key::Backtab) x11::KeyDown(x11::Keysym::ShiftL);
        x11::KeyDown(KeysymOf(key));
        x11::KeyUp(KeysymOf(key));
        if (key == Key::Backtab) x11::KeyUp(x11::Keysym::ShiftL);
    }
}

// The left button at a point of a widget, `times` over in one go.
void ClickOnX(const QWidget* widget, QPoint at, int times) {
    // The server delivers a button event wherever the pointer is, so the pointer has to move
    // first.
    x11::PointerTo(x11::OnScreenAt(widget, FromQt(at)));
    for (int press = 0; press < times; ++press) {
        // Only a single click waits for the program to get the press. That wait runs the program's
        // events, so with several clicks the first would be handled before the second was sent.
        x11::Button(true, true, times == 1);
        x11::Button(false);
    }
}

// Answers a box with a key as the user does: typed, once the box has the keyboard.
void AnswerOnX(QWidget* box, Key key) {
    // The window manager may still be giving the box the keyboard; asking before it has finished
    // would report a failure too early.
    x11::Settle();
    if (x11::KeyboardWindow() != box) {
        ADD_FAILURE() << "the box \"" << FromQt(box->windowTitle()) << "\" is up without the keyboard";
        // The failure is already recorded; the key still goes straight to the box, so that the
        // case need not hang on an unanswered box.
        testing_support::PressOn(box, QtKeyOf(key).key);
        return;
    }
    TypeOnX(key, 1);
    // Lets the program handle the key before returning, since BoxWatch looks next at whether the
    // box is still visible.
    x11::HandleSent();
}

}  // namespace

void StartProgram() {}  // the test entry made the one application object of the process

void EndProgram() {
    // The watches end first, so that none of them fires while the forms are being discarded.
    testing_support::EndWatches();
    toolkit::TestSeams::DiscardForms(toolkit::Application::Instance());
    // Objects given to deleteLater wait for this event type, which has to be asked for by name
    // outside an event loop; otherwise they would outlive the case.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Settle() {
    if (x11::Running()) {
        x11::Settle();
        return;
    }
    // Handling one event may post another, so one pass is not enough. The rounds are fixed in
    // number and do not wait for timers still to come.
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

std::string CaptionOf(const toolkit::Form* form) {
    return x11::Running() ? x11::Title(Widget(form)) : FromQt(Widget(form)->windowTitle());
}

toolkit::Size ClientSizeOf(const toolkit::Form* form) {
    return x11::Running() ? x11::ClientSize(Widget(form)) : FromQt(Widget(form)->size());
}

// With the frame the program has learnt from the window manager: the offscreen platform reports a frame
// of its own that it never draws, and Qt's frame geometry can lag behind the client's.
toolkit::Size OuterSizeOf(const toolkit::Form* form) {
    if (x11::Running()) return x11::Frame(Widget(form)).Extent();
    return toolkit::Application::Instance().FrameMargins().Added(FromQt(Widget(form)->size()));
}

// In screen coordinates. Offscreen the margins move the corner as well as adding to the size: a
// client at (100, 100) of 650 by 500 with margins of 1 left, 20 top, 1 right and 5 bottom gives
// (99, 80) and 652 by 525.
toolkit::Rect FrameOf(const toolkit::Form* form) {
    const QWidget* window = Widget(form);
    if (x11::Running()) return x11::Frame(window);
    return FromQt(window->geometry().marginsAdded(ToQt(toolkit::Application::Instance().FrameMargins())));
}

toolkit::Rect PrimaryScreen() {
    if (x11::Running()) return x11::Screen();
    return FromQt(QGuiApplication::primaryScreen()->geometry());
}

// Relative to the parent widget, unlike FrameOf, which is relative to the screen.
toolkit::Rect PlaceOf(const toolkit::Control* control) { return FromQt(Widget(control)->geometry()); }

bool OnScreen(const toolkit::Form* form) {
    return x11::Running() ? x11::Viewable(Widget(form)) : Widget(form)->isVisible();
}

ScrollBars ScrollBarsOf(const toolkit::Form* form) {
    const auto* area = Widget(form)->findChild<QScrollArea*>();
    if (area == nullptr) return {};
    // A bar counts as visible only while its window is shown, so a hidden form reports none.
    return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
}

void ResizeClient(const toolkit::Form* form, toolkit::Size client) {
    if (x11::Running()) {
        x11::RequestClientSize(Widget(form), client);
    } else {
        Widget(form)->resize(ToQt(client));
    }
    Settle();
}

bool ShownIn(const toolkit::Control* control) {
    QWidget* widget = Widget(control);
    // Asks whether the control would show if its window did, so the answer also holds for a form
    // not yet on screen.
    return widget->isVisibleTo(widget->window());
}

// Read as a property, so labels and buttons need no cast; a widget without one gives an empty
// string.
std::string ShownText(const toolkit::Control* control) { return FromQt(Widget(control)->property("text").toString()); }

bool Checked(const toolkit::Control* option) { return Widget(option)->property("checked").toBool(); }

std::string Focused() {
    const QWidget* focus = QApplication::focusWidget();
    if (x11::Running()) {  // within the window that has the keyboard
        const QWidget* window = x11::KeyboardWindow();
        if (window == nullptr) return {};
        // Qt's focus may be nowhere or in another window than the one X names; the widget that
        // window remembers as its focus is taken then, and failing that the window itself.
        if (focus == nullptr || focus->window() != window) focus = window->focusWidget();
        if (focus == nullptr) focus = window;
    }
    if (focus == nullptr) return {};
    const std::string own = FromQt(focus->objectName());
    // A control is told as "Form1/BitBtn1", a window holding the focus itself by its name alone.
    return focus->isWindow() ? own : FromQt(focus->window()->objectName()) + "/" + own;
}

const toolkit::Form* ActiveForm() {
    return toolkit::qt::FormOf(x11::Running() ? x11::KeyboardWindow() : QApplication::activeWindow());
}

void Press(Key key) {
    if (x11::Running()) {
        TypeOnX(key, 1);
        Settle();
        return;
    }
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = Widget(toolkit::Application::Instance().CurrentForm());
    const QtKey qt = QtKeyOf(key);
    QTest::keyClick(target, qt.key, qt.modifiers);
    Settle();
}

void Click(const toolkit::Control* control) {
    const QWidget* widget = Widget(control);
    ClickAt(control, {widget->width() / 2, widget->height() / 2}, 1);
}

void ClickAt(const toolkit::Control* control, toolkit::Point at, int times) {
    QWidget* widget = Widget(control);
    // QTest gives the click to the very widget it is handed, so the innermost child at the point
    // is looked up here. With a child at (10, 20), a click at (15, 30) becomes (5, 10) in it.
    QWidget* under = widget->childAt(ToQt(at));
    QWidget* target = under != nullptr ? under : widget;
    const QPoint point = target->mapFrom(widget, ToQt(at));
    if (x11::Running()) {
        ClickOnX(widget, ToQt(at), times);
    } else if (times == 1) {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    } else {
        // Posted rather than sent, so that all the clicks are waiting before Settle lets the
        // program handle the first.
        for (int press = 0; press < times; ++press) testing_support::PostClick(target, point);
    }
    Settle();
}

void Activate(const toolkit::Form* form) {
    if (x11::Running()) {
        x11::ClickCaption(Widget(form));
    } else {
        Widget(form)->activateWindow();
    }
    Settle();
}

bool ModalBoxUp() { return QApplication::activeModalWidget() != nullptr; }

void CloseFromFrame(const toolkit::Form* form) {
    if (x11::Running()) {
        x11::RequestClose(Widget(form));
    } else {
        Widget(form)->close();
    }
    Settle();
}

void ClickQueued(const toolkit::Control* control, int times) {
    const QWidget* widget = Widget(control);
    ClickAt(control, {widget->width() / 2, widget->height() / 2}, times);
}

void PressQueued(Key key, int times) {
    if (x11::Running()) {
        TypeOnX(key, times);
        Settle();
        return;
    }
    // The target is chosen once, before any press is handled, even if the first press then moves
    // the focus.
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = Widget(toolkit::Application::Instance().CurrentForm());
    const QtKey qt = QtKeyOf(key);
    for (int press = 0; press < times; ++press) testing_support::PostKey(target, qt.key, qt.modifiers);
    Settle();
}

struct BoxWatch::Watching {
    // Becomes null if the timer is deleted elsewhere first, which keeps the delete in the
    // destructor harmless.
    QPointer<QTimer> timer;
};

BoxWatch::BoxWatch(Key answer) : answer_(answer), watching_(std::make_unique<Watching>()) {
    watching_->timer = testing_support::WhenUp(
        testing_support::Up::ModalBox,
        [this](QWidget* up) {
            // Answering may destroy the box; the guarded pointer is then null, and the check after
            // the answer relies on that.
            QPointer<QWidget> box = up;
            SeenBox seen{FromQt(box->windowTitle()), FromQt(box->property("text").toString())};
            // Runs while the box is still up and unanswered; only the title and text are filled in
            // by now.
            if (whenUp) whenUp(seen);
            if (x11::Running()) {
                x11::Settle();  // placed and framed by the window manager
                const toolkit::Rect frame = x11::Frame(box), screen = x11::Screen();
                seen.centreOffset = {frame.x + frame.width / 2 - (screen.x + screen.width / 2),
                                     frame.y + frame.height / 2 - (screen.y + screen.height / 2)};
                AnswerOnX(box, answer_);
            } else {
                // QRect's centre rounds down from an inclusive right edge, so this may differ by a
                // pixel from the sum above: a box 301 wide at x 250 on a screen 800 wide gives 1
                // here and 0 there.
                seen.centreOffset =
                    FromQt(box->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center());
                testing_support::PressOn(box, QtKeyOf(answer_).key);
            }
            if (box && box->isVisible()) {
                seen.stayed = true;
                box->hide();  // so that the case goes on and says what it saw
            }
            // Stored last, once the offset and whether the box stayed are known.
            seen_.push_back(seen);
        },
        false, 2);
}

// The timer's callback holds this object's address, so the timer must not outlive it.
BoxWatch::~BoxWatch() { delete watching_->timer.data(); }

int TextWidth(const toolkit::Control* control, std::string_view text) {
    return QFontMetrics(Widget(control)->font()).horizontalAdvance(ToQt(text));
}

int LineHeight(const toolkit::Control* control) { return QFontMetrics(Widget(control)->font()).height(); }

Ink InkOf(const toolkit::Control* control, std::string_view line) {
    const QFontMetrics metrics(Widget(control)->font());
    const QRect ink = metrics.tightBoundingRect(ToQt(line));  // from the baseline
    // The rectangle's top is negative above the baseline and its bottom is inclusive, hence the
    // ascent and the 1. With ascent 12, top -9 and bottom -1 the ink runs from 3 up to, but not
    // including, 12, counted from the top of the line.
    return {metrics.ascent() + ink.top(), metrics.ascent() + ink.bottom() + 1};
}

toolkit::Size TextRoom(const toolkit::Control* control) {
    QWidget* widget = Widget(control);
    QStyleOptionButton option;
    option.initFrom(widget);
    // The style leaves out the radio button's indicator or the push button's border; any other
    // widget counts with its whole size.
    if (qobject_cast<QRadioButton*>(widget) != nullptr)
        return FromQt(widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).size());
    if (qobject_cast<QPushButton*>(widget) != nullptr)
        return FromQt(widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).size());
    return FromQt(widget->size());
}

}  // namespace behaviour
