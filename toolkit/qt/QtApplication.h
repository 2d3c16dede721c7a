// What the Qt part of the application object offers beyond the face: the fonts the program draws with.
#pragma once

#include "FontSet.h"

#include <QString>

namespace toolkit::qt {

// What the program draws text with, Qt's strings being in `language`: the windows' two families (the
// first is the application font, which draws Qt's strings too) and the window manager's caption font,
// which the notice box measures.
FontNeeds ProgramFontNeeds(const QString& language);

}  // namespace toolkit::qt
