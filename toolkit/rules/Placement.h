// Where a window goes when it is first shown: the rules as functions of the screens' rectangles.
#pragma once

#include "Geometry.h"

#include <cstddef>
#include <vector>

namespace toolkit::rules {

// The top-left of a window of outer size `outer` (frame included) centred on `screen`; neither
// coordinate goes above or left of the screen, so a window larger than it keeps its title bar on it.
Point CentreOnScreen(const Rect& screen, Size outer);

// The index of the screen that holds the most of `window` (on a tie, the earlier one; 0 when none does).
std::size_t ScreenHoldingMost(const std::vector<Rect>& screens, const Rect& window);

// The same over the whole desktop, the bounding box of `screens` (the primary first). Where the
// centre would leave part of the window inside the desktop but on no screen (between monitors of
// different sizes), the window moves the least distance that puts it wholly on the screen that holds
// most of it (on a tie, the earlier one).
Point CentreOnDesktop(const std::vector<Rect>& screens, Size outer);

}  // namespace toolkit::rules
