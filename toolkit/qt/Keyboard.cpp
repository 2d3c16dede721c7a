// The keyboard rules of the program's forms, applied before Qt's own handling of the keys.
#include "Keyboard.h"

#include "Form.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QRadioButton>

namespace toolkit {

// Acts on key presses in a Form's window before the widget gets them: the form moves the focus, or
// a button is clicked. Returning true keeps Qt from handling the key as well, and false leaves it
// to Qt.
bool Keyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    auto* form = qobject_cast<Form*>(widget->window());
    if (form == nullptr) return false;  // message boxes keep Qt's own keys
    auto* key = static_cast<QKeyEvent*>(event);
    // Shift+Tab and the keypad's Enter carry the masked flags and must still match below; with
    // Ctrl, Alt or Meta held the key stays Qt's.
    const auto mods = key->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier) return false;
    switch (key->key()) {
    case Qt::Key_Tab:
        form->FocusNextTabStop(!(key->modifiers() & Qt::ShiftModifier));
        return true;
    case Qt::Key_Backtab:
        form->FocusNextTabStop(false);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        form->FocusSibling(widget, true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Up:
        form->FocusSibling(widget, false);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // A radio button does not take Enter itself; like a widget that is no button, it passes it
        // to the default button.
        if (button != nullptr && qobject_cast<QRadioButton*>(button) == nullptr) {
            if (!key->isAutoRepeat()) button->click();
        } else if (QAbstractButton* fallback = form->DefaultButton()) {
            // click() itself checks only that a button is enabled, so a hidden one has to be ruled
            // out here.
            if (!key->isAutoRepeat() && fallback->isVisible() && fallback->isEnabled()) fallback->click();
        }
        return true;
    }
    case Qt::Key_Escape:
        return true;  // the forms have no cancel button
    default:
        return false;
    }
}

}  // namespace toolkit
