// The game without a display: one clear line on stderr and status 1, never an invisible run.
#include <gtest/gtest.h>

#include "tests/support/child_process.hpp"

namespace {

using namespace std::chrono_literals;

// Starts the game in environments where it can show no window, and expects it to end with status 1
// and a single error line. Each Case pairs environment changes with the text stderr must begin
// with. The parameterised test runs once per case and reads stderr after waiting for the exit.
struct Case {
  const char* name;
  vantorel_test::EnvironmentChanges environment;
  const char* line;
};

// GoogleTest finds this by argument-dependent lookup, so a failure names the case instead of
// dumping its bytes.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

class NoDisplay : public ::testing::TestWithParam<Case> {};

TEST_P(NoDisplay, FailsWithOneLineAndStatusOne) {
  vantorel_test::ChildProcess game({VANTOREL_PROGRAM}, GetParam().environment, true);
  EXPECT_EQ(game.WaitExit(5s), std::optional<int>(1));
  const std::string error = game.StandardError();
  // Searching backwards from position 0 can match only at the start. A case line ending in a
  // newline fixes the whole message; the others leave room for more text.
  EXPECT_EQ(error.rfind(GetParam().line, 0), 0U) << error;
  // One newline in total rules out an extra line printed by a library.
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Environments, NoDisplay,
    ::testing::Values(
        Case{
            "NoDisplaySet",
            {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
            "vantorel: cannot open a window: no display (is DISPLAY set?)\n"},
        Case{"DisplayNobodyAnswers",
             {{"DISPLAY", ":4711"}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}},
             "vantorel: cannot open a window: no display answers at DISPLAY=:4711"},
        // libwayland prints its own line for this; ours carries its words instead.
        Case{"WaylandDisplayMissingWithoutRuntimeDir",
             {{"DISPLAY", std::nullopt},
              {"WAYLAND_DISPLAY", "vantorel-nowhere"},
              {"XDG_RUNTIME_DIR", std::nullopt},
              {"SDL_VIDEODRIVER", std::nullopt}},
             "vantorel: cannot open a window: no display answers at WAYLAND_DISPLAY=vantorel-nowhere ("},
        Case{"DriverThatShowsNothing",
             {{"DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", "offscreen"}},
             "vantorel: cannot open a window: the video driver \"offscreen\" shows no window\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
