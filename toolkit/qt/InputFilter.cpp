// The input gate over Qt's events for the forms (rules/InputGate.h).
#include "InputFilter.h"

#include "Application.h"
#include "FormWidget.h"
#include "Native.h"
#include "rules/InputGate.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QStyleHints>
#include <QWidget>

namespace toolkit::qt {

// Describes each input event bound for a widget in a FormWidget's window as a rules::Input and
// lets Application::FormTakesInput decide on it. A refusal becomes true here, which stops the
// event before the widget sees it. Events that are not input, or whose window has no face, pass
// through.
bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!event->isInputEvent() || !watched->isWidgetType()) return false;
    auto* form = qobject_cast<FormWidget*>(static_cast<QWidget*>(watched)->window());
    if (form == nullptr || form->Face() == nullptr) return false;  // the message boxes; a form being taken down
    rules::Input input;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        input.kind = rules::InputKind::Press;
        break;
    case QEvent::MouseButtonRelease:
        input.kind = rules::InputKind::Release;
        break;
    case QEvent::KeyPress:
        input.kind = rules::InputKind::Key;
        break;
    // Moves, wheel turns and key releases keep the kind Input starts with, and are still put to
    // the form.
    default:
        break;
    }
    // The cast relies on these kinds coming from mouse button events; a key press goes on without
    // position or time.
    if (input.kind == rules::InputKind::Press || input.kind == rules::InputKind::Release) {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        input.at = FromQt(mouse->globalPosition().toPoint());
        input.ms = static_cast<std::int64_t>(mouse->timestamp());
        input.doubleClickMs = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        input.doubleClickSlop = QGuiApplication::styleHints()->mouseDoubleClickDistance();
    }
    return !Application::Instance().FormTakesInput(form->Face(), input);
}

}  // namespace toolkit::qt
