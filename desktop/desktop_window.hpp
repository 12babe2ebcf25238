// A form in a real window on the desktop: its timers, its key state and its drawing.
#pragma once

#include "platform/form.hpp"
#include "platform/key_state.hpp"

namespace platform {

// Opens the form's window, raises `Load`, shows the window, then delivers the form's `Timer` events
// on this thread until the window is closed; returns the exit status then (0). A platform failure
// (a request the X server refused included) throws std::runtime_error with one line naming what
// failed and why; whatever a handler throws passes through. A lost connection to the X server, or
// the window destroyed by another program, ends the process at once with one line and status 1.
int RunOnDesktop(Form& form, KeyState& keys);

}  // namespace platform
