// Project1: the program's entry; sets up the application, creates the fifteen windows and runs the loop.
#include "Application.h"
#include "CommandLine.h"
#include "Controls.h"
#include "DisplayCheck.h"
#include "SharedTexts.h"
#include "WindowSet.h"

#include <QIcon>
#include <csignal>

int main(int argc, char** argv) {
    // A terminal or pipe that has gone away loses the program's messages, not the program.
    std::signal(SIGPIPE, SIG_IGN);
    if (const std::optional<int> status = shell::AnswerCommandLine(argc, argv)) return *status;
    shell::WatchForUnreachableDisplay(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("taviron"));
    QGuiApplication::setDesktopFileName(QStringLiteral("example.velorian.taviron"));
    toolkit::Application Application(argc, argv);
    shell::DisplayReached();
    QApplication::setWindowIcon(QIcon(toolkit::DecodePicture(QStringLiteral(":/pictures/taviron.png"))));
    Application.SetTitle(toolkit::Text(shell::ApplicationTitle));
    windows::CreateWindowSet();
    return Application.Run();
}
