// Xlib and XTest calls behind XClient; X errors (a window gone or not yet viewable) are ignored.
#include "tests/support/x_client.hpp"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vantorel_test {
namespace {

// A window that vanishes between the query and the use is a normal race here, not a failure.
int IgnoreXError(Display* /*display*/, XErrorEvent* /*event*/) {
  // Xlib's default handler would end the process on such an error; the value returned here is
  // ignored.
  return 0;
}

std::string TitleOf(Display* display, Window window) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) == 0 || name == nullptr) {
    return {};
  }
  // Xlib allocated the name, so it is copied before XFree gives it back.
  std::string title(name);
  XFree(name);
  return title;
}

}  // namespace

// Works in two steps: /proc/net/unix gives the inodes of the sockets bound to the display's path,
// then the open descriptors of each process are searched for one of them.
std::optional<pid_t> XServerPid() {
  const char* display = std::getenv("DISPLAY");  // NOLINT(concurrency-mt-unsafe): read before threads start
  // An unset DISPLAY, or one with a host name in front such as "host:0", gives no result.
  if (display == nullptr || display[0] != ':') {
    return std::nullopt;
  }
  // ":N" or ":N.S": the server of display N listens on /tmp/.X11-unix/XN (and its abstract twin).
  const std::string socket = "/tmp/.X11-unix/X" + std::string(display + 1, std::strcspn(display + 1, "."));
  std::set<std::string> listening;
  std::ifstream sockets("/proc/net/unix");
  std::string line;
  while (std::getline(sockets, line)) {
    std::istringstream fields(line);
    std::string field;
    std::vector<std::string> columns;
    while (fields >> field) {
      columns.push_back(field);
    }
    // Num RefCount Protocol Flags Type St Inode Path
    if (columns.size() == 8 && (columns[7] == socket || columns[7] == "@" + socket)) {
      // Inode 12345 becomes "socket:[12345]", the text that a descriptor's link under /proc shows
      // for that socket.
      listening.insert("socket:[" + columns[6] + "]");
    }
  }
  if (listening.empty()) {
    return std::nullopt;
  }
  // The process holding one of those sockets open is the server.
  std::error_code error;
  for (const auto& process : std::filesystem::directory_iterator("/proc", error)) {
    const std::string name = process.path().filename();
    // Process directories are named by digits alone; this also keeps stol below from meeting other
    // text.
    if (name.find_first_not_of("0123456789") != std::string::npos) {
      continue;
    }
    // Because an error code is passed, a descriptor directory that may not be opened gives an
    // empty range instead of an exception.
    for (const auto& fd : std::filesystem::directory_iterator(process.path() / "fd", error)) {
      if (listening.contains(std::filesystem::read_symlink(fd.path(), error).string())) {
        return static_cast<pid_t>(std::stol(name));
      }
    }
  }
  return std::nullopt;
}

XClient::XClient() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    throw std::runtime_error("cannot open the X display (is DISPLAY set?)");
  }
  int event_base = 0;
  int error_base = 0;
  int major = 0;
  int minor = 0;
  if (XTestQueryExtension(display_, &event_base, &error_base, &major, &minor) == 0) {
    // The destructor does not run when a constructor throws, so the connection is closed here.
    XCloseDisplay(display_);
    throw std::runtime_error("the X server has no XTest extension");
  }
  // Xlib keeps one error handler for the whole process, not one for each display.
  XSetErrorHandler(IgnoreXError);
}

XClient::~XClient() {
  // Releasing a key needs the connection, so this comes before closing it.
  ReleaseAllKeys();
  XCloseDisplay(display_);
}

// Tests all direct children before going deeper. A depth of 2 from the root covers three levels:
// its children, their children and one level more.
std::optional<Window> XClient::FindBelow(Window parent, const std::string& title, int depth) {
  Window root = 0;
  Window up = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display_, parent, &root, &up, &children, &count) == 0) {
    return std::nullopt;
  }
  // Frees the list on every way out, including the early return of a match; a null list is left
  // alone.
  const std::unique_ptr<Window, int (*)(void*)> owned(children, XFree);
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, children[i], &attributes) != 0 && attributes.map_state == IsViewable &&
        TitleOf(display_, children[i]) == title) {
      return children[i];
    }
  }
  // Window managers put the client window inside a frame of their own: look one or two levels down.
  for (unsigned int i = 0; i < count && depth > 0; ++i) {
    if (auto found = FindBelow(children[i], title, depth - 1)) {
      return found;
    }
  }
  return std::nullopt;
}

std::optional<Window> XClient::FindWindow(const std::string& title) {
  return FindBelow(DefaultRootWindow(display_), title, 2);
}

std::optional<Window> XClient::AwaitWindow(const std::string& title, std::chrono::milliseconds limit,
                                           const std::function<bool()>& alive) {
  const auto give_up = std::chrono::steady_clock::now() + limit;
  // A limit of zero, or a program already gone, ends the wait without a single look.
  while (std::chrono::steady_clock::now() < give_up && alive()) {
    if (auto window = FindWindow(title)) {
      return window;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return std::nullopt;
}

std::optional<Rgb> XClient::PixelAt(Window window, int x, int y) {
  XImage* image = XGetImage(display_, window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (image == nullptr) {
    return std::nullopt;
  }
  const unsigned long pixel = XGetPixel(image, 0, 0);
  // The shifts fit the usual masks of eight bits each with red highest: pixel 0x336699 gives 0x33,
  // 0x66 and 0x99.
  const Rgb rgb{static_cast<std::uint8_t>((pixel & image->red_mask) >> 16U),
                static_cast<std::uint8_t>((pixel & image->green_mask) >> 8U),
                static_cast<std::uint8_t>(pixel & image->blue_mask)};
  XDestroyImage(image);
  return rgb;
}

void XClient::SetKey(unsigned long keysym, bool down) {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  // The keyboard map has no key for this keysym, so nothing is sent and held_ stays as it was.
  if (code == 0) {
    return;
  }
  XTestFakeKeyEvent(display_, code, down ? True : False, CurrentTime);
  // Xlib buffers requests; without the flush the key event could wait until some later call.
  XFlush(display_);
  if (down) {
    held_.insert(keysym);
  } else {
    held_.erase(keysym);
  }
}

void XClient::ReleaseAllKeys() {
  // SetKey erases the keysym from held_, so the first element is fetched afresh each time instead
  // of iterating over a set that changes.
  while (!held_.empty()) {
    SetKey(*held_.begin(), false);
  }
}

void XClient::RequestClose(Window window) {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server sends the event to the client that created the window,
  // whatever events it selected.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XFlush(display_);
}

}  // namespace vantorel_test
