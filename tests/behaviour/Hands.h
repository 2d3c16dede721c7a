// The user's hand through the window system's own routing, for the cases on activation, modality and
// double clicks: input goes where the system sends it, never posted to a window the case chose.
#pragma once

#include "Form.h"
#include "Geometry.h"
#include "Style.h"

#include <functional>

namespace behaviour {

// Clicks the left button `times` over at the centre of the control as it is on the screen, each click
// 50 ms after the one before by the system's clock (2: a double click) and handled before the next: each
// goes to whatever window is at that point when it comes, and nowhere while the system keeps that window
// from input.
void ClickByHand(const toolkit::Control* control, int times = 1);
// Activates the form as a click on its caption does.
void ActivateByHand(const toolkit::Form* form);
// Moves the form's frame to `at` on the screen, as dragging its caption does.
void DragTo(const toolkit::Form* form, toolkit::Point at);
// Runs `act` once the next modal box is up, from within it, then answers the box with Enter; returns
// once the box is answered (or no box came by the time the program had nothing left to do).
void WhileTheNextBoxIsUp(const std::function<void()>& act, const std::function<void()>& bringUp);
// The colour the window system shows at `at` in the control's client area.
toolkit::Rgb ShownColourAt(const toolkit::Control* control, toolkit::Point at);

}  // namespace behaviour
