// Windowed controls and their tab order within their parent.
#include "TabOrder.h"

#include "QtInternals.h"
#include "rules/Keyboard.h"

#include <QAbstractButton>
#include <QRadioButton>
#include <algorithm>

namespace toolkit::qt {
namespace {

// Both marks are dynamic properties on the widget itself, so no subclass is needed; an unset one
// reads as false or 0.
constexpr const char* kWindowed = "toolkitWindowed";
constexpr const char* kTabOrder = "toolkitTabOrder";

bool IsWindowed(const QObject* object) { return object->property(kWindowed).toBool(); }

// Each level sorts only its own controls and appends them last, so those found inside a nested
// container come out ahead of them.
void Collect(const QWidget* parent, QList<QWidget*>& out) {
    QList<QWidget*> own;
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow()) continue;
        if (IsWindowed(widget)) {
            // A windowed control is not searched further, so its children never join this order.
            own.append(widget);
        } else if (widget->inherits("QScrollArea") ||
                   widget->objectName() == QLatin1String(toolkit::qt_internals::kScrollAreaViewport) ||
                   widget->property("toolkitContainer").toBool()) {
            Collect(widget, out);
        }
    }
    // Stable, so controls with equal numbers stay in child order.
    std::stable_sort(own.begin(), own.end(), [](const QWidget* a, const QWidget* b) {
        return a->property(kTabOrder).toInt() < b->property(kTabOrder).toInt();
    });
    out.append(own);
}

}  // namespace

void MakeWindowed(QWidget* control) {
    // Counted before the mark is set, or the control would count itself: after three windowed
    // siblings it gets 3.
    const int next =
        control->parentWidget() != nullptr ? static_cast<int>(WindowedChildren(control->parentWidget()).size()) : 0;
    control->setProperty(kWindowed, true);
    control->setProperty(kTabOrder, next);
}

// The control must have a parent, which is dereferenced.
void SetTabOrder(QWidget* control, int index) {
    QList<QWidget*> order = WindowedChildren(control->parentWidget());
    order.removeOne(control);
    // Clamped after the removal: index 9 among four controls becomes 3, the last place.
    order.insert(std::clamp<qsizetype>(index, 0, order.size()), control);
    for (qsizetype i = 0; i < order.size(); ++i) order[i]->setProperty(kTabOrder, static_cast<int>(i));
}

QList<QWidget*> WindowedChildren(const QWidget* parent) {
    QList<QWidget*> result;
    Collect(parent, result);
    return result;
}

rules::ControlKind KindOf(const QWidget* widget) {
    // QRadioButton is also a QAbstractButton, so it must be tested first.
    if (qobject_cast<const QRadioButton*>(widget) != nullptr) return rules::ControlKind::RadioButton;
    if (qobject_cast<const QAbstractButton*>(widget) != nullptr) return rules::ControlKind::PushButton;
    return rules::ControlKind::Other;
}

bool IsTabStop(const QWidget* widget) {
    // Anything that is not a button counts as unchecked.
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    return rules::IsTabStop(KindOf(widget), button != nullptr && button->isChecked());
}

}  // namespace toolkit::qt
