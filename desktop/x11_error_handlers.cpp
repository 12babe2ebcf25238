// Xlib error handlers that keep what failed for the main loop, and one line for a lost connection.
#include "desktop/x11_error_handlers.hpp"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

#include <array>
#include <stdexcept>
#include <string>

#include "desktop/exit_now.hpp"

namespace platform {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IoErrorHandler = int (*)(Display*);

// Xlib's handlers take no context: what they need lives here, for the one X11ErrorHandlers alive.
struct HandlerState {
  ErrorHandler previous_error = nullptr;
  IoErrorHandler previous_io_error = nullptr;
  XID window = 0;
  std::string failure;  // the first unexpected error, as one line; empty while there is none
};
HandlerState state;  // written by Xlib's callbacks, which get no user data

// Core requests by their protocol name (X_SendEvent); an extension's by its opcodes, since naming it
// would take a request to the server, which an error handler must not make.
std::string RequestName(Display* display, const XErrorEvent& error) {
  if (error.request_code >= 128) {
    return "request " + std::to_string(error.request_code) + "." + std::to_string(error.minor_code) +
           " of an extension";
  }
  std::array<char, 128> name{};
  const std::string code = std::to_string(error.request_code);
  XGetErrorDatabaseText(display, "XRequest", code.c_str(), ("request " + code).c_str(), name.data(),
                        static_cast<int>(name.size()));
  return name.data();
}

int OnError(Display* display, XErrorEvent* error) {
  const bool about_window = state.window != 0 && error->resourceid == state.window &&
                            (error->error_code == BadWindow || error->error_code == BadDrawable);
  if (about_window || !state.failure.empty()) {
    return 0;
  }
  std::array<char, 128> text{};
  XGetErrorText(display, error->error_code, text.data(), static_cast<int>(text.size()));
  state.failure =
      std::string("the X server refused a request: ") + text.data() + " in " + RequestName(display, *error);
  return 0;
}

// Xlib exits when this returns, and the connection cannot be used again: the line, then the end.
[[noreturn]] int OnIoError(Display* display) {
  const std::string why = std::string("lost the connection to the display ") + DisplayString(display) +
                          " (the X server closed it or stopped)";
  ExitNowWithLine(why.c_str());
}

}  // namespace

X11ErrorHandlers::X11ErrorHandlers() {
  state = HandlerState{};
  state.previous_error = XSetErrorHandler(OnError);
  state.previous_io_error = XSetIOErrorHandler(OnIoError);
}

X11ErrorHandlers::~X11ErrorHandlers() {
  XSetErrorHandler(state.previous_error);
  XSetIOErrorHandler(state.previous_io_error);
}

void X11ErrorHandlers::WatchWindow(unsigned long x_window) {
  state.window = x_window;
}

void X11ErrorHandlers::Check() const {
  if (!state.failure.empty()) {
    throw std::runtime_error(state.failure);
  }
}

}  // namespace platform
