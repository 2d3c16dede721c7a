// The program-wide references to the fifteen windows, looked up by their identity.
#pragma once

#include "Form.h"
#include "QuizEngine.h"

namespace windows {

// The window behind an identity; valid from the end of start-up to the end of the process.
toolkit::Form* FormOf(quiz::WindowId window);

// Creates the fifteen windows in their fixed order and sets every reference; the first is the main window.
// Form1 is created at once, the others follow the first frame on screen or come when first needed.
void CreateWindowSet();

}  // namespace windows

using windows::FormOf;
