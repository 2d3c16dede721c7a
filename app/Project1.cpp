// Project1: the program's entry; sets up the application, creates the fifteen windows and runs the loop.
#include "Application.h"
#include "CommandLine.h"
#include "Platform.h"
#include "ProgramStart.h"

#include <csignal>

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A terminal or pipe that has gone away loses the program's messages, not the program.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    if (const std::optional<int> status = shell::AnswerCommandLine(argc, argv)) return *status;
    toolkit::WatchForUnreachableDisplay(argc, argv);
    windows::NameTheProgram();
    toolkit::Application Application(argc, argv);
    toolkit::DisplayReached();
    windows::StartTheProgram(Application);
    return Application.Run();
}
