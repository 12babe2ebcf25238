// Copies a form's element values and variables, and compares a form with such a copy.
#include "platform/form_snapshot.hpp"

#include <cstddef>

namespace platform {

FormSnapshot::FormSnapshot(const Form& form) : variables_(form.Variables()) {
  elements_.reserve(form.Elements().size());
  for (const ElementRef& ref : form.Elements()) {
    std::visit([this](const auto* element) { elements_.emplace_back(*element); }, ref.element);
  }
}

bool FormSnapshot::Matches(const Form& form) const {
  const std::vector<ElementRef>& elements = form.Elements();
  if (elements.size() != elements_.size()) {
    return false;
  }
  for (std::size_t i = 0; i < elements.size(); ++i) {
    const bool same = std::visit(
        [&kept = elements_[i]](const auto* element) {
          using Kind = std::remove_cvref_t<decltype(*element)>;
          const auto* value = std::get_if<Kind>(&kept);
          return value != nullptr && *value == *element;
        },
        elements[i].element);
    if (!same) {
      return false;
    }
  }
  return form.Variables() == variables_;
}

}  // namespace platform
