// What SDL does not set on an X11 window: its class, the title-bar buttons offered, and placement by
// the window manager; and what the X server tells about the window that SDL passes over.
#pragma once

#include <SDL.h>

struct _XDisplay;  // NOLINT(bugprone-reserved-identifier): Xlib's Display, kept out of this header

namespace platform {

// For a window of SDL's X11 driver that is not yet shown: sets the class `name` (matched by the
// desktop entry's StartupWMClass), Motif hints offering move, minimise and close with title bar,
// border and window menu but no maximise or resize, and removes the position SDL marked as chosen
// so the window manager places the window. Other drivers: nothing.
void ApplyX11WindowSettings(SDL_Window* window, const char* name);

// The X window under a window of SDL's X11 driver; 0 for other drivers.
unsigned long X11WindowOf(SDL_Window* window);
// SDL's connection to the X server that window lives on; null for other drivers.
::_XDisplay* X11DisplayOf(SDL_Window* window);  // NOLINT(bugprone-reserved-identifier)
// The colour depth of that X window in bits per pixel; 0 for other drivers.
int X11DepthOf(SDL_Window* window);

// Whether `message` (an SDL_SYSWMEVENT's) tells that the X window `x_window` was destroyed. SDL
// ignores that event; only another program can cause it while the game runs.
bool TellsX11WindowDestroyed(const SDL_SysWMmsg& message, unsigned long x_window);

}  // namespace platform
