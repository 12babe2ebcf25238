// Red's keys on real keyboard layouts, and key presses counted whichever window has the focus: the
// built game in a real X server, keys pressed through XTest at their XKB places.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.hpp"
// Last: they bring in Xlib's macros.
#include "tests/e2e/figure_box.hpp"
#include "tests/e2e/x_desktop.hpp"

namespace {

using namespace std::chrono_literals;
using vantorel_test::Place;

constexpr const char* kTitle = "Vantorel - Blue vs Red";
constexpr Place kRedStart{136, 224};

enum class FocusOn { Game, OtherWindow };

const char* NameOf(FocusOn focus) {
  return focus == FocusOn::Game ? "game focused" : "other window focused";
}

class KeyboardPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    x_.SetLayouts("us");
    game_.emplace(std::vector<std::string>{VANTOREL_PROGRAM}, vantorel_test::EnvironmentChanges{}, true);
    const auto window = x_.WaitForWindow(kTitle, 5s);
    ASSERT_TRUE(window.has_value()) << "no window titled " << kTitle;
    window_ = *window;
    const auto shot = x_.CaptureUntil(
        window_,
        [](const auto& s) { return vantorel_test::FigureBox(s, vantorel_test::kRedJersey).has_value(); }, 3s);
    ASSERT_EQ(vantorel_test::FigureBox(shot, vantorel_test::kRedJersey), kRedStart);
    other_ = x_.OpenFocusedWindow();
  }

  void TearDown() override {
    x_.SetLayouts("us");
    x_.RequestClose(window_);
    EXPECT_EQ(game_->WaitExit(2s), std::optional<int>(0));
    EXPECT_EQ(game_->StandardError(), "");
  }

  void Focus(FocusOn focus) {
    const Window target = focus == FocusOn::Game ? window_ : other_;
    const auto until = std::chrono::steady_clock::now() + 3s;
    while (x_.Focus() != target && std::chrono::steady_clock::now() < until) {
      x_.Activate(target);
      std::this_thread::sleep_for(50ms);
    }
    ASSERT_EQ(x_.Focus(), target) << NameOf(focus);
  }

  Place RedNow() {
    std::this_thread::sleep_for(100ms);
    return vantorel_test::FigureBox(x_.Capture(window_), vantorel_test::kRedJersey).value_or(Place{-1, -1});
  }

  // How far Red moves while the key at `place` is held for `time`.
  Place MoveBy(const std::string& place, std::chrono::milliseconds time = 200ms) {
    const KeyCode code = x_.CodeAtPlace(place);
    EXPECT_NE(code, 0) << "no key at " << place;
    const Place before = RedNow();
    x_.KeyCodeEvent(code, true);
    std::this_thread::sleep_for(time);
    x_.KeyCodeEvent(code, false);
    const Place after = RedNow();
    return {after.x - before.x, after.y - before.y};
  }

  // Each of W, A, S, D (keys at `places`) moves Red its way: right first and left last, so Red stays
  // clear of its goal's frame.
  void ExpectRedLetters(const std::vector<std::string>& places) {
    struct Move {
      const char* letter;
      const std::string& place;
      Place direction;
    };
    for (const Move& move : {Move{"D", places[3], {1, 0}}, Move{"W", places[0], {0, -1}},
                             Move{"S", places[2], {0, 1}}, Move{"A", places[1], {-1, 0}}}) {
      const Place moved = MoveBy(move.place);
      EXPECT_TRUE(moved.x * move.direction.x > 10 || moved.y * move.direction.y > 10) << move.letter;
      EXPECT_TRUE(moved.x * move.direction.y == 0 && moved.y * move.direction.x == 0)
          << move.letter << " at " << move.place << " moved Red by " << moved.x << "," << moved.y;
    }
  }

  vantorel_test::XDesktop x_;
  std::optional<vantorel_test::ChildProcess> game_;
  Window window_ = 0;
  Window other_ = 0;
};

// US QWERTY places of W, A, S, D, and where AZERTY types them.
const std::vector<std::string> kUsPlaces{"AD02", "AC01", "AC02", "AC03"};
const std::vector<std::string> kAzertyPlaces{"AB01", "AD01", "AC02", "AC03"};

struct Layout {
  const char* name;
  const char* layouts;              // as setxkbmap -layout takes them
  unsigned group;                   // the active one
  std::vector<std::string> places;  // of the keys that play W, A, S, D
  const char* idle_place;           // a letter key that plays nothing there, or nullptr
};

class KeyboardLayouts : public KeyboardPlay, public ::testing::WithParamInterface<Layout> {};

void PrintTo(const Layout& layout, std::ostream* os) {
  *os << layout.name;
}

