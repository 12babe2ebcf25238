// The built game in a real X server with a real window manager, played as a person would: real key
// presses (XTest), the window manager's own requests, and what the screen shows.
#include <X11/keysym.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "tests/support/child_process.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"
// Last: they bring in Xlib's macros.
#include "tests/e2e/figure_box.hpp"
#include "tests/e2e/x_desktop.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Color;
using vantorel_test::FigureBox;
using vantorel_test::kBlueJersey;
using vantorel_test::kRedJersey;
using vantorel_test::Place;
using vantorel_test::Screenshot;

constexpr const char* kTitle = "Vantorel - Blue vs Red";
constexpr Color kBlack{0, 0, 0};

bool SameRegion(const Screenshot& shot, const SDL_Surface* frame, const platform::PixelRect& r) {
  for (int y = r.y; y < r.y + r.h; ++y) {
    for (int x = r.x; x < r.x + r.w; ++x) {
      if (shot.At(x, y) != vantorel_test::PixelAt(frame, x, y)) {
        return false;
      }
    }
  }
  return true;
}

class DesktopPlay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { frames_ = new vantorel_test::OffscreenFrames(); }
  static void TearDownTestSuite() {
    delete frames_;
    frames_ = nullptr;
  }

  void SetUp() override {
    game_.emplace(std::vector<std::string>{VANTOREL_PROGRAM}, vantorel_test::EnvironmentChanges{}, true);
    const auto window = x_.WaitForWindow(kTitle, 5s);
    ASSERT_TRUE(window.has_value()) << "no window titled " << kTitle;
    window_ = *window;
    // The first frame is on screen once the window shows what an off-screen first frame holds.
    const auto expected = frames_->Compose(vantorel_test::HeadlessMatch().kavor());
    const platform::PixelRect all{0, 0, 848, 496};
    const Screenshot shot = x_.CaptureUntil(
        window_,
        [&](const Screenshot& s) {
          return s.width == 848 && s.height == 496 && SameRegion(s, expected.get(), all);
        },
        3s);
    ASSERT_EQ(shot.width, 848);
    ASSERT_EQ(shot.height, 496);
    ASSERT_TRUE(SameRegion(shot, expected.get(), all)) << "the window does not show the first frame";
  }

  void TearDown() override {
    for (const KeySym key : {XK_Left, XK_Right, XK_Up, XK_Down, XK_a, XK_d, XK_w, XK_s}) {
      x_.Key(key, false);
    }
  }

  void Hold(KeySym key, std::chrono::milliseconds how_long) {
    x_.Key(key, true);
    std::this_thread::sleep_for(how_long);
    x_.Key(key, false);
  }

  // Where a figure shows once the screen has settled.
  Place FigureNow(Color jersey) {
    std::this_thread::sleep_for(100ms);
    const auto place = FigureBox(x_.Capture(window_), jersey);
    EXPECT_TRUE(place.has_value());
    return place.value_or(Place{-1, -1});
  }

  static vantorel_test::OffscreenFrames* frames_;
  vantorel_test::XDesktop x_;
  std::optional<vantorel_test::ChildProcess> game_;
  Window window_ = 0;
};

vantorel_test::OffscreenFrames* DesktopPlay::frames_ = nullptr;

TEST_F(DesktopPlay, WindowHasFixedSizeNoMaximiseItsClassAndIcon) {
  const XSizeHints hints = x_.NormalHints(window_);
  ASSERT_TRUE((hints.flags & PMinSize) != 0 && (hints.flags & PMaxSize) != 0);
  EXPECT_EQ(hints.min_width, 848);
  EXPECT_EQ(hints.min_height, 496);
  EXPECT_EQ(hints.max_width, 848);
  EXPECT_EQ(hints.max_height, 496);
  EXPECT_EQ(hints.flags & (USPosition | PPosition), 0) << "the window manager chooses the place";

  // Motif functions: move, minimise, close; no resize (2), no maximise (16).
  const auto motif = x_.Cardinals(window_, "_MOTIF_WM_HINTS");
  ASSERT_GE(motif.size(), 3U);
  EXPECT_EQ(motif[1] & (2U | 16U), 0U);
  const auto actions = x_.AtomNames(window_, "_NET_WM_ALLOWED_ACTIONS");
  for (const char* refused :
       {"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"}) {
    EXPECT_EQ(std::count(actions.begin(), actions.end(), refused), 0) << refused;
  }
  for (const char* offered : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"}) {
    EXPECT_EQ(std::count(actions.begin(), actions.end(), offered), 1) << offered;
  }
  // Asked to maximise, as a taskbar or a double click on the title would, the window keeps its size.
  x_.RequestMaximise(window_);
  std::this_thread::sleep_for(300ms);
  EXPECT_EQ(x_.Size(window_), std::make_pair(848, 496));
  const auto state = x_.AtomNames(window_, "_NET_WM_STATE");
  EXPECT_EQ(std::count(state.begin(), state.end(), "_NET_WM_STATE_MAXIMIZED_HORZ"), 0);

  EXPECT_EQ(x_.WindowClass(window_), "vantorel/vantorel");
  // A compositor keeps compositing the window (no request to bypass it, which SDL makes by default).
  const auto bypass = x_.Cardinals(window_, "_NET_WM_BYPASS_COMPOSITOR");
  EXPECT_TRUE(bypass.empty() || bypass[0] == 0U);
  const auto icon = x_.Cardinals(window_, "_NET_WM_ICON");
  ASSERT_GE(icon.size(), 2U);
  EXPECT_EQ(icon[0], 32U);
  EXPECT_EQ(icon[1], 32U);
}

