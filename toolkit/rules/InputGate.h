// Which input a form handles: none while a modal box is up or once it has left the screen, and not the
// second half of a double click whose first half opened it.
#pragma once

#include "Geometry.h"

#include <cstdint>

namespace toolkit::rules {

// A press of a mouse button (a double click's too), its release, a key pressed, anything else.
enum class InputKind { Press, Release, Key, Other };

// What the gate is told of one piece of input, as the platform delivered it.
struct Input {
    InputKind kind = InputKind::Other;
    const void* form = nullptr;  // the form it is for
    bool formOnScreen = false;
    Point at;               // of a press or release: on the screen
    std::int64_t ms = 0;    // of a press: the platform's time stamp
    int doubleClickMs = 0;  // the platform's double-click interval and distance
    int doubleClickSlop = 0;
};

// The window system queues input for the window that was under the pointer or had the keyboard when it
// arrived. Input still queued when a form leaves the screen would be handled by the form the user has
// left; and a double click on a button that opens a form in its place would press the new form's button
// with its second half (a second Next, its "make a choice" notice). Neither is what the user meant, and a
// modal box is to have the program to itself.
class InputGate {
public:
    // Whether the form handles the input; what it drops, it drops whole (a dropped press with its release).
    bool FormTakesInput(const Input& input, bool modalBoxUp);

private:
    bool pressed_ = false;  // a press was taken: its form, place and time
    const void* pressForm_ = nullptr;
    Point pressAt_;
    std::int64_t pressMs_ = 0;
    bool dropping_ = false;  // a press was dropped: so are its release and the event that comes with it
    Point droppedAt_;
    std::int64_t droppedMs_ = 0;
};

}  // namespace toolkit::rules
