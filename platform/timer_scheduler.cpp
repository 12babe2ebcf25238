// Timer deadlines on the one 1/64 s grid, with late wakes skipping what they missed.
#include "platform/timer_scheduler.hpp"

#include <algorithm>
#include <cstddef>

namespace platform {
namespace {

// The last grid tick at or before `time`.
std::chrono::nanoseconds TickAtOrBefore(std::chrono::nanoseconds time) {
  return time / kShortestTimerPeriod * kShortestTimerPeriod;
}

// The first grid tick at or after `deadline`: when a timer due then fires.
std::chrono::nanoseconds TickAtOrAfter(std::chrono::nanoseconds deadline) {
  return (deadline + kShortestTimerPeriod - std::chrono::nanoseconds(1)) / kShortestTimerPeriod *
         kShortestTimerPeriod;
}

}  // namespace

TimerScheduler::TimerScheduler(std::vector<const Timer*> timers) : timers_(std::move(timers)) {
  deadlines_.reserve(timers_.size());
  fire_ticks_.reserve(timers_.size());
  for (const Timer* timer : timers_) {
    deadlines_.push_back(PeriodOf(*timer));
    fire_ticks_.push_back(TickAtOrAfter(deadlines_.back()));
  }
  due_.reserve(timers_.size());
}

std::chrono::nanoseconds TimerScheduler::PeriodOf(const Timer& timer) {
  return std::max<std::chrono::nanoseconds>(std::chrono::milliseconds(timer.Interval), kShortestTimerPeriod);
}

bool TimerScheduler::PassTick(std::size_t i, std::chrono::nanoseconds tick) {
  // A deadline at or before a tick fires at that tick or an earlier one.
  if (!timers_[i]->Enabled || deadlines_[i] > tick) {
    return false;
  }
  const auto period = PeriodOf(*timers_[i]);
  deadlines_[i] = (tick / period + 1) * period;
  fire_ticks_[i] = TickAtOrAfter(deadlines_[i]);
  return true;
}

std::span<const Timer* const> TimerScheduler::Due(std::chrono::nanoseconds since_creation) {
  const auto tick = TickAtOrBefore(since_creation);
  due_.clear();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (PassTick(i, tick)) {
      due_.push_back(timers_[i]);
    }
  }
  return due_;
}

void TimerScheduler::SkipThrough(std::chrono::nanoseconds since_creation) {
  const auto tick = TickAtOrBefore(since_creation);
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    PassTick(i, tick);
  }
}

std::chrono::nanoseconds TimerScheduler::NextDeadline() const {
  auto next = std::chrono::nanoseconds::max();
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    if (timers_[i]->Enabled) {
      next = std::min(next, fire_ticks_[i]);
    }
  }
  return next;
}

std::size_t TimerScheduler::EnabledCount() const {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const Timer* timer) { return timer->Enabled; }));
}

}  // namespace platform
