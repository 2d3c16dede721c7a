// Answers the next modal box from a short polling timer, as a user at the keyboard would.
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

// Presses `key` on the next modal window once it is up; records what it showed.
inline void AnswerNextModal(Qt::Key key, SeenBox* seen = nullptr) {
    auto* timer = new QTimer(QCoreApplication::instance());  // goes with the application if no box ever comes
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, key, seen] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || !modal->isActiveWindow()) return;
        if (seen != nullptr) {
            seen->seen = true;
            seen->caption = modal->windowTitle();
            seen->text = modal->property("text").toString();
        }
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus != nullptr && focus->window() == modal ? focus : modal;
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
        timer->stop();
        timer->deleteLater();
    });
    timer->start();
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
