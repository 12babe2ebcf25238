// Decides which timers' `Timer` events are due, on a fixed grid from the window's creation.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/elements.hpp"

namespace platform {

// The shortest period the desktop's timers deliver: 1/64 s, the classic timer resolution. A 1 ms
// timer ticks at this rate, which sets the pace of play.
inline constexpr std::chrono::nanoseconds kShortestTimerPeriod{15'625'000};

// Timer k of period p is due at creation + n·p (n = 1, 2, ...). A late wake fires each overdue timer
// once and moves it to the first grid point after now: missed periods are skipped, never made up.
class TimerScheduler {
 public:
  // `timers` in creation order; they must outlive the scheduler.
  explicit TimerScheduler(std::vector<const Timer*> timers);

  // The timers due at `since_creation`, in creation order; each is then scheduled for its next period.
  // The span stays valid until the next call.
  std::span<const Timer* const> Due(std::chrono::nanoseconds since_creation);

  // The earliest deadline of an enabled timer, as time since creation (max() when none is enabled).
  [[nodiscard]] std::chrono::nanoseconds NextDeadline() const;

  // A timer's effective period: its `Interval`, but never shorter than the desktop allows.
  [[nodiscard]] static std::chrono::nanoseconds PeriodOf(const Timer& timer);

 private:
  std::vector<const Timer*> timers_;
  std::vector<std::chrono::nanoseconds> deadlines_;
  std::vector<const Timer*> due_;
};

}  // namespace platform
