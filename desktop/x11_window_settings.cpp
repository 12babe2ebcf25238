// Xlib calls on SDL's own X11 window.
#include "desktop/x11_window_settings.hpp"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <array>
#include <optional>
#include <string>

namespace platform {
namespace {

// The Motif window-manager hints, as window managers read them: five 32-bit values.
constexpr unsigned long kMwmHintsFunctions = 1UL << 0U;
constexpr unsigned long kMwmHintsDecorations = 1UL << 1U;
// Bit 1 (resize) and bit 4 (maximise) are left out. Bit 0 must stay clear as well: it means "all
// functions" and turns the listed ones into exceptions. The word sent is 4 + 8 + 32 = 44.
constexpr unsigned long kMwmFuncMove = 1UL << 2U;
constexpr unsigned long kMwmFuncMinimize = 1UL << 3U;
constexpr unsigned long kMwmFuncClose = 1UL << 5U;
constexpr unsigned long kMwmDecorBorder = 1UL << 1U;
constexpr unsigned long kMwmDecorTitle = 1UL << 3U;
constexpr unsigned long kMwmDecorMenu = 1UL << 4U;
constexpr unsigned long kMwmDecorMinimize = 1UL << 5U;

void SetClass(Display* display, Window window, const char* name) {
  // XClassHint wants writable strings, hence the copy; it serves as both instance and class name,
  // and may go once the call has returned.
  std::string res(name);
  XClassHint hint{res.data(), res.data()};
  XSetClassHint(display, window, &hint);
}

void SetMotifHints(Display* display, Window window) {
  const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  // For format 32, Xlib reads an array of C longs even where a long has 64 bits, so a fixed 32-bit
  // element type would break this. The first word says which of the next two count.
  std::array<unsigned long, 5> hints{
      kMwmHintsFunctions | kMwmHintsDecorations, kMwmFuncMove | kMwmFuncMinimize | kMwmFuncClose,
      kMwmDecorBorder | kMwmDecorTitle | kMwmDecorMenu | kMwmDecorMinimize, 0, 0};
  XChangeProperty(display, window, motif, motif, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(hints.data()), static_cast<int>(hints.size()));
}

// SDL turns "no position" into a centred place flagged as chosen by the user; without the flags the
// window manager places the window where it puts new windows.
void LetWindowManagerPlace(Display* display, Window window) {
  XSizeHints* hints = XAllocSizeHints();
  if (hints == nullptr) {
    return;
  }
  long supplied = 0;
  // Read, changed and written back, so that the other hints, such as size limits, are kept. Zero
  // means there are no hints to correct.
  if (XGetWMNormalHints(display, window, hints, &supplied) != 0) {
    hints->flags &= ~(USPosition | PPosition);
    XSetWMNormalHints(display, window, hints);
  }
  XFree(hints);
}

std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which struct layout the caller was built with, so it must be
  // filled in before the query.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
    return std::nullopt;
  }
  return info;
}

}  // namespace

void ApplyX11WindowSettings(SDL_Window* window, const char* name) {
  const std::optional<SDL_SysWMinfo> found = X11InfoOf(window);
  if (!found) {
    return;
  }
  const SDL_SysWMinfo& info = *found;
  Display* display = info.info.x11.display;
  const Window x_window = info.info.x11.window;
  SetClass(display, x_window, name);
  SetMotifHints(display, x_window);
  LetWindowManagerPlace(display, x_window);
  // Xlib only queues requests; this sends them now rather than whenever the connection is next
  // used.
  XFlush(display);
}

unsigned long X11WindowOf(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  // No X window has the id 0, and X11ErrorHandlers takes it as no window to watch.
  return info ? info->info.x11.window : 0;
}

Display* X11DisplayOf(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  return info ? info->info.x11.display : nullptr;
}

int X11DepthOf(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  XWindowAttributes attributes{};
  if (!info || XGetWindowAttributes(info->info.x11.display, info->info.x11.window, &attributes) == 0) {
    return 0;
  }
  return attributes.depth;
}

bool TellsX11WindowDestroyed(const SDL_SysWMmsg& message, unsigned long x_window) {
  // Both the message and the X event are unions: the subsystem and then the type must match before
  // the window field means anything.
  return message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == DestroyNotify &&
         message.msg.x11.event.xdestroywindow.window == x_window;
}

}  // namespace platform
