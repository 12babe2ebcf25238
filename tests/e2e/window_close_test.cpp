// Closing through the window manager, many times over: every close ends with status 0 and nothing on
// stderr. Run pinned to one core with the X server and the window manager (see CMakeLists.txt), where
// the game's shutdown races the server's handling of its last requests.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "tests/support/child_process.hpp"
// Last: it brings in Xlib's macros.
#include "tests/e2e/x_desktop.hpp"

namespace {

using namespace std::chrono_literals;

constexpr const char* kTitle = "Vantorel - Blue vs Red";
constexpr int kCloses = 100;
// Closes come at once as the window shows, and up to 200 ms into the match.
constexpr int kDelaySteps = 5;
constexpr auto kDelayStep = 50ms;

TEST(WindowClose, EveryCloseThroughTheWindowManagerEndsWithStatusZeroAndASilentStderr) {
  vantorel_test::XDesktop x;
  int unclean = 0;
  std::string first_failure;
  for (int i = 0; i < kCloses; ++i) {
    vantorel_test::ChildProcess game({VANTOREL_PROGRAM}, {}, true);
    const std::optional<Window> window = x.WaitForWindow(kTitle, 10s);
    if (!window) {
      const bool ended = !game.Running();
      const std::optional<int> status = ended ? game.WaitExit(0s) : std::nullopt;
      FAIL() << "close " << i << ": no window; the game " << (ended ? "ended" : "still runs")
             << (status ? ", status " + std::to_string(*status) : std::string()) << "; stderr:\n"
             << (ended ? game.StandardError() : std::string("(not read while it runs)"));
    }
    std::this_thread::sleep_for((i % kDelaySteps) * kDelayStep);
    x.RequestClose(*window);
    const std::optional<int> status = game.WaitExit(10s);
    const std::string error = game.StandardError();
    if (status != std::optional<int>(0) || !error.empty()) {
      ++unclean;
      if (first_failure.empty()) {
        first_failure = "close " + std::to_string(i) + ": status " +
                        (status ? std::to_string(*status) : std::string("none")) + ", stderr:\n" + error;
      }
    }
  }
  EXPECT_EQ(unclean, 0) << unclean << " of " << kCloses << " closes unclean; first: " << first_failure;
}

}  // namespace
