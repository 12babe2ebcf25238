// The headless match driver.
#include "tests/support/headless_match.hpp"

#include <algorithm>

namespace vantorel_test {

// Moves a fake clock from deadline to deadline: RunFor calls WakeAt for each one, and WakeAt
// delivers what is due through events_. Hold, Release and Tap change keys_, but end a sleep first.
// While asleep_ is set, RunFor only advances now_, so WakeFromRest hands the current time to
// Resume before delivery goes on.
HeadlessMatch::HeadlessMatch(AtRest at_rest) : kavor_(keys_), events_(kavor_, keys_), at_rest_(at_rest) {}

void HeadlessMatch::WakeFromRest() {
  if (asleep_) {
    events_.Resume(now_);
    asleep_ = false;
  }
}

void HeadlessMatch::KeyInput() {
  WakeFromRest();
  key_input_ = true;
}

void HeadlessMatch::Hold(std::int32_t vKey) {
  KeyInput();
  // KeyWentDown is called only on the change from up to down, so holding a held key again adds no
  // second press.
  if (!keys_.Held(vKey)) {
    keys_.KeyWentDown(vKey);
  }
  keys_.SetHeld(vKey, true);
}

void HeadlessMatch::Release(std::int32_t vKey) {
  KeyInput();
  keys_.SetHeld(vKey, false);
}

void HeadlessMatch::Tap(std::int32_t vKey) {
  Hold(vKey);
  Release(vKey);
}

void HeadlessMatch::WakeAt(std::chrono::nanoseconds when) {
  now_ = std::max(now_, when);
  WakeFromRest();
  if (events_.NextDeadline() <= now_) {
    // Keys an observer feeds during the tick come after it, as the window's would: no sleep then.
    key_input_ = false;
    events_.DeliverDue(now_, hooks_);
    asleep_ = at_rest_ == AtRest::Sleep && events_.AtRest() && !key_input_;
  }
}

void HeadlessMatch::RunFor(std::chrono::nanoseconds duration) {
  const auto until = now_ + duration;
  while (!asleep_ && events_.NextDeadline() <= until) {
    WakeAt(events_.NextDeadline());
  }
  now_ = until;
}

void HeadlessMatch::RunTicks(int count) {
  for (int i = 0; i < count; ++i) {
    RunFor(platform::kShortestTimerPeriod);
  }
}

}  // namespace vantorel_test
