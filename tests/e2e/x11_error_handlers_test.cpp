// The game's Xlib error handlers against a real X server: which refused requests end the game with
// which line, and which are ignored as coming from the game's window being gone.
#include "desktop/x11_error_handlers.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
// Last: its None macro would clash with GoogleTest's.
#include <X11/Xlib.h>

namespace {

struct Case {
  const char* name;
  bool watch_window;    // the handlers know the window as the game's
  bool on_the_window;   // the failing request names that (destroyed) window, else an id never made
  const char* failure;  // Check()'s line, nullptr for none
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class X11ErrorHandlersTest : public ::testing::TestWithParam<Case> {};

TEST_P(X11ErrorHandlersTest, ChecksWhatTheServerRefused) {
  const Case& c = GetParam();
  Display* display = XOpenDisplay(nullptr);
  ASSERT_NE(display, nullptr) << "run under tests/e2e/with-x-server.sh";
  std::optional<std::string> failure;
  {
    platform::X11ErrorHandlers handlers;
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    if (c.watch_window) {
      handlers.WatchWindow(window);
    }
    XDestroyWindow(display, window);
    constexpr Window kNeverMade = 0x1fffffff;
    XMapWindow(display, c.on_the_window ? window : kNeverMade);
    XSync(display, False);
    try {
      handlers.Check();
    } catch (const std::runtime_error& error) {
      failure = error.what();
    }
  }
  XCloseDisplay(display);
  if (c.failure == nullptr) {
    EXPECT_EQ(failure, std::nullopt);
  } else {
    EXPECT_EQ(failure, std::optional<std::string>(c.failure));
  }
}

constexpr const char* kRefusedMap =
    "the X server refused a request: BadWindow (invalid Window parameter) in X_MapWindow";

INSTANTIATE_TEST_SUITE_P(Requests, X11ErrorHandlersTest,
                         ::testing::Values(Case{"UnknownWindowNamesTheRequest", false, false, kRefusedMap},
                                           Case{"GameWindowGoneIsExpected", true, true, nullptr},
                                           Case{"OtherWindowStillCounts", true, false, kRefusedMap},
                                           Case{"UnwatchedWindowGoneNamesTheRequest", false, true,
                                                kRefusedMap}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
