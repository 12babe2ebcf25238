// A minute of random key mashing on the real window through XTest: the eight game keys and others,
// held, released and tapped at random; the game must keep its window and end with status 0 when closed.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <optional>
#include <random>
#include <set>
#include <thread>

#include "tests/support/child_process.hpp"
// Last: it brings in Xlib's macros.
#include "tests/e2e/x_desktop.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using vantorel_test::ChildProcess;
using vantorel_test::XDesktop;

constexpr auto kMashing = std::chrono::seconds(60);
constexpr std::uint32_t kSeed = 20261227;

// The eight game keys, then keys the game must ignore. No modifier: the window manager binds
// combinations such as Alt+F4, which would end the run by another way than the one under test.
constexpr std::array<KeySym, 20> kKeys{XK_Left, XK_Up,     XK_Right,  XK_Down,   XK_a,   XK_w,        XK_d,
                                       XK_s,    XK_q,      XK_space,  XK_Return, XK_Tab, XK_Escape,   XK_1,
                                       XK_F1,   XK_Insert, XK_Delete, XK_KP_4,   XK_z,   XK_BackSpace};

constexpr const char* kTitle = "Vantorel - Blue vs Red";

TEST(WindowSoak, AMinuteOfKeyMashingThenTheCloseRequestEndsWithStatusZero) {
  XDesktop x;
  ChildProcess game({VANTOREL_PROGRAM});
  const std::optional<Window> window = x.WaitForWindow(kTitle, std::chrono::seconds(10));
  ASSERT_TRUE(window) << "the game showed no window";
  std::set<KeySym> held;
  // Whatever happens, no key stays down on the X server after the test.
  const auto release_all = [&] {
    for (const KeySym key : held) {
      x.Key(key, false);
    }
    held.clear();
  };

  std::mt19937 random(kSeed);
  std::uniform_int_distribution<std::size_t> any_key(0, kKeys.size() - 1);
  std::uniform_int_distribution<int> action(0, 2);
  std::uniform_int_distribution<int> pause_ms(0, 40);
  const auto until = Clock::now() + kMashing;
  int presses = 0;
  while (Clock::now() < until) {
    const KeySym key = kKeys[any_key(random)];
    switch (action(random)) {
      case 0:
        x.Key(key, true);
        held.insert(key);
        ++presses;
        break;
      case 1:
        x.Key(key, false);
        held.erase(key);
        break;
      default:
        x.Key(key, true);
        x.Key(key, false);
        held.erase(key);
        ++presses;
        break;
    }
    std::this_thread::sleep_for(milliseconds(pause_ms(random)));
    if (!game.Running()) {
      release_all();
      FAIL() << "the game ended during the mashing, after " << presses << " presses (seed " << kSeed << ")";
    }
  }
  release_all();
  ASSERT_TRUE(x.WaitForWindow(kTitle, milliseconds(0))) << "the window is gone";

  x.RequestClose(*window);
  int signal = 0;
  EXPECT_EQ(game.WaitExit(milliseconds(5000), &signal), 0) << "signal " << signal;
}

}  // namespace
