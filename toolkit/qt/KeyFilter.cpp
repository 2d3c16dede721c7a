// The keyboard rules of the program's forms, applied before Qt's own handling of the keys.
#include "KeyFilter.h"

#include "FormWidget.h"
#include "TabOrder.h"
#include "rules/Keyboard.h"

#include <QAbstractButton>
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
    auto* form = qobject_cast<FormWidget*>(widget->window());
    if (form == nullptr) return false;  // message boxes keep Qt's own keys
    auto* key = static_cast<QKeyEvent*>(event);
    const auto others = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    switch (rules::RuleFor(KeyOf(key->key()), key->modifiers() & Qt::ShiftModifier, others != Qt::NoModifier)) {
    case rules::KeyRule::Platform:
        return false;
    case rules::KeyRule::NextTabStop:
        form->FocusNextTabStop(true);
        return true;
    case rules::KeyRule::PreviousTabStop:
        form->FocusNextTabStop(false);
        return true;
    case rules::KeyRule::NextSibling:
        form->FocusSibling(widget, true);
        return true;
    case rules::KeyRule::PreviousSibling:
        form->FocusSibling(widget, false);
        return true;
    case rules::KeyRule::Press:
        if (KindOf(widget) == rules::ControlKind::PushButton) {
            if (!key->isAutoRepeat()) static_cast<QAbstractButton*>(widget)->click();
        } else if (QAbstractButton* fallback = form->DefaultButton()) {
            if (!key->isAutoRepeat() && fallback->isVisible() && fallback->isEnabled()) fallback->click();
        }
        return true;
    case rules::KeyRule::Nothing:
        return true;
    }
    return false;
}

}  // namespace toolkit::qt
