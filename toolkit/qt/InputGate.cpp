// Drops input that reaches a form no longer on screen.
#include "InputGate.h"

#include "Form.h"

#include <QEvent>
#include <QWidget>

namespace toolkit {

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (!event->isInputEvent() || !watched->isWidgetType()) return false;
    auto* form = qobject_cast<Form*>(static_cast<QWidget*>(watched)->window());
    return form != nullptr && !form->isVisible();
}

}  // namespace toolkit
