// Timer deadlines on a fixed grid, with late wakes skipping what they missed.
#include "platform/timer_scheduler.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {

TimerScheduler::TimerScheduler(std::vector<const Timer*> timers) : timers_(std::move(timers)) {
  deadlines_.reserve(timers_.size());
  for (const Timer* timer : timers_) {
    deadlines_.push_back(PeriodOf(*timer));
  }
  due_.reserve(timers_.size());
}

std::chrono::nanoseconds TimerScheduler::PeriodOf(const Timer& timer) {
  return std::max<std::chrono::nanoseconds>(std::chrono::milliseconds(timer.Interval), kShortestTimerPeriod);
}

std::span<const Timer* const> TimerScheduler::Due(std::chrono::nanoseconds since_creation) {
  due_.clear();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const Timer& timer = *timers_[i];
    if (!timer.Enabled || since_creation < deadlines_[i]) {
      continue;
    }
    due_.push_back(&timer);
    const auto period = PeriodOf(timer);
    deadlines_[i] = (since_creation / period + 1) * period;
  }
  return due_;
}

std::chrono::nanoseconds TimerScheduler::NextDeadline() const {
  auto next = std::chrono::nanoseconds::max();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i]->Enabled) {
      next = std::min(next, deadlines_[i]);
    }
  }
  return next;
}

}  // namespace platform
