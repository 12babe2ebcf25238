// Xlib and XTest for the end-to-end tests.
#include "tests/e2e/x_desktop.hpp"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "tests/support/child_process.hpp"

namespace vantorel_test {
namespace {

// Drives a real X server over one Xlib connection: finds windows by title, reads their pixels and
// properties, sends key events through XTest, and asks the window manager to act through client
// messages to the root window. Requests that change something on this connection are followed by
// XSync, so the server has processed them when the method returns. The window manager and the game
// react later, which is why the waiting methods poll against a deadline. The installed error
// handler lets a refused request come back as a failure result.
std::optional<std::string> TitleOf(Display* display, Window window) {
  const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // The length 1024 counts 32-bit units, so up to 4096 bytes of title are read.
  if (XGetWindowProperty(display, window, net_name, 0, 1024, False, utf8, &type, &format, &count, &after,
                         &data) == Success &&
      data != nullptr) {
    std::string title(reinterpret_cast<char*>(data), count);
    XFree(data);
    return title;
  }
  return std::nullopt;
}

// Depth-first search that tests the window itself before its children. It has to descend the whole
// tree because a window manager usually reparents a client into a frame, so the client is not a
// direct child of the root. A matching title on a window that is not viewable does not count, and
// the search goes on below it.
std::optional<Window> Find(Display* display, Window window, const std::string& title) {
  if (TitleOf(display, window) == title) {
    XWindowAttributes attributes;
    if (XGetWindowAttributes(display, window, &attributes) != 0 && attributes.map_state == IsViewable) {
      return window;
    }
  }
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // The window may have been destroyed since its parent listed it; that branch then simply holds
  // no match.
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) {
    return std::nullopt;
  }
  std::optional<Window> found;
  for (unsigned i = 0; i < count && !found; ++i) {
    found = Find(display, children[i], title);
  }
  if (children != nullptr) {
    XFree(children);
  }
  return found;
}

// Windows come and go under the tests (a capture while the window manager unmaps one): a failed
// request shows as an empty answer, not as the end of the test program.
int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

}  // namespace

XDesktop::XDesktop() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    throw std::runtime_error("no X display: run under tests/e2e/with-x-server.sh");
  }
  // The handler is process-wide and replaces Xlib's default, which would print the error and exit.
  XSetErrorHandler(IgnoreError);
}

XDesktop::~XDesktop() {
  XCloseDisplay(display_);
}

// The search runs before the deadline is checked, so a limit of 0 still looks once.
std::optional<Window> XDesktop::WaitForWindow(const std::string& title, std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (auto window = Find(display_, DefaultRootWindow(display_), title)) {
      return window;
    }
    if (std::chrono::steady_clock::now() >= until) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

Screenshot XDesktop::Capture(Window window) {
  XWindowAttributes attributes{};
  // The server refuses XGetImage on a window that is not viewable, so that case is answered before
  // asking.
  if (XGetWindowAttributes(display_, window, &attributes) == 0 || attributes.map_state != IsViewable) {
    return {};
  }
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  Screenshot shot;
  // The window can still be unmapped between the check above and this request.
  if (image == nullptr) {
    return shot;
  }
  shot.width = attributes.width;
  shot.height = attributes.height;
  shot.pixels.reserve(static_cast<std::size_t>(shot.width) * static_cast<std::size_t>(shot.height));
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // The shifts hold for a visual with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
      // 7: pixel 0xADADBD gives 173, 173, 189, which is kCanvas.
      const unsigned long pixel = XGetPixel(image, x, y);
      shot.pixels.push_back({static_cast<std::uint8_t>((pixel & image->red_mask) >> 16U),
                             static_cast<std::uint8_t>((pixel & image->green_mask) >> 8U),
                             static_cast<std::uint8_t>(pixel & image->blue_mask)});
    }
  }
  XDestroyImage(image);
  return shot;
}

