// The program's own start-up (as in Project1) that quits on the first painted frame of Form1.
#include "Application.h"
#include "ProgramStart.h"
#include "Unit1.h"

#include <QTimer>

namespace {

class QuitOnFirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched == Form1) QTimer::singleShot(0, qApp, &QApplication::quit);
        return false;
    }
};

}  // namespace

int main(int argc, char** argv) {
    windows::NameTheProgram();
    toolkit::Application application(argc, argv);
    windows::StartTheProgram(application);
    QuitOnFirstPaint probe;
    Form1->installEventFilter(&probe);
    return application.Run();
}
