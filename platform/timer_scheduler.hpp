// Decides which timers' `Timer` events are due, all on one 1/64 s grid from the window's creation.
#pragma once

#include <chrono>
#include <cstddef>
#include <span>
#include <vector>

#include "platform/elements.hpp"

namespace platform {

// The desktop's timer grid: 1/64 s, the classic timer resolution. Every timer fires on a tick of this
// grid; a 1 ms timer fires at every tick, which sets the pace of play.
inline constexpr std::chrono::nanoseconds kShortestTimerPeriod{15'625'000};

// Timer k of period p has its deadlines at creation + n·p (n = 1, 2, ...) and fires at the first grid
// tick at or after each of them, so a 100 ms timer fires ten times a second on average, never off the
// grid. A late wake delivers every tick it missed as one: each overdue timer fires once, and its next
// deadline is its first one after the last tick that passed; missed periods are skipped, never made up.
class TimerScheduler {
 public:
  // `timers` in creation order; they must outlive the scheduler.
  explicit TimerScheduler(std::vector<const Timer*> timers);

  // The timers due at `since_creation`, in creation order; each is then scheduled for its next period.
  // The span stays valid until the next call.
  std::span<const Timer* const> Due(std::chrono::nanoseconds since_creation);

  // Moves every timer on as if each tick up to `since_creation` had been delivered: the next deadline is
  // then the first grid tick after it, and the slower timers keep their phase.
  void SkipThrough(std::chrono::nanoseconds since_creation);

  // The grid tick of the earliest due enabled timer, as time since creation (max() when none is enabled).
  [[nodiscard]] std::chrono::nanoseconds NextDeadline() const;

  // How many timers are enabled now: a tick that fires that many fires every one.
  [[nodiscard]] std::size_t EnabledCount() const;

  // A timer's effective period: its `Interval`, but never shorter than the grid.
  [[nodiscard]] static std::chrono::nanoseconds PeriodOf(const Timer& timer);

 private:
  // Whether timer `i` has a deadline at or before `tick`, and if so moves it to its first one after.
  bool PassTick(std::size_t i, std::chrono::nanoseconds tick);

  std::vector<const Timer*> timers_;
  std::vector<std::chrono::nanoseconds> deadlines_;   // the next deadline of each, off the grid
  std::vector<std::chrono::nanoseconds> fire_ticks_;  // the grid tick each next fires at
  std::vector<const Timer*> due_;
};

}  // namespace platform
