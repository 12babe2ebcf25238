// The game on a display that fails it: an X server that stops mid-match, a screen depth SDL cannot
// draw to. Either way one line of ours on stderr and status 1, soon.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/child_process.hpp"
#include "tests/support/x_server_pid.hpp"
// Last: it brings in Xlib's macros.
#include "tests/e2e/x_desktop.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Vantorel - Blue vs Red";

long LinesIn(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}

int DefaultScreenDepth() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) {
    return 0;
  }
  const int depth = DefaultDepth(display, DefaultScreen(display));
  XCloseDisplay(display);
  return depth;
}

// Run with X_SERVER_SCREEN at 8 or 30 bits (see CMakeLists.txt).
TEST(DisplayFailure, AScreenDepthSdlCannotDrawToGivesOneLineNamingIt) {
  const int depth = DefaultScreenDepth();
  ASSERT_TRUE(depth == 8 || depth == 30) << "screen depth " << depth;
  vantorel_test::ChildProcess game({VANTOREL_PROGRAM}, {}, true);
  EXPECT_EQ(game.WaitExit(10s), std::optional<int>(1));
  const std::string error = game.StandardError();
  EXPECT_EQ(error.rfind("vantorel: cannot draw in the window: the screen's depth of " +
                            std::to_string(depth) + " bits per pixel is not one SDL can draw to",
                        0),
            0U)
      << error;
  EXPECT_EQ(LinesIn(error), 1) << error;
}

// Ends the X server it runs in (see CMakeLists.txt): run it in a server of its own.
TEST(DisplayFailure, TheXServerStoppingMidMatchGivesOneLineAndStatusOneWithinASecond) {
  const std::optional<pid_t> server = vantorel_test::XServerPid();
  ASSERT_TRUE(server.has_value()) << "no local X server found";
  vantorel_test::ChildProcess game({VANTOREL_PROGRAM}, {}, true);
  {
    // This test's own connection goes before the server does.
    vantorel_test::XDesktop x;
    ASSERT_TRUE(x.WaitForWindow(kTitle, 10s).has_value());
    x.Key(XK_d, true);
    std::this_thread::sleep_for(300ms);
    x.Key(XK_d, false);
  }
  ASSERT_EQ(kill(*server, SIGKILL), 0);
  EXPECT_EQ(game.WaitExit(1s), std::optional<int>(1));
  const std::string error = game.StandardError();
  EXPECT_EQ(error.rfind("vantorel: lost the connection to the display :", 0), 0U) << error;
  EXPECT_EQ(LinesIn(error), 1) << error;
}

}  // namespace
