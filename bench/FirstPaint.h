// Runs an action right after the turn of the loop in which a widget painted, and so flushed, its frame.
#pragma once

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace bench {

// A zero timer queued from the widget's next paint runs right after that turn, before anything queued
// later; the watch then goes. It goes with the widget too.
inline void AfterNextPaint(QWidget* widget, std::function<void()> action) {
    class Watch : public QObject {
    public:
        Watch(QWidget* widget, std::function<void()> action) : QObject(widget), action_(std::move(action)) {
            widget->installEventFilter(this);
        }
        bool eventFilter(QObject* watched, QEvent* event) override {
            if (event->type() == QEvent::Paint) {
                watched->removeEventFilter(this);
                QTimer::singleShot(0, this, [this] {
                    const std::function<void()> action = std::move(action_);
                    deleteLater();
                    action();
                });
            }
            return false;
        }

    private:
        std::function<void()> action_;
    };
    new Watch(widget, std::move(action));
}

}  // namespace bench
