// Input that reaches a form no longer on screen.
#pragma once

namespace toolkit::rules {

// The window system queues input for the window that was under the pointer or had the keyboard when it
// arrived; input still queued when a form leaves the screen would otherwise be handled by the form the
// user has already left (a second click on Next counting a second time). A form takes input only while
// it is on screen; the backends drop the rest before any rule or control sees it.
constexpr bool FormTakesInput(bool formOnScreen) { return formOnScreen; }

}  // namespace toolkit::rules
