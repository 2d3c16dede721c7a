// Project1: the program's entry; sets up the application, creates the fifteen windows and runs the loop.
#include "Application.h"
#include "Controls.h"
#include "SharedTexts.h"
#include "WindowSet.h"

#include <QIcon>
#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt would abort; say so plainly instead.
bool HaveDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform != nullptr && *platform != '\0') return true;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (!HaveDisplay()) {
        std::fputs("taviron needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is set.\n", stderr);
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("taviron"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velorian.taviron"));
    toolkit::Application Application(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/taviron.png")));
    Application.SetTitle(toolkit::Text(shell::ApplicationTitle));
    windows::CreateWindowSet();
    return Application.Run();
}
