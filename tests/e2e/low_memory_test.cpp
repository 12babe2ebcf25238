// The game started under address-space limits (ulimit -v) from too little for the dynamic loader up to
// enough for its window: every start either shows the window or ends with status 1 and one line of ours;
// none ends on a signal.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "tests/e2e/x_desktop.hpp"
#include "tests/support/child_process.hpp"

namespace {

using namespace std::chrono_literals;

constexpr long kFromKb = 8000;     // too little for the loader to map the libraries
constexpr long kUpToKb = 400'000;  // far more than the game needs
constexpr long kStepKb = 100;
constexpr const char* kTitle = "Vantorel - Blue vs Red";
// What the dynamic loader prints when it cannot map the libraries, or cannot allocate its own tables
// once they are mapped; which one comes depends on how the limit falls against the program's size.
constexpr std::array<std::string_view, 2> kLoaderLines{"error while loading shared libraries",
                                                       "Fatal glibc error: cannot allocate memory"};

std::string LastLine(const std::string& text) {
  const std::size_t end = text.ends_with('\n') ? text.size() - 1 : text.size();
  const std::size_t start = text.rfind('\n', end == 0 ? 0 : end - 1);
  return text.substr(start == std::string::npos ? 0 : start + 1,
                     end - (start == std::string::npos ? 0 : start + 1));
}

TEST(LowMemory, EveryLimitShowsTheWindowOrEndsWithOneLineOfOurs) {
  vantorel_test::XDesktop desktop;
  bool reached_the_game = false;
  long enough_kb = 0;
  for (long kb = kFromKb; kb <= kUpToKb && enough_kb == 0; kb += kStepKb) {
    vantorel_test::ChildProcess game(
        {"/bin/sh", "-c", "ulimit -v " + std::to_string(kb) + " && exec \"$0\"", VANTOREL_PROGRAM}, {}, true);
    int signal = 0;
    const std::optional<int> status = game.WaitExit(5s, &signal);
    ASSERT_EQ(signal, 0) << "ended by a signal at " << kb << " kB";
    if (!status) {
      ASSERT_TRUE(desktop.WaitForWindow(kTitle, 10s).has_value())
          << "runs without a window at " << kb << " kB";
      enough_kb = kb;
      break;
    }
    const std::string error = game.StandardError();
    if (*status == 127 && !reached_the_game) {
      // The loader ran out: no code of the game has run yet.
      EXPECT_TRUE(std::any_of(kLoaderLines.begin(), kLoaderLines.end(),
                              [&](std::string_view line) { return error.find(line) != std::string::npos; }))
          << kb << " kB: " << error;
      continue;
    }
    reached_the_game = true;
    EXPECT_EQ(*status, 1) << kb << " kB: " << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << kb << " kB: " << error;
    EXPECT_TRUE(LastLine(error).starts_with("vantorel: ")) << kb << " kB: " << error;
  }
  EXPECT_TRUE(reached_the_game);
  EXPECT_GT(enough_kb, 0) << "no limit up to " << kUpToKb << " kB was enough";
  std::printf("the window shows from %ld kB of address space on\n", enough_kb);
}

}  // namespace
