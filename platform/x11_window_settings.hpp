// What SDL does not set on an X11 window: its class, the title-bar buttons offered, and placement by
// the window manager.
#pragma once

#include <SDL.h>

namespace platform {

// For a window of SDL's X11 driver that is not yet shown: sets the class `name` (matched by the
// desktop entry's StartupWMClass), Motif hints offering move, minimise and close with title bar,
// border and window menu but no maximise or resize, and removes the position SDL marked as chosen
// so the window manager places the window. Other drivers: nothing.
void ApplyX11WindowSettings(SDL_Window* window, const char* name);

}  // namespace platform
