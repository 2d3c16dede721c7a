// The X server under the Qt backend, for the behaviour suite on the xcb platform: what X and the window
// manager show of the program's windows, and input as the X server delivers it (the XTEST extension).
#pragma once

#include "Geometry.h"
#include "Style.h"

#include <QWidget>
#include <cstdint>
#include <string>

namespace behaviour::x11 {

// Whether the program runs on an X server (the xcb platform), not offscreen.
bool Running();

// Lets the program handle everything the server has sent it, then waits until the window manager has acted
// on what the program asked of it and what X shows of the program's windows agrees with what the program
// thinks (mapped, size, the window with the keyboard), or a few seconds have gone by.
void Settle();
// Only until the program has handled every event the server has sent it so far (the window manager's
// reactions to them may still be on their way).
void HandleSent();

// What X shows of a top-level window: its title, client size, the client's top-left on the screen, the
// frame the window manager draws round it, whether it is mapped.
std::string Title(const QWidget* window);
toolkit::Size ClientSize(const QWidget* window);
toolkit::Point ClientOrigin(const QWidget* window);
toolkit::Rect Frame(const QWidget* window);
toolkit::Margins FrameExtents(const QWidget* window);
bool Viewable(const QWidget* window);
// A point of a widget on the screen, by where X has put its window.
toolkit::Point OnScreenAt(const QWidget* widget, toolkit::Point at);
toolkit::Rect Screen();
// The program's top-level window that has the keyboard, none if another (or no) window has it.
QWidget* KeyboardWindow();
// The colour on the screen at a point.
toolkit::Rgb PixelAt(toolkit::Point onScreen);

// Input through the server, as the keyboard and the mouse give it; each returns once the server has it.
enum class Keysym : std::uint32_t {
    Tab = 0xff09,
    Left = 0xff51,
    Up = 0xff52,
    Right = 0xff53,
    Down = 0xff54,
    Return = 0xff0d,
    Space = 0x20,
    Escape = 0xff1b,
    ShiftL = 0xffe1,
};
void KeyDown(Keysym key);
void KeyUp(Keysym key);
void PointerTo(toolkit::Point onScreen);
// The left button, on a window of the program or not; a press, unless one of a burst, given once the program
// has it, as a hand's press lasts a moment.
void Button(bool down, bool onTheProgram = true, bool awaitPress = true);

// A click on the window's caption, where the window shows one clear of the program's other windows; else
// the task bar's request.
void ClickCaption(const QWidget* window);
// Requests to the window manager, as a task bar or the user's hand on the frame makes them; a move or a
// resize returns once it shows.
void RequestActive(const QWidget* window);
void RequestClose(const QWidget* window);
void RequestFramePlace(const QWidget* window, toolkit::Point frameAt);
void RequestClientSize(const QWidget* window, toolkit::Size client);

}  // namespace behaviour::x11
