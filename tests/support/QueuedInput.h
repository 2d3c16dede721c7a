// Input as the window system queues it: events posted to a control, all handled only once the loop runs.
#pragma once

#include "QtAccess.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWidget>

namespace testing_support {

// A press and a release of the left button at `at` in the control (its centre when not given).
inline void PostClick(QWidget* control, QPoint at = {}) {
    const QPointF point = at.isNull() ? QRectF(control->rect()).center() : QPointF(at);
    const QPointF global = control->mapToGlobal(point);
    // Stamped on QTest's clock as its own clicks are: a click of its own, never a double click's second half.
    QTest::lastMouseTimestamp += 1;
    auto* press =
        new QMouseEvent(QEvent::MouseButtonPress, point, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    press->setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    auto* release =
        new QMouseEvent(QEvent::MouseButtonRelease, point, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    release->setTimestamp(static_cast<quint64>(QTest::lastMouseTimestamp));
    QTest::lastMouseTimestamp += QTest::mouseDoubleClickInterval;
    QCoreApplication::postEvent(control, press);
    QCoreApplication::postEvent(control, release);
}

inline void PostKey(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyPress, key, modifiers));
    QCoreApplication::postEvent(control, new QKeyEvent(QEvent::KeyRelease, key, modifiers));
}

inline void PostClick(const toolkit::Control* control, QPoint at = {}) { PostClick(Widget(control), at); }
inline void PostKey(const toolkit::Control* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    PostKey(Widget(control), key, modifiers);
}

}  // namespace testing_support
