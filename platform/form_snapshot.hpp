// A copy of everything a form's handlers can change, to tell whether an event changed anything.
#pragma once

#include <cstdint>
#include <variant>
#include <vector>

#include "platform/form.hpp"

namespace platform {

// Every element's values and the form's variables as they stand at construction.
class FormSnapshot {
 public:
  explicit FormSnapshot(const Form& form);

  // Whether `form` (the one this was taken of) still holds exactly these values.
  [[nodiscard]] bool Matches(const Form& form) const;

  friend bool operator==(const FormSnapshot&, const FormSnapshot&) = default;

 private:
  using ElementValue = std::variant<Timer, Button, TextField, PictureElement, ShapeElement, Line>;

  std::vector<ElementValue> elements_;  // in the form's creation order
  std::vector<std::int32_t> variables_;
};

}  // namespace platform
