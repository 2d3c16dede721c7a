// Where a window goes when it is first shown: the rules as functions of the screens' rectangles.
#pragma once

#include "Geometry.h"

#include <cstddef>
#include <optional>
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

// The top-left of a form of outer size `outer` shown with `placement`: centred on the desktop, or on the
// screen that holds the most of `opener`, the frame of the form it is opened from (the primary screen
// when there is none). No screens at all: the origin.
Point PlaceForm(Placement placement, const std::vector<Rect>& screens, Size outer, const std::optional<Rect>& opener);

}  // namespace toolkit::rules
