// Windowed controls and their tab order within their parent.
#pragma once

#include "rules/Keyboard.h"

#include <QList>
#include <QWidget>

namespace toolkit::qt {

// Marks a child as a windowed control: it can hold the focus and takes the next place in its parent's
// tab order. Graphic controls (labels, pictures) are not windowed.
void MakeWindowed(QWidget* control);
// Moves a windowed control to a place of its parent's tab order; the others keep their order.
void SetTabOrder(QWidget* control, int index);
// The windowed controls of a parent in tab order; plain containers in between (a scrolling area) are
// looked through.
QList<QWidget*> WindowedChildren(const QWidget* parent);
// Whether a control takes part in Tab (rules/Keyboard.h).
bool IsTabStop(const QWidget* widget);
// What the keyboard rules see of a control.
rules::ControlKind KindOf(const QWidget* widget);

}  // namespace toolkit::qt