// Returns the last capture even when the time ran out, so the caller must test the condition again
// on the result.
Screenshot XDesktop::CaptureUntil(Window window, const std::function<bool(const Screenshot&)>& holds,
                                  std::chrono::milliseconds limit) {
  const auto until = std::chrono::steady_clock::now() + limit;
  for (;;) {
    Screenshot shot = Capture(window);
    if (holds(shot) || std::chrono::steady_clock::now() >= until) {
      return shot;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

XSizeHints XDesktop::NormalHints(Window window) {
  XSizeHints hints{};
  long supplied = 0;
  XGetWMNormalHints(display_, window, &hints, &supplied);
  return hints;
}

// Accepts a property of whatever type, which lets AtomNames read atom lists and WmState read
// WM_STATE through it. A missing property, or one whose format is not 32, gives an empty vector.
std::vector<unsigned long> XDesktop::Cardinals(Window window, const char* property) {
  const Atom atom = XInternAtom(display_, property, False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(display_, window, atom, 0, 1 << 20, False, AnyPropertyType, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    if (format == 32) {
      // Xlib delivers format-32 items as an array of long, 8 bytes each on 64-bit Linux, so
      // reading them as 32-bit integers would give wrong values.
      const auto* longs = reinterpret_cast<const unsigned long*>(data);
      values.assign(longs, longs + count);
    }
    XFree(data);
  }
  return values;
}

std::vector<std::string> XDesktop::AtomNames(Window window, const char* property) {
  std::vector<std::string> names;
  for (const unsigned long atom : Cardinals(window, property)) {
    char* name = XGetAtomName(display_, atom);
    names.emplace_back(name);
    XFree(name);
  }
  return names;
}

std::string XDesktop::WindowClass(Window window) {
  XClassHint hint{};
  if (XGetClassHint(display_, window, &hint) == 0) {
    return {};
  }
  std::string both = std::string(hint.res_name) + "/" + hint.res_class;
  XFree(hint.res_name);
  XFree(hint.res_class);
  return both;
}

// The state is the first item of the property. A missing property gives 0, the same number as
// ICCCM's WithdrawnState.
long XDesktop::WmState(Window window) {
  const auto values = Cardinals(window, "WM_STATE");
  return values.empty() ? 0 : static_cast<long>(values[0]);
}

// Presses just the key that carries the keysym, without the modifiers a shifted symbol would need.
void XDesktop::Key(KeySym key, bool down) {
  KeyCodeEvent(XKeysymToKeycode(display_, key), down);
}

void XDesktop::KeyCodeEvent(KeyCode code, bool down) {
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  // Without the sync the event could wait in Xlib's output buffer, and a caller's sleep between
  // press and release would not measure how long the key is held.
  XSync(display_, False);
}

// Exchanges the whole keysym lists of the two keys, so a second call with the same arguments swaps
// them back.
void XDesktop::SwapKeys(KeySym a, KeySym b) {
  const KeyCode code_a = XKeysymToKeycode(display_, a);
  const KeyCode code_b = XKeysymToKeycode(display_, b);
  int per_code = 0;
  KeySym* a_syms = XGetKeyboardMapping(display_, code_a, 1, &per_code);
  int per_code_b = 0;
  KeySym* b_syms = XGetKeyboardMapping(display_, code_b, 1, &per_code_b);
  // One row width is passed to both changes, so the two lists must be equally wide.
  if (a_syms != nullptr && b_syms != nullptr && per_code == per_code_b) {
    XChangeKeyboardMapping(display_, code_a, per_code, b_syms, 1);
    XChangeKeyboardMapping(display_, code_b, per_code, a_syms, 1);
  }
  XFree(a_syms);
  XFree(b_syms);
  // The round trip also brings the MappingNotify events into the queue, where the loop below looks
  // for them.
  XSync(display_, False);
  // This connection's own cache follows the server's MappingNotify.
  XEvent event;
  while (XCheckTypedEvent(display_, MappingNotify, &event)) {
    XRefreshKeyboardMapping(&event.xmapping);
  }
}

Window XDesktop::OpenFocusedWindow() {
  const int screen = DefaultScreen(display_);
  // Places the window near the bottom right corner: on a screen 1280 wide x is 1160, and the 100
  // pixels end 20 short of the edge, leaving out the border.
  const int x = DisplayWidth(display_, screen) - 120;
  const int y = DisplayHeight(display_, screen) - 120;
  const Window window =
      XCreateSimpleWindow(display_, DefaultRootWindow(display_), x, y, 100, 100, 0, 0, 0xffffff);
  XSizeHints hints{};
  // These flags mark position and size as chosen by the user, which window managers normally
  // respect instead of placing the window themselves.
  hints.flags = USPosition | USSize;
  hints.x = x;
  hints.y = y;
  hints.width = 100;
  hints.height = 100;
  XSetWMNormalHints(display_, window, &hints);
  XStoreName(display_, window, "other window");
  XMapWindow(display_, window);
  XSync(display_, False);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
  // Activation is repeated because the window manager may not have taken charge of the new window
  // yet. The window is returned after 3 seconds even if it never got the focus.
  while (Focus() != window && std::chrono::steady_clock::now() < until) {
    Activate(window);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return window;
}

Window XDesktop::Focus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  return focus;
}

// The event names the window it concerns but is sent to the root with the substructure masks, as
// EWMH prescribes, because that is where the window manager listens.
void XDesktop::SendToRoot(Window window, const char* message, long data0, long data1, long data2) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, message, False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = data0;
  event.xclient.data.l[1] = data1;
  event.xclient.data.l[2] = data2;
  XSendEvent(display_, DefaultRootWindow(display_), False, SubstructureRedirectMask | SubstructureNotifyMask,
             &event);
  XSync(display_, False);
}

// Source 2: a pager or taskbar, which the window manager obeys without focus-stealing checks.
void XDesktop::Activate(Window window) {
  SendToRoot(window, "_NET_ACTIVE_WINDOW", 2, CurrentTime);
}

void XDesktop::Minimise(Window window) {
  XIconifyWindow(display_, window, DefaultScreen(display_));
  XSync(display_, False);
}

void XDesktop::RequestMaximise(Window window) {
  constexpr long kAdd = 1;
  // One message carries both directions, so the window manager can maximise in a single step.
  SendToRoot(window, "_NET_WM_STATE", kAdd,
             static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_HORZ", False)),
             static_cast<long>(XInternAtom(display_, "_NET_WM_STATE_MAXIMIZED_VERT", False)));
}

std::pair<int, int> XDesktop::Size(Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return {attributes.width, attributes.height};
}

void XDesktop::RequestClose(Window window) {
  // The timestamp comes first here and the source second, the reverse of _NET_ACTIVE_WINDOW.
  SendToRoot(window, "_NET_CLOSE_WINDOW", CurrentTime, 2);
}

void XDesktop::Destroy(Window window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

// Changes the layout of the whole server, which outlasts this object, so a test has to put back
// the layout that later ones expect.
void XDesktop::SetLayouts(const std::string& layouts) {
  ChildProcess setxkbmap({"/usr/bin/setxkbmap", "-display", DisplayString(display_), "-layout", layouts});
  if (setxkbmap.WaitExit(std::chrono::seconds(10)) != std::optional<int>(0)) {
    throw std::runtime_error("setxkbmap -layout " + layouts + " failed");
  }
}

// The group counts from 0 in the order given to SetLayouts: after "fr,us", 0 is French and 1 is
// US.
void XDesktop::LockGroup(unsigned group) {
  XkbLockGroup(display_, XkbUseCoreKbd, group);
  XSync(display_, False);
}

// Looks a key up by its XKB name, which denotes a position on the keyboard and not the symbol
// typed there. Returns 0, which is no valid key code, when the name is unknown or the keymap
// cannot be read.
KeyCode XDesktop::CodeAtPlace(const std::string& place) {
  XkbDescPtr xkb = XkbGetMap(display_, 0, XkbUseCoreKbd);
  if (xkb != nullptr && XkbGetNames(display_, XkbKeyNamesMask, xkb) != Success) {
    XkbFreeKeyboard(xkb, 0, True);
    xkb = nullptr;
  }
  KeyCode found = 0;
  for (int code = xkb == nullptr ? 1 : xkb->min_key_code; xkb != nullptr && code <= xkb->max_key_code;
       ++code) {
    const char* name = xkb->names->keys[code].name;
    // A name that fills its four bytes, such as AC03, has no terminating zero, so the search for
    // the end is bounded by XkbKeyNameLength.
    if (std::string(name, std::find(name, name + XkbKeyNameLength, '\0')) == place) {
      found = static_cast<KeyCode>(code);
      break;
    }
  }
  if (xkb != nullptr) {
    XkbFreeKeyboard(xkb, 0, True);
  }
  return found;
}

bool XDesktop::GrabKeyboard(Window window) {
  // Passing False for owner_events sends the key events to the given window alone, and the
  // asynchronous modes keep events flowing during the grab.
  const int status = XGrabKeyboard(display_, window, False, GrabModeAsync, GrabModeAsync, CurrentTime);
  XSync(display_, False);
  return status == GrabSuccess;
}

void XDesktop::UngrabKeyboard() {
  XUngrabKeyboard(display_, CurrentTime);
  XSync(display_, False);
}

}  // namespace vantorel_test
