// The game under valgrind's memcheck through a short scripted match on the real window: a goal, both
// figures moving, then the close request. Any memory error or definite leak outside the libraries the
// suppressions file names fails the run (valgrind's own exit status).
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/child_process.hpp"
// Last: it brings in Xlib's macros.
#include "tests/e2e/x_desktop.hpp"

namespace {

using std::chrono::milliseconds;
using vantorel_test::ChildProcess;
using vantorel_test::XDesktop;

constexpr int kValgrindFound = 99;  // valgrind's exit status when it reports an error

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void HoldFor(XDesktop& x, KeySym key, milliseconds time) {
  x.Key(key, true);
  std::this_thread::sleep_for(time);
  x.Key(key, false);
}

TEST(Memcheck, AScriptedMatchEndsWithNoMemoryErrorAndNoDefiniteLeak) {
  const std::string log = testing::TempDir() + "vantorel-memcheck.log";
  XDesktop x;
  ChildProcess game(
      {VALGRIND_PROGRAM, "--tool=memcheck", "--leak-check=full", "--errors-for-leak-kinds=definite",
       "--child-silent-after-fork=yes", "--error-exitcode=" + std::to_string(kValgrindFound),
       std::string("--suppressions=") + VALGRIND_SUPPRESSIONS, "--log-file=" + log, VANTOREL_PROGRAM});
  const std::optional<Window> window = x.WaitForWindow("Vantorel - Blue vs Red", std::chrono::seconds(60));
  ASSERT_TRUE(window) << "no window under valgrind:\n" << ReadAll(log);

  // Red walks into the ball and drives it towards Blue's goal; Blue steps up and back; taps of both.
  x.Key(XK_d, true);
  HoldFor(x, XK_Up, milliseconds(1500));
  HoldFor(x, XK_Down, milliseconds(1500));
  std::this_thread::sleep_for(milliseconds(3000));
  x.Key(XK_d, false);
  for (const KeySym key : {XK_Left, XK_a, XK_w, XK_s, XK_Right, XK_space}) {
    HoldFor(x, key, milliseconds(200));
  }

  x.RequestClose(*window);
  int signal = 0;
  const std::optional<int> status = game.WaitExit(milliseconds(60'000), &signal);
  EXPECT_EQ(status, 0) << "signal " << signal << "; valgrind says:\n" << ReadAll(log);
}

}  // namespace
