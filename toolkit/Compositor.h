// What differs where the compositor, not the program, decides where windows go (Wayland).
#pragma once

class QWidget;

namespace toolkit {

// True on Wayland: a client cannot place its windows, the compositor does.
bool CompositorPlacesWindows();

// Where the compositor places windows, makes `owner`'s window the transient parent of `window`, so that it
// opens over it (a compositor centres a dialog over its parent); elsewhere nothing changes, since on X11 a
// transient window would leave the task bar and follow its parent's stacking. Call it before each show.
void OpenOver(QWidget* window, const QWidget* owner);

}  // namespace toolkit