TEST_F(DesktopPlay, ArrowKeysAndLettersMoveTheFiguresOnScreen) {
  const Place blue = FigureNow(kBlueJersey);
  const Place red = FigureNow(kRedJersey);
  EXPECT_EQ(blue, (Place{688, 224}));
  EXPECT_EQ(red, (Place{136, 224}));

  Hold(XK_Left, 300ms);
  const Place blue_moved = FigureNow(kBlueJersey);
  EXPECT_LT(blue_moved.x, blue.x - 10);
  EXPECT_EQ((blue.x - blue_moved.x) % 2, 0) << "30 twips, two pixels a tick";
  EXPECT_EQ(blue_moved.y, blue.y);

  Hold(XK_s, 300ms);
  const Place red_moved = FigureNow(kRedJersey);
  EXPECT_GT(red_moved.y, red.y + 10);
  EXPECT_EQ(red_moved.x, red.x);

  // A tap far shorter than a tick moves once.
  x_.Key(XK_d, true);
  x_.Key(XK_d, false);
  EXPECT_EQ(FigureNow(kRedJersey), (Place{red_moved.x + 2, red_moved.y}));
}

// On a layout where the key in E's place types D (and D's key types E), that key moves Red right.
TEST_F(DesktopPlay, LettersGoByWhatTheLayoutTypes) {
  const KeyCode e_place = XKeysymToKeycode(x_.display(), XK_e);
  const KeyCode d_place = XKeysymToKeycode(x_.display(), XK_d);
  x_.SwapKeys(XK_d, XK_e);
  std::this_thread::sleep_for(300ms);
  const Place red = FigureNow(kRedJersey);
  const auto hold = [&](KeyCode code) {
    x_.KeyCodeEvent(code, true);
    std::this_thread::sleep_for(300ms);
    x_.KeyCodeEvent(code, false);
  };
  hold(d_place);
  const Place unmoved = FigureNow(kRedJersey);
  hold(e_place);
  const Place moved = FigureNow(kRedJersey);
  x_.SwapKeys(XK_d, XK_e);
  EXPECT_EQ(unmoved, red) << "the key now typing E moves nothing";
  EXPECT_GT(moved.x, red.x + 10) << "the key now typing D moves Red right";
  EXPECT_EQ(moved.y, red.y);
}

TEST_F(DesktopPlay, HeldKeyCountsWhileAnotherWindowHasTheFocus) {
  const Place red = FigureNow(kRedJersey);
  const Window other = x_.OpenFocusedWindow();
  ASSERT_EQ(x_.Focus(), other);
  Hold(XK_d, 300ms);
  EXPECT_EQ(x_.Focus(), other);
  const Place moved = FigureNow(kRedJersey);
  EXPECT_GT(moved.x, red.x + 10);
  EXPECT_EQ(moved.y, red.y);
}

