// The platform's delivery of a form's events: the order of a tick, what a snapshot of the form sees,
// and when a tick shows the match at rest.
#include "platform/form_events.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/form_snapshot.hpp"
#include "platform/key_state.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Timer;
using vantorel_test::HeadlessMatch;

TEST(FormEvents, ATickCanBeDeliveredInAnyOrderThroughTheFormsDispatch) {
  platform::KeyState keys;
  rink::Kavor kavor(keys);
  platform::FormEvents events(kavor, keys);
  ASSERT_EQ(kavor.BallDirX, 1) << "Load comes with the delivery";
  std::vector<const Timer*> delivered;
  platform::FormEvents::Hooks hooks;
  hooks.arrange = [](std::span<const Timer*> tick) { std::reverse(tick.begin(), tick.end()); };
  hooks.after_each = [&](const Timer& timer) { delivered.push_back(&timer); };
  kavor.BallSpeedX = 5;
  events.DeliverDue(500ms, hooks);  // all four due together
  const std::vector<const Timer*> expected = {&kavor.tmrBallMove, &kavor.tmrPLayerLimits,
                                              &kavor.tmrLowerSpeed, &kavor.tmrPlayerMovement};
  EXPECT_EQ(delivered, expected);
  // The ball tick moved the ball at speed 5 before the decay tick lowered it.
  EXPECT_EQ(kavor.Ball.Left, 6125);
  EXPECT_EQ(kavor.BallSpeedX, 4);
}