TEST_P(KeyboardLayouts, RedsLettersPlayFocusedAndUnfocused) {
  const Layout& layout = GetParam();
  x_.SetLayouts(layout.layouts);
  x_.LockGroup(layout.group);
  for (const FocusOn focus : {FocusOn::Game, FocusOn::OtherWindow}) {
    SCOPED_TRACE(NameOf(focus));
    Focus(focus);
    ExpectRedLetters(layout.places);
    if (layout.idle_place != nullptr) {
      EXPECT_EQ(MoveBy(layout.idle_place), (Place{0, 0})) << layout.idle_place << " plays nothing";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, KeyboardLayouts,
    ::testing::Values(Layout{"UsQwerty", "us", 0, kUsPlaces, "AD01"},
                      // The key at W's place types Z: it plays nothing.
                      Layout{"FrenchAzerty", "fr", 0, kAzertyPlaces, "AD02"},
                      Layout{"GermanQwertz", "de", 0, kUsPlaces, "AB01"},
                      // No key types a Latin letter: the letters play at their US QWERTY places.
                      Layout{"Russian", "ru", 0, kUsPlaces, nullptr},
                      Layout{"Greek", "gr", 0, kUsPlaces, nullptr},
                      Layout{"RussianActiveOfRussianUs", "ru,us", 0, kUsPlaces, nullptr},
                      Layout{"UsActiveOfRussianUs", "ru,us", 1, kUsPlaces, nullptr},
                      Layout{"UsActiveOfFrenchUs", "fr,us", 1, kUsPlaces, "AB01"}),
    [](const auto& info) { return std::string(info.param.name); });

// With French and US layouts, switching the group mid-match moves W between Z's place and its own.
TEST_F(KeyboardPlay, SwitchingTheGroupMidMatchRemapsTheLetters) {
  x_.SetLayouts("fr,us");
  for (const FocusOn focus : {FocusOn::Game, FocusOn::OtherWindow}) {
    SCOPED_TRACE(NameOf(focus));
    Focus(focus);
    for (const unsigned group : {0U, 1U, 0U}) {
      SCOPED_TRACE(group == 0 ? "French active" : "US active");
      x_.LockGroup(group);
      std::this_thread::sleep_for(100ms);
      ExpectRedLetters(group == 0 ? kAzertyPlaces : kUsPlaces);
    }
  }
}

// Twenty taps of 3 ms, 60 ms apart, each far shorter than the 1/64 s tick: twenty steps of 2 pixels.
TEST_F(KeyboardPlay, EveryTapCountsWhicheverWindowHasTheFocus) {
  const KeyCode d = x_.CodeAtPlace("AC03");
  for (const FocusOn focus : {FocusOn::Game, FocusOn::OtherWindow}) {
    SCOPED_TRACE(NameOf(focus));
    Focus(focus);
    const Place before = RedNow();
    for (int tap = 0; tap < 20; ++tap) {
      x_.KeyCodeEvent(d, true);
      std::this_thread::sleep_for(3ms);
      x_.KeyCodeEvent(d, false);
      std::this_thread::sleep_for(60ms);
    }
    const Place after = RedNow();
    EXPECT_EQ(after.x - before.x, 40) << "taps counted: " << (after.x - before.x) / 2;
    EXPECT_EQ(after.y, before.y);
  }
}

// A key held while the focus moves either way stops Red when it is released.
TEST_F(KeyboardPlay, AKeyHeldAcrossAFocusChangeStopsWhenReleased) {
  const KeyCode d = x_.CodeAtPlace("AC03");
  for (const FocusOn from : {FocusOn::Game, FocusOn::OtherWindow}) {
    SCOPED_TRACE(std::string("from ") + NameOf(from));
    Focus(from);
    const Place before = RedNow();
    x_.KeyCodeEvent(d, true);
    std::this_thread::sleep_for(100ms);
    Focus(from == FocusOn::Game ? FocusOn::OtherWindow : FocusOn::Game);
    std::this_thread::sleep_for(100ms);
    x_.KeyCodeEvent(d, false);
    const Place released = RedNow();
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(RedNow(), released) << "Red goes on after the release";
    EXPECT_GT(released.x, before.x + 10);
  }
}

// A menu or a screen locker grabs the keyboard: its keys go to it alone, as events. The raw events
// the game reads come from the device before any grab or focus is chosen, so they still arrive.
TEST_F(KeyboardPlay, KeysStillPlayWhileAnotherClientGrabsTheKeyboard) {
  ASSERT_TRUE(x_.GrabKeyboard(other_));
  const Place held = MoveBy("AC03");
  const KeyCode d = x_.CodeAtPlace("AC03");
  const Place before = RedNow();
  for (int tap = 0; tap < 10; ++tap) {
    x_.KeyCodeEvent(d, true);
    std::this_thread::sleep_for(3ms);
    x_.KeyCodeEvent(d, false);
    std::this_thread::sleep_for(60ms);
  }
  const Place after = RedNow();
  x_.UngrabKeyboard();
  EXPECT_GT(held.x, 10);
  EXPECT_EQ(after.x - before.x, 20) << "taps counted: " << (after.x - before.x) / 2;
}

}  // namespace