// Red steps aside; Blue drives the ball left all the way into Red's goal mouth.
TEST_F(DesktopPlay, GoalRaisesTheCountAndPutsTheBallAtItsResetPlace) {
  vantorel_test::HeadlessMatch scored;
  scored.kavor().BlueS.Text = "1";
  const auto one = frames_->Compose(scored.kavor());
  const auto zero = frames_->Compose(vantorel_test::HeadlessMatch().kavor());
  const platform::PixelRect blue_field{800, 16, 33, 19};
  const platform::PixelRect red_field{16, 24, 33, 19};

  Hold(XK_w, 600ms);
  x_.Key(XK_Left, true);
  const Screenshot shot = x_.CaptureUntil(
      window_, [&](const Screenshot& s) { return SameRegion(s, one.get(), blue_field); }, 20s);
  x_.Key(XK_Left, false);
  ASSERT_TRUE(SameRegion(shot, one.get(), blue_field)) << "Blue's count does not show 1";
  EXPECT_TRUE(SameRegion(shot, zero.get(), red_field)) << "Red's count changed";

  // The ball rests at 3360, 3480 twips: its 17-pixel disc spans x 224-240, y 236-252.
  const Screenshot after = x_.Capture(window_);
  for (const auto& [x, y] : {Place{224, 244}, {240, 244}, {232, 236}, {232, 252}, {232, 244}}) {
    EXPECT_EQ(after.At(x, y), kBlack) << x << "," << y;
  }
  EXPECT_NE(after.At(223, 244), kBlack);
  EXPECT_NE(after.At(241, 244), kBlack);
  EXPECT_EQ(FigureBox(after, kRedJersey), (Place{136, 224})) << "Red back at its start place";
}

TEST_F(DesktopPlay, MinimisedTheMatchRunsOnAndRestoringShowsIt) {
  const Place blue = FigureNow(kBlueJersey);
  x_.Minimise(window_);
  const auto until = std::chrono::steady_clock::now() + 2s;
  while (x_.WmState(window_) != IconicState && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(10ms);
  }
  ASSERT_EQ(x_.WmState(window_), IconicState);
  Hold(XK_Up, 300ms);
  std::this_thread::sleep_for(200ms);
  x_.Activate(window_);
  ASSERT_TRUE(x_.WaitForWindow(kTitle, 2s).has_value());
  const Screenshot shot = x_.CaptureUntil(
      window_, [&](const Screenshot& s) { return FigureBox(s, kBlueJersey).value_or(blue).y < blue.y - 10; },
      2s);
  const auto moved = FigureBox(shot, kBlueJersey);
  ASSERT_TRUE(moved.has_value());
  EXPECT_LT(moved->y, blue.y - 10);
  EXPECT_EQ(moved->x, blue.x);
}

// With no key down and the ball at rest the game sleeps, focused or not: its main thread stays off the
// CPU until a key comes, and then the match goes on.
TEST_F(DesktopPlay, AtRestTheGameSleepsUntilAKeyComes) {
  for (const bool focused : {true, false}) {
    SCOPED_TRACE(focused ? "the game has the focus" : "another window has the focus");
    const Window focus = focused ? window_ : x_.OpenFocusedWindow();
    if (focused) {
      x_.Activate(window_);
    }
    const Place blue = FigureNow(kBlueJersey);
    ASSERT_EQ(x_.Focus(), focus);
    const auto switches = [&] { return game_->StatusNumber("voluntary_ctxt_switches").value_or(-1); };
    const long before = switches();
    std::this_thread::sleep_for(2s);
    // Playing it would wake 128 times in that time; a stray event of the desktop may wake it once or twice.
    EXPECT_LE(switches() - before, 4);
    Hold(XK_Left, 300ms);
    const Place moved = FigureNow(kBlueJersey);
    EXPECT_LT(moved.x, blue.x - 10);
    EXPECT_EQ(moved.y, blue.y);
    EXPECT_EQ(x_.Focus(), focus);
  }
}

TEST_F(DesktopPlay, CloseRequestEndsTheGameWithStatusZeroAtOnceAndSilently) {
  x_.RequestClose(window_);
  EXPECT_EQ(game_->WaitExit(1s), std::optional<int>(0));
  EXPECT_EQ(game_->StandardError(), "");
}

// As `xdotool windowclose` does, at rest and mid-move: one line of ours, status 1.
TEST_F(DesktopPlay, WindowDestroyedByAnotherProgramEndsTheGameWithOneLine) {
  for (const bool moving : {false, true}) {
    SCOPED_TRACE(moving ? "while Red moves" : "at rest");
    if (moving) {
      game_.emplace(std::vector<std::string>{VANTOREL_PROGRAM}, vantorel_test::EnvironmentChanges{}, true);
      const auto window = x_.WaitForWindow(kTitle, 5s);
      ASSERT_TRUE(window.has_value());
      window_ = *window;
      x_.Key(XK_d, true);
      std::this_thread::sleep_for(100ms);
    }
    x_.Destroy(window_);
    EXPECT_EQ(game_->WaitExit(1s), std::optional<int>(1));
    x_.Key(XK_d, false);
    EXPECT_EQ(game_->StandardError(), "vantorel: the window was destroyed by another program\n");
  }
}

}  // namespace
