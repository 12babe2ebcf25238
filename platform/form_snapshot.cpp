// Copies a form's element values and variables, and compares a form with such a copy.
#include "platform/form_snapshot.hpp"

#include <algorithm>
#include <type_traits>

namespace platform {

// Copies each element by its concrete type into a variant, in the form's order, along with the
// variables. Matches then walks the form and the copies side by side.
FormSnapshot::FormSnapshot(const Form& form) : variables_(form.Variables()) {
  elements_.reserve(form.Elements().size());
  for (const ElementRef& ref : form.Elements()) {
    std::visit([this](const auto* element) { elements_.emplace_back(*element); }, ref.element);
  }
}

bool FormSnapshot::Matches(const Form& form) const {
  const auto same = [](const ElementRef& ref, const ElementValue& kept) {
    return std::visit(
        [&kept](const auto* element) {
          using Kind = std::remove_cvref_t<decltype(*element)>;
          // get_if gives null when the kept copy is of another element type, so that counts as a
          // difference.
          const auto* value = std::get_if<Kind>(&kept);
          return value != nullptr && *value == *element;
        },
        ref.element);
  };
  // With both ends given, std::equal also returns false when the counts differ.
  return std::equal(form.Elements().begin(), form.Elements().end(), elements_.begin(), elements_.end(),
                    same) &&
         form.Variables() == variables_;
}

}  // namespace platform
