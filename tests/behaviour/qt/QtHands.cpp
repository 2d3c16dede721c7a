// The user's hand on the Qt backend: offscreen, input given to the window at the pointer through Qt's
// window-system entry, where Qt keeps a window under a modal box from it; on an X server, the pointer and
// the keyboard of the server itself and requests to the window manager.
#include "Driver.h"
#include "Hands.h"
#include "X11.h"

#include "Application.h"
#include "QtAccess.h"
#include "qt/Native.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace behaviour {

namespace {

// The window on screen at a point: the offscreen platform keeps no stacking order, and its screen is small
// enough for the windows to overlap, so the control's own window is taken where it is there (the cases put
// it in plain view), then the active one, then any.
QWindow* WindowAt(const QPoint& global, const QWidget* own) {
    const auto there = [&global](const QWidget* top) {
        return top != nullptr && top->isVisible() && top->frameGeometry().contains(global) &&
               top->windowHandle() != nullptr;
    };
    if (there(own)) return own->windowHandle();
    if (there(QApplication::activeWindow())) return QApplication::activeWindow()->windowHandle();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (there(top)) return top->windowHandle();
    return nullptr;
}

// Each click 50 ms after the one before, the program handling what comes meanwhile.
void ClickOnX(const QWidget* widget, int times) {
    x11::PointerTo(x11::OnScreenAt(widget, toolkit::qt::FromQt(widget->rect().center())));
    for (int click = 0; click < times; ++click) {
        QElapsedTimer clock;
        clock.start();
        x11::Button(true);
        x11::Button(false);
        x11::HandleSent();
        if (click + 1 < times)
            while (clock.elapsed() < 50) QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    Settle();
}

}  // namespace

void ClickByHand(const toolkit::Control* control, int times) {
    const QWidget* widget = Widget(control);
    if (x11::Running()) {
        ClickOnX(widget, times);
        return;
    }
    const QPoint global = widget->mapToGlobal(widget->rect().center());
    for (int click = 0; click < times; ++click) {
        QWindow* window = WindowAt(global, widget->window());
        if (window == nullptr) break;
        const QPoint local = window->mapFromGlobal(global);
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, local);
        QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, local);
        // QTest keeps its clicks a double-click interval apart; the user's next comes 50 ms after this one.
        if (click + 1 < times) QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval - 40;
        Settle();
    }
}

void ActivateByHand(const toolkit::Form* form) {
    QWidget* window = Widget(form);
    if (x11::Running()) {
        x11::ClickCaption(window);
        Settle();
        return;
    }
    window->raise();
    window->activateWindow();
    Settle();
}

void DragTo(const toolkit::Form* form, toolkit::Point at) {
    if (x11::Running()) {
        x11::RequestFramePlace(Widget(form), at);
    } else {
        Widget(form)->move(toolkit::qt::ToQt(at));
    }
    Settle();
}

void WhileTheNextBoxIsUp(const std::function<void()>& act, const std::function<void()>& bringUp) {
    bool done = false;
    QTimer timer;
    timer.setInterval(20);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr || !box->isVisible() || done) return;
        done = true;
        timer.stop();
        act();
        if (x11::Running()) {
            Settle();
            if (x11::KeyboardWindow() == box) {
                x11::KeyDown(x11::Keysym::Return);
                x11::KeyUp(x11::Keysym::Return);
                x11::HandleSent();
                return;
            }
            ADD_FAILURE() << "the box is up without the keyboard";
        }
        QTest::keyClick(box->focusWidget() != nullptr ? box->focusWidget() : box, Qt::Key_Return);
    });
    timer.start();
    bringUp();
    Settle();
}

toolkit::Rgb ShownColourAt(const toolkit::Control* control, toolkit::Point at) {
    if (x11::Running()) {
        Settle();
        return x11::PixelAt(x11::OnScreenAt(Widget(control), at));
    }
    const QImage image = Widget(control)->grab().toImage();
    return toolkit::qt::FromQt(image.pixelColor(toolkit::qt::ToQt(at)));
}

}  // namespace behaviour
