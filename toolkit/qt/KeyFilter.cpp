// Qt's keys handed to the keyboard rules of the program's forms (Form::KeyPressed) before Qt's own handling.
#include "KeyFilter.h"

#include "Form.h"
#include "Native.h"
#include "rules/Keyboard.h"

#include <QKeyEvent>

namespace toolkit::qt {
namespace {

rules::Key KeyOf(int key) {
    switch (key) {
    case Qt::Key_Tab:
        return rules::Key::Tab;
    case Qt::Key_Backtab:
        return rules::Key::Backtab;
    case Qt::Key_Right:
        return rules::Key::Right;
    case Qt::Key_Down:
        return rules::Key::Down;
    case Qt::Key_Left:
        return rules::Key::Left;
    case Qt::Key_Up:
        return rules::Key::Up;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return rules::Key::Enter;
    case Qt::Key_Escape:
        return rules::Key::Escape;
    default:
        return rules::Key::Other;
    }
}

}  // namespace

bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    Form* form = FormOf(widget->window());
    if (form == nullptr) return false;  // message boxes keep Qt's own keys
    const auto* key = static_cast<QKeyEvent*>(event);
    const auto others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    // Space is QAbstractButton's own: it presses a push button or an option as it goes up.
    return form->KeyPressed(ControlOf(widget), KeyOf(key->key()), key->modifiers() & Qt::ShiftModifier,
                            others != Qt::NoModifier, key->isAutoRepeat());
}

}  // namespace toolkit::qt
