// Raises a form's events in the platform's order, and tells when the match has come to rest.
#pragma once

#include <chrono>
#include <functional>
#include <span>
#include <vector>

#include "platform/form.hpp"
#include "platform/key_state.hpp"
#include "platform/timer_scheduler.hpp"

namespace platform {

// `Load` first, then at each tick every due timer's `Timer` event in creation order. After a tick in
// which every enabled timer fired, each of its events left every element and variable as it found them
// and no key query answered non-zero, every later tick does the same until key input arrives: the form
// is at rest, and its caller may sleep until input comes, then resume on the same grid.
class FormEvents {
 public:
  // For tests: the order of a tick's events, and a look after each one.
  struct Hooks {
    // Reorders the tick's due timers, given in creation order.
    std::function<void(std::span<const Timer*>)> arrange;
    // Called after each `Timer` event; what it changes counts as that event's doing, and keys it feeds
    // count as input after the tick.
    std::function<void(const Timer&)> after_each;
  };

  // Raises `Load`. `form` and `keys` (what its handlers query) must outlive this.
  FormEvents(Form& form, const KeyState& keys);

  // The grid tick at which the next timer is due, as time since creation (max() when none is enabled).
  [[nodiscard]] std::chrono::nanoseconds NextDeadline() const { return scheduler_.NextDeadline(); }

  // One tick: raises the `Timer` event of every timer due at `since_creation`.
  void DeliverDue(std::chrono::nanoseconds since_creation, const Hooks& hooks);
  void DeliverDue(std::chrono::nanoseconds since_creation) { DeliverDue(since_creation, Hooks{}); }

  // Whether the last tick showed the form at rest.
  [[nodiscard]] bool AtRest() const { return at_rest_; }

  // After sleeping at rest until `since_creation`: every tick until then counts as delivered, to no
  // effect, so the next is the first grid tick after it and every timer keeps its phase. Ticks go on
  // until one shows rest again.
  void Resume(std::chrono::nanoseconds since_creation);

 private:
  Form& form_;
  const KeyState& keys_;
  TimerScheduler scheduler_;
  std::vector<const Timer*> tick_;    // the due timers of the tick being delivered
  bool last_tick_saw_a_key_ = false;  // a key query answered non-zero in the last tick
  bool at_rest_ = false;
};

}  // namespace platform
