// What the platform needs of a window: its settings, its elements in creation order, its handlers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/elements.hpp"

namespace platform {

// One element of a window as the platform sees it: its name and the element itself.
struct ElementRef {
  std::string name;
  std::variant<Timer*, Button*, TextField*, PictureElement*, ShapeElement*, Line*> element;
};

// A window's content. The platform creates the window from it, raises `Load` once before any
// `Timer` event, then delivers each timer's `Timer` events, one at a time on one thread. What a handler
// does depends only on the elements, the form's variables and the key-state query.
class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  Form(Form&&) = delete;
  Form& operator=(Form&&) = delete;
  virtual ~Form() = default;

  [[nodiscard]] virtual std::string_view Caption() const = 0;
  [[nodiscard]] virtual float ClientWidth() const = 0;   // twips
  [[nodiscard]] virtual float ClientHeight() const = 0;  // twips
  [[nodiscard]] virtual Picture BackgroundPicture() const = 0;
  // Every element, in the order the window creates (and draws) them.
  [[nodiscard]] virtual const std::vector<ElementRef>& Elements() const = 0;
  // The values the handlers keep besides the elements: equal lists mean equal variables. The platform
  // compares them from tick to tick to tell when the match has come to rest.
  [[nodiscard]] virtual std::vector<std::int32_t> Variables() const = 0;

  virtual void Load() = 0;
  // The `Timer` event of one of this form's timers.
  virtual void OnTimer(const platform::Timer& source) = 0;
};

// A form's timers in creation order: the order in which due `Timer` events are delivered.
std::vector<const Timer*> TimersOf(const Form& form);

}  // namespace platform
