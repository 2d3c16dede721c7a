// The program's start-up around its application object, shared by its entry, the benchmarks and the scripted runs.
#pragma once

#include "Application.h"

namespace windows {

// Before the application object exists: the names the desktop knows the program by.
void NameTheProgram();

// Once it exists: the window icon, the title and the fifteen windows (Form1 at once, the others after it).
void StartTheProgram(toolkit::Application& application);

}  // namespace windows
