// The program's own start-up (as in Project1) that quits on the first painted frame of Form1.
#include "Application.h"
#include "ProgramStart.h"
#include "Controls.h"
#include "SharedTexts.h"
#include "Unit1.h"
#include "WindowSet.h"

#include <QIcon>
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
    QCoreApplication::setApplicationName(QStringLiteral("taviron"));
    toolkit::Application application(argc, argv);
    bench::StartLikeTheProgram(application);
    QuitOnFirstPaint probe;
    Form1->installEventFilter(&probe);
    return application.Run();
}
