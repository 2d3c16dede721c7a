// The behaviour suite's driver on the Qt backend: widgets read as Qt shows them, input through QTest.
#include "Driver.h"

#include "Application.h"
#include "Modal.h"
#include "QtAccess.h"
#include "QueuedInput.h"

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
    return {Qt::Key_unknown, Qt::NoModifier};
}

}  // namespace

void StartProgram() {}  // the test entry made the one application object of the process

void EndProgram() {
    testing_support::EndWatches();
    toolkit::Application::Instance().DiscardForms();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

std::string CaptionOf(const toolkit::Form* form) { return FromQt(Widget(form)->windowTitle()); }

toolkit::Size ClientSizeOf(const toolkit::Form* form) { return FromQt(Widget(form)->size()); }

// With the frame the program has learnt from the window manager: the offscreen platform reports a frame
// of its own that it never draws, and Qt's frame geometry can lag behind the client's.
toolkit::Size OuterSizeOf(const toolkit::Form* form) {
    return toolkit::Application::Instance().FrameMargins().Added(FromQt(Widget(form)->size()));
}

toolkit::Rect FrameOf(const toolkit::Form* form) {
    const QWidget* window = Widget(form);
    return FromQt(window->geometry().marginsAdded(ToQt(toolkit::Application::Instance().FrameMargins())));
}

toolkit::Rect PrimaryScreen() { return FromQt(QGuiApplication::primaryScreen()->geometry()); }

toolkit::Rect PlaceOf(const toolkit::Control* control) { return FromQt(Widget(control)->geometry()); }

bool OnScreen(const toolkit::Form* form) { return Widget(form)->isVisible(); }

ScrollBars ScrollBarsOf(const toolkit::Form* form) {
    const auto* area = Widget(form)->findChild<QScrollArea*>();
    if (area == nullptr) return {};
    return {area->horizontalScrollBar()->isVisible(), area->verticalScrollBar()->isVisible()};
}

void ResizeClient(const toolkit::Form* form, toolkit::Size client) {
    Widget(form)->resize(ToQt(client));
    Settle();
}

bool ShownIn(const toolkit::Control* control) {
    QWidget* widget = Widget(control);
    return widget->isVisibleTo(widget->window());
}

std::string ShownText(const toolkit::Control* control) { return FromQt(Widget(control)->property("text").toString()); }

bool Checked(const toolkit::Control* option) { return Widget(option)->property("checked").toBool(); }

std::string Focused() {
    const QWidget* focus = QApplication::focusWidget();
    if (focus == nullptr) return {};
    const std::string own = FromQt(focus->objectName());
    return focus->isWindow() ? own : FromQt(focus->window()->objectName()) + "/" + own;
}

const toolkit::Form* ActiveForm() { return toolkit::qt::FormOf(QApplication::activeWindow()); }

void Press(Key key) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = Widget(toolkit::Application::Instance().CurrentForm());
    const QtKey qt = QtKeyOf(key);
    QTest::keyClick(target, qt.key, qt.modifiers);
    Settle();
}

void Click(const toolkit::Control* control) {
    QTest::mouseClick(Widget(control), Qt::LeftButton);
    Settle();
}

void CloseFromFrame(const toolkit::Form* form) {
    Widget(form)->close();
    Settle();
}

void ClickQueued(const toolkit::Control* control, int times) {
    for (int press = 0; press < times; ++press) testing_support::PostClick(Widget(control));
    Settle();
}

void PressQueued(Key key, int times) {
    QWidget* target = QApplication::focusWidget();
    if (target == nullptr) target = Widget(toolkit::Application::Instance().CurrentForm());
    const QtKey qt = QtKeyOf(key);
    for (int press = 0; press < times; ++press) testing_support::PostKey(target, qt.key, qt.modifiers);
    Settle();
}

struct BoxWatch::Watching {
    QPointer<QTimer> timer;
};

BoxWatch::BoxWatch(Key answer) : answer_(answer), watching_(std::make_unique<Watching>()) {
    watching_->timer = testing_support::WhenUp(
        testing_support::Up::ModalBox,
        [this](QWidget* up) {
            QPointer<QWidget> box = up;
            SeenBox seen{FromQt(box->windowTitle()), FromQt(box->property("text").toString())};
            seen.centreOffset =
                FromQt(box->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center());
            testing_support::PressOn(box, QtKeyOf(answer_).key);
            if (box && box->isVisible()) {
                seen.stayed = true;
                box->hide();  // so that the case goes on and says what it saw
            }
            seen_.push_back(seen);
        },
        false, 2);
}

BoxWatch::~BoxWatch() { delete watching_->timer.data(); }

int TextWidth(const toolkit::Control* control, std::string_view text) {
    return QFontMetrics(Widget(control)->font()).horizontalAdvance(ToQt(text));
}

int LineHeight(const toolkit::Control* control) { return QFontMetrics(Widget(control)->font()).height(); }

Ink InkOf(const toolkit::Control* control, std::string_view line) {
    const QFontMetrics metrics(Widget(control)->font());
    const QRect ink = metrics.tightBoundingRect(ToQt(line));  // from the baseline
    return {metrics.ascent() + ink.top(), metrics.ascent() + ink.bottom() + 1};
}

toolkit::Size TextRoom(const toolkit::Control* control) {
    QWidget* widget = Widget(control);
    QStyleOptionButton option;
    option.initFrom(widget);
    if (qobject_cast<QRadioButton*>(widget) != nullptr)
        return FromQt(widget->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, widget).size());
    if (qobject_cast<QPushButton*>(widget) != nullptr)
        return FromQt(widget->style()->subElementRect(QStyle::SE_PushButtonContents, &option, widget).size());
    return FromQt(widget->size());
}

}  // namespace behaviour
