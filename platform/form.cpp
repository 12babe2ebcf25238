// Helpers over a form's element list.
#include "platform/form.hpp"

namespace platform {

std::vector<const Timer*> TimersOf(const Form& form) {
  std::vector<const Timer*> timers;
  for (const ElementRef& ref : form.Elements()) {
    if (const auto* timer = std::get_if<Timer*>(&ref.element)) {
      timers.push_back(*timer);
    }
  }
  return timers;
}

}  // namespace platform
