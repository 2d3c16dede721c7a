// A whole run as in Project1, from the loop: every question answered, the result window, then the answers
// sheet; ends on the sheet's first painted frame, so that its peak memory can be read from outside.
#include "Application.h"
#include "FirstPaint.h"
#include "ProgramStart.h"
#include "Unit1.h"
#include "Unit15.h"
#include "Unit16.h"
#include "WindowSet.h"
#include "qt/FormWidget.h"
#include "qt/Native.h"
#include "qt/Widgets.h"

#include <QApplication>
#include <QMouseEvent>
#include <array>
#include <cstdio>

using toolkit::qt::Widget;

namespace {

const auto& kRun = quiz::RunOrder();  // the twelve question windows, then the result window

// A click as the platform delivers one; no test library, so that only the program's own memory is measured.
void Click(QWidget* control) {
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(control, &press);
    QApplication::sendEvent(control, &release);
}

// Runs the next step of the run once the window it acts on has painted its first frame.
class Driver {
public:
    void Watch(QWidget* form) {
        bench::AfterNextPaint(form, [this] { Step(); });
    }
    void Step() {
        if (step_ + 1 < kRun.size()) {
            auto* form = static_cast<TForm1*>(FormOf(kRun[step_]));
            const quiz::WindowId next = kRun[step_ + 1];
            ++step_;
            Watch(Widget(FormOf(next)));
            Click(Widget(form->RadioButton2));
            Click(Widget(form->BitBtn3));
        } else if (step_ + 1 == kRun.size()) {
            ++step_;
            Watch(Widget(Form16));
            Click(Widget(Form15->BitBtn3));
        } else {
            QCoreApplication::exit(0);
        }
    }

private:
    std::size_t step_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    windows::NameTheProgram();
    toolkit::Application application(argc, argv);
    windows::StartTheProgram(application);
    Driver driver;
    driver.Watch(Widget(Form1));
    return application.Run();
}
