// The timer scheduler on a fake clock: every timer on the 1/64 s grid, creation order, late wakes skip,
// and skipping ticks keeps every timer's phase.
#include "platform/timer_scheduler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

#include "tests/support/headless_match.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Timer;
using platform::TimerScheduler;

TEST(TimerScheduler, PeriodIsTheIntervalButNeverBelowOneSixtyFourth) {
  struct Case {
    int interval_ms;
    std::chrono::nanoseconds period;
  };
  const Case cases[] = {{0, 15'625'000ns}, {1, 15'625'000ns}, {15, 15'625'000ns}, {16, 16ms}, {100, 100ms}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimerScheduler::PeriodOf(Timer{.Interval = c.interval_ms}), c.period) << c.interval_ms;
  }
}

// A timer fires at the first grid tick at or after each of its deadlines, so a wake is always a tick.
TEST(TimerScheduler, EveryTimerFiresOnTheGrid) {
  struct Case {
    int interval_ms;
    std::vector<int> first_ticks;  // the ticks of its first five deliveries, counted from creation
  };
  const Case cases[] = {
      {1, {1, 2, 3, 4, 5}},
      {16, {2, 3, 4, 5, 6}},       // 16, 32, 48, 64, 80 ms
      {100, {7, 13, 20, 26, 32}},  // 100 ms at 109.375, 200 at 203.125, 300 at 312.5, 400 at 406.25, 500
      {1000, {64, 128, 192, 256, 320}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.interval_ms);
    Timer timer{.Interval = c.interval_ms};
    TimerScheduler scheduler({&timer});
    std::vector<int> ticks;
    while (ticks.size() < c.first_ticks.size()) {
      const auto deadline = scheduler.NextDeadline();
      ASSERT_EQ(deadline % platform::kShortestTimerPeriod, 0ns);
      ASSERT_TRUE(scheduler.Due(deadline - 1ns).empty());
      ASSERT_EQ(scheduler.Due(deadline).size(), 1U);
      ticks.push_back(static_cast<int>(deadline / platform::kShortestTimerPeriod));
    }
    EXPECT_EQ(ticks, c.first_ticks);
  }
}

TEST(TimerScheduler, NothingIsDueBeforeTheFirstPeriod) {
  Timer fast{.Interval = 1};
  Timer slow{.Interval = 100};
  TimerScheduler scheduler({&fast, &slow});
  EXPECT_TRUE(scheduler.Due(0ns).empty());
  EXPECT_TRUE(scheduler.Due(15'624'999ns).empty());
  EXPECT_EQ(scheduler.NextDeadline(), 15'625'000ns);
  const auto due = scheduler.Due(15'625'000ns);
  ASSERT_EQ(due.size(), 1U);
  EXPECT_EQ(due[0], &fast);
}

TEST(TimerScheduler, DisabledTimersAreNeverDue) {
  Timer timer{.Interval = 1, .Enabled = false};
  TimerScheduler scheduler({&timer});
  EXPECT_TRUE(scheduler.Due(1s).empty());
  EXPECT_EQ(scheduler.NextDeadline(), std::chrono::nanoseconds::max());
}

// Counts each timer's deliveries in a headless match.
class Counting {
 public:
  explicit Counting(vantorel_test::HeadlessMatch& match) {
    match.SetObserver([this](const Timer& timer) { ++counts_[&timer]; });
  }
  int operator[](const Timer& timer) { return counts_[&timer]; }

 private:
  std::map<const Timer*, int> counts_;
};

TEST(TimerScheduler, TenSecondsOfTicks) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  Counting counts(match);
  match.RunFor(10s);
  EXPECT_EQ(counts[kavor.tmrPlayerMovement], 640);
  EXPECT_EQ(counts[kavor.tmrPLayerLimits], 640);
  EXPECT_EQ(counts[kavor.tmrBallMove], 640);
  EXPECT_EQ(counts[kavor.tmrLowerSpeed], 100);
}

// Kavor's motion values are 0 until Load sets them, so 1 at the first Timer event shows Load came first.
TEST(TimerScheduler, LoadComesBeforeAnyTimer) {
  vantorel_test::HeadlessMatch match;
  int delivered = 0;
  match.SetObserver([&](const Timer&) {
    if (delivered++ == 0) {
      EXPECT_EQ(match.kavor().BallDirX, 1);
      EXPECT_EQ(match.kavor().BallDirY, 1);
      EXPECT_EQ(match.now(), platform::kShortestTimerPeriod);
    }
  });
  match.RunFor(20ms);
  EXPECT_EQ(delivered, 3);
}

