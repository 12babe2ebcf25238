// The timer scheduler on a fake clock: 1/64 s floor, fixed grid, creation order, late wakes skip.
#include "platform/timer_scheduler.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <vector>

#include "tests/support/headless_match.hpp"

namespace {

using namespace std::chrono_literals;
using platform::Timer;
using platform::TimerScheduler;

// Tests when timers fall due, first by asking a TimerScheduler directly with chosen times, then
// through HeadlessMatch, whose fake clock drives Kavor's timers. In the match tests an observer
// records deliveries by count, order or clock time while RunFor or WakeAt moves the clock. Timers
// are told apart by address.
TEST(TimerScheduler, PeriodIsTheIntervalButNeverBelowOneSixtyFourth) {
  struct Case {
    int interval_ms;
    std::chrono::nanoseconds period;
  };
  // 15 and 16 ms lie on either side of the 15.625 ms floor: the first is raised to it, the second
  // kept.
  const Case cases[] = {{0, 15'625'000ns}, {1, 15'625'000ns}, {15, 15'625'000ns}, {16, 16ms}, {100, 100ms}};
  for (const auto& c : cases) {
    EXPECT_EQ(TimerScheduler::PeriodOf(Timer{.Interval = c.interval_ms}), c.period) << c.interval_ms;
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
  // With no enabled timer the deadline is the largest time there is, so a loop like RunFor's,
  // which stops once the deadline passes its end, does not spin.
  EXPECT_EQ(scheduler.NextDeadline(), std::chrono::nanoseconds::max());
}

// Counts each timer's deliveries in a headless match.
class Counting {
 public:
  explicit Counting(vantorel_test::HeadlessMatch& match) {
    // The observer holds a pointer to this object, so the object must outlive deliveries or the
    // observer must be replaced first.
    match.SetObserver([this](const Timer& timer) { ++counts_[&timer]; });
  }
  // A timer that was not delivered reads as 0, because the map adds the missing entry.
  int operator[](const Timer& timer) { return counts_[&timer]; }

 private:
  std::map<const Timer*, int> counts_;
};

TEST(TimerScheduler, TenSecondsOfTicks) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  Counting counts(match);
  match.RunFor(10s);
  // 10 s / 15.625 ms = 640, counting the tick at exactly 10 s, which RunFor includes; 10 s / 100
  // ms = 100.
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
  // Only one period of 1/64 s fits in 20 ms, so the three fast timers come once each and the 100
  // ms one not yet.
  EXPECT_EQ(delivered, 3);
}

TEST(TimerScheduler, DueTimersComeInCreationOrder) {
  vantorel_test::HeadlessMatch match;
  rink::Kavor& kavor = match.kavor();
  // Stops after the fast tick at 484.375 ms and the slow one at 400 ms, so the next deadline of
  // each timer is 500 ms.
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
  // Twelve fast grid points (65/64 to 76/64 s) and two slow ones (1.1 and 1.2 s) have passed, yet
  // each timer is delivered once.
  EXPECT_EQ(counts[kavor.tmrPlayerMovement], 1);
  EXPECT_EQ(counts[kavor.tmrPLayerLimits], 1);
  EXPECT_EQ(counts[kavor.tmrBallMove], 1);
  EXPECT_EQ(counts[kavor.tmrLowerSpeed], 1);

  // The next deliveries lie on the grid from creation: 77/64 s and 1.3 s.
  std::vector<std::chrono::nanoseconds> fast_times;
  std::vector<std::chrono::nanoseconds> decay_times;
  // Replaces the counting observer, so counts stays as checked above.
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
  ASSERT_EQ(decay_times.size(), 10U);
  EXPECT_EQ(decay_times.front(), 1300ms);
  EXPECT_EQ(decay_times.back(), 2200ms);
}

}  // namespace
