// What differs where the compositor, not the program, decides where windows go (Wayland).
#pragma once

#include <QList>

class QWidget;

namespace toolkit {

// True on Wayland: a client cannot place its windows, the compositor does.
bool CompositorPlacesWindows();

// Where the compositor places windows, makes `owner`'s window the transient parent of `window`, so that it
// opens over it (a compositor centres a dialog over its parent); elsewhere nothing changes, since on X11 a
// transient window would leave the task bar and follow its parent's stacking. Call it before each show.
void OpenOver(QWidget* window, const QWidget* owner);

// Where the compositor tells apart windows with the same caption by a number (kwin appends " <2>" while another
// window with the same words is on screen, and decides that only when a new title arrives): tells it the titles
// of `windows` anew once a window has left, so that a successor mapped just after it never shows the number.
void RetellTitles(const QList<QWidget*>& windows);

}  // namespace toolkit