TEST(TimerScheduler, DueTimersComeInCreationOrder) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  match.RunFor(499ms);
  std::vector<const Timer*> delivered;
  match.SetObserver([&](const Timer& timer) { delivered.push_back(&timer); });
  match.WakeAt(500ms);  // 32 periods of 1/64 s and 5 of 100 ms: all four due together
  const std::vector<const Timer*> expected = {&kavor.tmrPlayerMovement, &kavor.tmrLowerSpeed,
                                              &kavor.tmrPLayerLimits, &kavor.tmrBallMove};
  EXPECT_EQ(delivered, expected);
}

TEST(TimerScheduler, AStallGivesOneTickOfEachThenTheGridResumes) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  match.RunFor(1s);
  Counting counts(match);
  match.WakeAt(1200ms);
  EXPECT_EQ(counts[kavor.tmrPlayerMovement], 1);
  EXPECT_EQ(counts[kavor.tmrPLayerLimits], 1);
  EXPECT_EQ(counts[kavor.tmrBallMove], 1);
  EXPECT_EQ(counts[kavor.tmrLowerSpeed], 1);

  // The next deliveries lie on the grid from creation: 77/64 s for the fast timers, and for the decay
  // timer the tick after its 1.2 s deadline, which the stalled wake did not reach: 77/64 s too.
  std::vector<std::chrono::nanoseconds> fast_times;
  std::vector<std::chrono::nanoseconds> decay_times;
  match.SetObserver([&](const Timer& timer) {
    if (&timer == &kavor.tmrPlayerMovement) {
      fast_times.push_back(match.now());
    } else if (&timer == &kavor.tmrLowerSpeed) {
      decay_times.push_back(match.now());
    }
  });
  match.RunFor(1s);
  ASSERT_EQ(fast_times.size(), 64U);  // 77/64 s to 140/64 s
  EXPECT_EQ(fast_times.front(), 77 * platform::kShortestTimerPeriod);
  EXPECT_EQ(fast_times.back(), 140 * platform::kShortestTimerPeriod);
  ASSERT_EQ(decay_times.size(), 10U);  // deadlines 1.2 s to 2.1 s; 2.2 s falls on the tick after 2.2 s
  EXPECT_EQ(decay_times.front(), 77 * platform::kShortestTimerPeriod);
  EXPECT_EQ(decay_times.back(), 135 * platform::kShortestTimerPeriod);
}

// Skipping through a time must leave every timer where delivering each tick up to then would have.
TEST(TimerScheduler, SkippingTicksKeepsEveryPhase) {
  Timer fast{.Interval = 1};
  Timer decay{.Interval = 100};
  Timer odd{.Interval = 37};
  const std::vector<const Timer*> timers = {&fast, &decay, &odd};
  // Off the grid, on a tick, just before and after one, and on a tick where the decay timer is due.
  const std::chrono::nanoseconds skip_times[] = {1ns,          15'624'999ns,  15'625'000ns,
                                                 15'625'001ns, 109'374'999ns, 109'375'000ns,
                                                 500ms,        777'777'777ns, 3s + 1ns};
  for (const auto skip_to : skip_times) {
    SCOPED_TRACE(skip_to.count());
    TimerScheduler delivered(timers);
    while (delivered.NextDeadline() <= skip_to) {
      delivered.Due(delivered.NextDeadline());
    }
    TimerScheduler skipped(timers);
    skipped.SkipThrough(skip_to);
    EXPECT_GT(skipped.NextDeadline(), skip_to);
    EXPECT_LE(skipped.NextDeadline(), skip_to + platform::kShortestTimerPeriod);
    for (int tick = 0; tick < 200; ++tick) {
      ASSERT_EQ(skipped.NextDeadline(), delivered.NextDeadline());
      const auto at = skipped.NextDeadline();
      const auto due = skipped.Due(at);
      const auto expected = delivered.Due(at);
      ASSERT_TRUE(std::equal(due.begin(), due.end(), expected.begin(), expected.end())) << at.count();
    }
  }
}

}  // namespace
