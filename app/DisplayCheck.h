// What the program says when Qt can reach no display, or loses it: one sentence and exit status 1.
#pragma once

namespace shell {

// Call before the application object is made: from then on Qt's messages are held back, and Qt's fatal
// "no platform plugin could be initialized" becomes one sentence naming the display and _exit(1).
void WatchForUnreachableDisplay(int argc, char** argv);

// Call once the application object stands: the held messages go out as Qt would have printed them, and from
// then on a lost Wayland connection ends the program with a sentence naming the display and status 1.
void DisplayReached();

}  // namespace shell
