// The headless match driver.
#include "tests/support/headless_match.hpp"

#include <algorithm>

namespace vantorel_test {

HeadlessMatch::HeadlessMatch() : kavor_(keys_), scheduler_(platform::TimersOf(kavor_)) {
  kavor_.Load();
}

void HeadlessMatch::Hold(std::int32_t vKey) {
  if (!keys_.Held(vKey)) {
    keys_.KeyWentDown(vKey);
  }
  keys_.SetHeld(vKey, true);
}

void HeadlessMatch::Release(std::int32_t vKey) {
  keys_.SetHeld(vKey, false);
}

void HeadlessMatch::Tap(std::int32_t vKey) {
  Hold(vKey);
  Release(vKey);
}

void HeadlessMatch::WakeAt(std::chrono::nanoseconds when) {
  now_ = std::max(now_, when);
  for (const platform::Timer* timer : scheduler_.Due(now_)) {
    kavor_.OnTimer(*timer);
    if (observer_) {
      observer_(*timer);
    }
  }
}

void HeadlessMatch::RunFor(std::chrono::nanoseconds duration) {
  const auto until = now_ + duration;
  while (scheduler_.NextDeadline() <= until) {
    WakeAt(scheduler_.NextDeadline());
  }
  now_ = until;
}

void HeadlessMatch::RunTicks(int count) {
  for (int i = 0; i < count; ++i) {
    RunFor(platform::kShortestTimerPeriod);
  }
}

}  // namespace vantorel_test
