// Delivers a form's due timers in order and watches each tick for rest.
#include "platform/form_events.hpp"

#include <optional>

#include "platform/form_snapshot.hpp"

namespace platform {

FormEvents::FormEvents(Form& form, const KeyState& keys)
    : form_(form), keys_(keys), scheduler_(TimersOf(form)) {
  form_.Load();
}

void FormEvents::DeliverDue(std::chrono::nanoseconds since_creation, const Hooks& hooks) {
  // Only a tick of every timer can show rest: a tick without the slower ones says nothing of them.
  const std::size_t enabled = scheduler_.EnabledCount();
  const auto due = scheduler_.Due(since_creation);
  tick_.assign(due.begin(), due.end());
  if (hooks.arrange) {
    hooks.arrange(tick_);
  }
  // While keys are played the form is not copied: a tick after one that saw a key is taken for no
  // rest, which only puts off the rest to a later tick.
  std::optional<FormSnapshot> before;
  if (!tick_.empty() && tick_.size() == enabled && !last_tick_saw_a_key_) {
    before.emplace(form_);
  }
  const std::uint64_t presses = keys_.PressesAnswered();
  // Each event by itself must leave the form as it was and see no key: then any later tick, whichever
  // timers it holds and in whatever order, does the same.
  bool unchanged = before.has_value();
  for (const Timer* timer : tick_) {
    form_.OnTimer(*timer);
    if (hooks.after_each) {
      hooks.after_each(*timer);
    }
    unchanged = unchanged && keys_.PressesAnswered() == presses && before->Matches(form_);
  }
  at_rest_ = unchanged;
  last_tick_saw_a_key_ = keys_.PressesAnswered() != presses;
}

void FormEvents::Resume(std::chrono::nanoseconds since_creation) {
  scheduler_.SkipThrough(since_creation);
  at_rest_ = false;
}

}  // namespace platform
