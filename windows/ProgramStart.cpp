// The program's names, icon, title and windows, set up around its application object.
#include "ProgramStart.h"

#include "SharedTexts.h"
#include "WindowSet.h"

namespace windows {

void NameTheProgram() { toolkit::Application::NameProgram("taviron", "example.velorian.taviron"); }

void StartTheProgram(toolkit::Application& application) {
    application.SetIcon("taviron.png");
    application.SetTitle(std::string(shell::ApplicationTitle));
    CreateWindowSet();
}

}  // namespace windows
