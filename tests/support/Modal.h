// Meets the program's modal boxes (and Qt's popups) from a short polling timer, as a user at the keyboard would.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace testing_support {

struct SeenBox {
    QString caption;
    QString text;
    bool seen = false;
};

inline SeenBox Seen(const QWidget* box) { return {box->windowTitle(), box->property("text").toString(), true}; }

// Presses `key` on a box as the keyboard does: on the control that has its focus, or on the box itself.
inline void PressOn(QWidget* box, Qt::Key key) {
    QWidget* target = box->focusWidget() != nullptr ? box->focusWidget() : box;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QApplication::sendEvent(target, &release);
}

// The owner of the running test case's watches. The test entry ends them after every case, so that a
// watch for a box that never came cannot answer the next case's box.
inline QPointer<QObject>& Watches() {
    static QPointer<QObject> owner;
    return owner;
}
inline void EndWatches() { delete Watches().data(); }

enum class Up { ModalBox, Popup };

// Calls `act` with the modal box (or the popup) once one is up, from a timer polling every `intervalMs`; with
// `once` the first only, otherwise every one until the returned timer is stopped. The box need not be the
// active window: the monkey's bursts of presses bring up notices that are never activated.
inline QTimer* WhenUp(Up what, std::function<void(QWidget*)> act, bool once = true, int intervalMs = 5) {
    if (Watches() == nullptr) Watches() = new QObject(QCoreApplication::instance());
    auto* timer = new QTimer(Watches());
    timer->setInterval(intervalMs);
    QObject::connect(timer, &QTimer::timeout, [timer, what, act = std::move(act), once] {
        QWidget* up = what == Up::ModalBox ? QApplication::activeModalWidget() : QApplication::activePopupWidget();
        if (up == nullptr || !up->isVisible()) return;
        if (once) {
            timer->stop();
            timer->deleteLater();
        }
        act(up);
    });
    timer->start();
    return timer;
}

// Presses `key` on the next modal box once it is up; records what it showed.
inline void AnswerNextModal(Qt::Key key, SeenBox* seen = nullptr) {
    WhenUp(Up::ModalBox, [key, seen](QWidget* box) {
        if (seen != nullptr) *seen = Seen(box);
        PressOn(box, key);
    });
}

// Runs `step` once a popup or modal window is up, from a short polling timer.
inline void WhenUp(bool popup, const std::function<void(QWidget*)>& step) {
    auto* timer = new QTimer(QCoreApplication::instance());  // goes with the application if nothing comes
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, popup, step] {
        QWidget* up = popup ? QApplication::activePopupWidget() : QApplication::activeModalWidget();
        if (up == nullptr || !up->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        step(up);
    });
    timer->start();
}

}  // namespace testing_support
