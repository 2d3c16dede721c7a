// Drops input that reaches a form no longer on screen.
#include "InputFilter.h"

#include "FormWidget.h"
#include "rules/InputGate.h"

#include <QEvent>
#include <QWidget>

namespace toolkit::qt {

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
    if (!event->isInputEvent() || !watched->isWidgetType()) return false;
    auto* form = qobject_cast<FormWidget*>(static_cast<QWidget*>(watched)->window());
    return form != nullptr && !rules::FormTakesInput(form->isVisible());
}

}  // namespace toolkit::qt