TEST(FormSnapshot, SeesEveryValueAHandlerCanChange) {
  struct Case {
    const char* what;
    std::function<void(rink::Kavor&)> change;
  };
  const Case cases[] = {
      {"a box's place", [](rink::Kavor& k) { k.Ball.Left += 1; }},
      {"a box's size", [](rink::Kavor& k) { k.BluePlayer.Height = 1; }},
      {"a box's visibility", [](rink::Kavor& k) { k.l.Visible = true; }},
      {"a box's enabled state", [](rink::Kavor& k) { k.GoalRed.Enabled = true; }},
      {"a text", [](rink::Kavor& k) { k.RedS.Text = "1"; }},
      {"an alignment", [](rink::Kavor& k) { k.BlueS.Alignment = platform::Alignment::Right; }},
      {"a picture", [](rink::Kavor& k) { k.RedPlayer.Picture = platform::Picture::BlueFigure; }},
      {"a stretch", [](rink::Kavor& k) { k.RedPlayer.Stretch = !k.RedPlayer.Stretch; }},
      {"a fill", [](rink::Kavor& k) { k.Ball.FillStyle = platform::FillStyle::Transparent; }},
      {"a line's end", [](rink::Kavor& k) { k.Net(3).X2 -= 15; }},
      {"a line's colour",
       [](rink::Kavor& k) {
         k.Line1.BorderColor = {1, 2, 3};
       }},
      {"a line's visibility", [](rink::Kavor& k) { k.RedBack.Visible = false; }},
      {"a timer's interval", [](rink::Kavor& k) { k.tmrLowerSpeed.Interval = 50; }},
      {"a timer's enabled state", [](rink::Kavor& k) { k.tmrBallMove.Enabled = false; }},
      {"a direction", [](rink::Kavor& k) { k.BallDirY = -1; }},
      {"a speed", [](rink::Kavor& k) { k.BallSpeedY = 1; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::KeyState keys;
    rink::Kavor kavor(keys);
    kavor.Load();
    const platform::FormSnapshot before(kavor);
    EXPECT_TRUE(before.Matches(kavor));
    c.change(kavor);
    EXPECT_FALSE(before.Matches(kavor));
    EXPECT_FALSE(before == platform::FormSnapshot(kavor));
  }
}

// A NaN equals nothing, not even itself: a form holding one is never taken for unchanged.
TEST(FormSnapshot, ANaNNeverMatches) {
  platform::KeyState keys;
  rink::Kavor kavor(keys);
  kavor.Ball.Top = std::numeric_limits<float>::quiet_NaN();
  EXPECT_FALSE(platform::FormSnapshot(kavor).Matches(kavor));
}

// A form of two timers and one variable, with handlers a test chooses.
class TwoTimers final : public platform::Form {
 public:
  using Handler = std::function<void(TwoTimers&)>;
  TwoTimers(platform::KeyState& keys, int first_ms, Handler first, int second_ms, Handler second)
      : keys(keys),
        first_{.Interval = first_ms},
        second_{.Interval = second_ms},
        on_first_(std::move(first)),
        on_second_(std::move(second)),
        elements_{{"first", &first_}, {"second", &second_}} {}

  [[nodiscard]] std::string_view Caption() const override { return "two timers"; }
  [[nodiscard]] float ClientWidth() const override { return 150; }
  [[nodiscard]] float ClientHeight() const override { return 150; }
  [[nodiscard]] platform::Picture BackgroundPicture() const override { return platform::Picture::None; }
  [[nodiscard]] const std::vector<platform::ElementRef>& Elements() const override { return elements_; }
  [[nodiscard]] std::vector<std::int32_t> Variables() const override { return {count}; }
  void Load() override {}
  void OnTimer(const Timer& source) override { (&source == &first_ ? on_first_ : on_second_)(*this); }

  platform::KeyState& keys;
  std::int32_t count = 0;

 private:
  Timer first_;
  Timer second_;
  Handler on_first_;
  Handler on_second_;
  std::vector<platform::ElementRef> elements_;
};

// Ticks that change nothing as a whole may still be no rest: each one is told apart here.
TEST(FormEvents, RestIsExactForAnyHandlers) {
  const TwoTimers::Handler nothing = [](TwoTimers&) {};
  const TwoTimers::Handler up = [](TwoTimers& f) { ++f.count; };
  const TwoTimers::Handler down = [](TwoTimers& f) { --f.count; };
  // Moves on while the key is held, but not at the query that first reports it down.
  const TwoTimers::Handler held_on = [](TwoTimers& f) {
    f.count += static_cast<std::uint16_t>(f.keys.GetAsyncKeyState('K')) == 0x8000U ? 1 : 0;
  };
  struct Case {
    const char* what;
    int first_ms;
    TwoTimers::Handler first;
    int second_ms;
    TwoTimers::Handler second;
    bool key_held;
  };
  const Case cases[] = {
      {"one event undoes the other", 1, up, 1, down, false},
      {"only the slower timer changes anything", 1, nothing, 100, up, false},
      {"a key answered, with nothing changed yet", 100, held_on, 100, nothing, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::KeyState keys;
    keys.KeyWentDown('K');
    keys.SetHeld('K', c.key_held);
    TwoTimers form(keys, c.first_ms, c.first, c.second_ms, c.second);
    platform::FormEvents events(form, keys);
    for (int tick = 0; tick < 20; ++tick) {
      events.DeliverDue(events.NextDeadline());
      EXPECT_FALSE(events.AtRest()) << "tick " << tick << ", count " << form.count;
    }
  }
  // Handlers that change nothing rest at their first tick.
  platform::KeyState keys;
  TwoTimers still(keys, 1, nothing, 100, nothing);
  platform::FormEvents events(still, keys);
  events.DeliverDue(7 * platform::kShortestTimerPeriod);  // the tick of the 100 ms deadline
  EXPECT_TRUE(events.AtRest());
}

// Where the match stands 6 s after `set_up` (applied before the first tick): asleep at rest or ticking.
TEST(FormEvents, RestOnlyWhenEveryLaterTickChangesNothing) {
  struct Case {
    const char* what;
    std::function<void(HeadlessMatch&)> set_up;
    bool rests;
  };
  const Case cases[] = {
      {"no key, the ball still in open ice", [](HeadlessMatch&) {}, true},
      {"the ball slowing down to a stop", [](HeadlessMatch& m) { m.kavor().BallSpeedX = 20; }, true},
      {"a key the game never asks for tapped", [](HeadlessMatch& m) { m.Tap('Q'); }, true},
      {"a key the game never asks for held", [](HeadlessMatch& m) { m.Hold('Q'); }, true},
      {"a figure's key tapped once", [](HeadlessMatch& m) { m.Tap('W'); }, true},
      {"the ball at rest in Blue's mouth: one goal, then rest",
       [](HeadlessMatch& m) { m.kavor().Ball.Move(11200, 3480); }, true},
      {"a figure touching the ball drives it off, then it stops",
       [](HeadlessMatch& m) { m.kavor().Ball.Move(2400, 3500); }, true},
      {"a figure's key held", [](HeadlessMatch& m) { m.Hold(platform::kVkDown); }, false},
      {"the ball at rest past the left wall", [](HeadlessMatch& m) { m.kavor().Ball.Move(40, 3480); }, false},
      {"the ball at rest past the bottom wall", [](HeadlessMatch& m) { m.kavor().Ball.Move(6120, 7200); },
       false},
      {"the ball at rest inside Blue's top frame test",
       [](HeadlessMatch& m) { m.kavor().Ball.Move(11300, 2565); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeadlessMatch match(HeadlessMatch::AtRest::Sleep);
    c.set_up(match);
    const int red_count = std::stoi(match.kavor().RedS.Text);
    match.RunFor(6s);
    EXPECT_EQ(match.asleep(), c.rests);
    if (c.rests) {
      EXPECT_EQ(match.kavor().BallSpeedX, 0);
      EXPECT_EQ(match.kavor().BallSpeedY, 0);
    }
    EXPECT_LE(std::stoi(match.kavor().RedS.Text), red_count + 1) << "a resting ball scores at most once";
  }
}

// Only a tick that fires the decay timer too can show rest: the first is the 7th (109.375 ms).
TEST(FormEvents, RestNeedsATickOfEveryTimer) {
  HeadlessMatch match(HeadlessMatch::AtRest::Sleep);
  match.RunTicks(6);
  EXPECT_FALSE(match.asleep());
  match.RunTicks(1);
  EXPECT_TRUE(match.asleep());
  // Key input wakes it; the ticks go on to the decay timer's next one, which shows rest again.
  match.RunFor(1s);
  match.Tap('Q');
  EXPECT_FALSE(match.asleep());
  std::vector<std::chrono::nanoseconds> ticks;
  match.SetObserver([&](const Timer& timer) {
    if (&timer == &match.kavor().tmrPlayerMovement) {
      ticks.push_back(match.now());
    }
  });
  match.RunFor(1s);
  EXPECT_TRUE(match.asleep());
  // After 1109.375 ms: the 72nd tick; the decay timer's 1.2 s deadline falls on the 77th.
  const std::vector<std::chrono::nanoseconds> expected = {
      72 * platform::kShortestTimerPeriod, 73 * platform::kShortestTimerPeriod,
      74 * platform::kShortestTimerPeriod, 75 * platform::kShortestTimerPeriod,
      76 * platform::kShortestTimerPeriod, 77 * platform::kShortestTimerPeriod};
  EXPECT_EQ(ticks, expected);
}

}  // namespace
