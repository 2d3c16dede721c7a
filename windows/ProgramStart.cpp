// The program's names, icon, title and windows, set up around its application object.
#include "ProgramStart.h"

#include "Controls.h"
#include "SharedTexts.h"
#include "WindowSet.h"

#include <QGuiApplication>
#include <QIcon>

namespace windows {

void NameTheProgram() {
    QCoreApplication::setApplicationName(QStringLiteral("taviron"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velorian.taviron"));
}

void StartTheProgram(toolkit::Application& application) {
    QApplication::setWindowIcon(QIcon(toolkit::DecodePicture(QStringLiteral(":/pictures/taviron.png"))));
    application.SetTitle(toolkit::Text(shell::ApplicationTitle));
    CreateWindowSet();
}

}  // namespace windows
