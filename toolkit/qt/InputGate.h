// Drops input that reaches a form no longer on screen.
#pragma once

#include <QObject>

namespace toolkit {

// The window system queues input for the window that was under the pointer or had the keyboard when it
// arrived; events still queued when a form leaves the screen would otherwise be handled by the form the
// user has already left (a second click on Next counting a second time).
class InputGate : public QObject {
    Q_OBJECT
public:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace toolkit
