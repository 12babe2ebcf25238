// Element snapshots and the rectangles they differ in.
#include "desktop/frame_changes.hpp"

#include <type_traits>
#include <variant>

namespace platform {

// Keeps one snapshot per element and turns differences from the form's present state into client
// rectangles to redraw. The constructor fills the snapshots through LookOf; Take compares by
// index, asks FootprintOf for the old and new areas, and then stores the new look. Snapshots and
// elements are paired by position alone, so the list must keep its size and order.
FrameChanges::FrameChanges(const Form& form) {
  looks_.reserve(form.Elements().size());
  for (const ElementRef& ref : form.Elements()) {
    looks_.push_back(LookOf(ref));
  }
}

FrameChanges::Look FrameChanges::LookOf(const ElementRef& ref) {
  return std::visit(
      [](const auto* element) {
        using Kind = std::remove_cvref_t<decltype(*element)>;
        // A timer leaves this at its defaults, so its snapshots always compare equal and it never
        // causes a redraw.
        Look look;
        if constexpr (std::is_same_v<Kind, Line>) {
          look.geometry = {element->X1, element->Y1, element->X2, element->Y2};
          look.visible = element->Visible;
        } else if constexpr (!std::is_same_v<Kind, Timer>) {
          look.geometry = {element->Left, element->Top, element->Width, element->Height};
          look.visible = element->Visible;
          if constexpr (std::is_same_v<Kind, TextField>) {
            look.text = element->Text;
          }
        }
        return look;
      },
      ref.element);
}

// Geometry comes from the look, not the element, because the old position survives only in the
// snapshot. Visibility is not consulted, so showing or hiding an element still yields its area.
PixelRect FrameChanges::FootprintOf(const ElementRef& ref, const Look& look, const PixelRect& client) {
  const auto [a, b, c, d] = look.geometry;
  if (std::holds_alternative<Timer*>(ref.element)) {
    return {};
  }
  if (std::holds_alternative<Line*>(ref.element)) {
    return platform::FootprintOf(Line{.X1 = a, .Y1 = b, .X2 = c, .Y2 = d}, client);
  }
  return platform::FootprintOf(Box{.Left = a, .Top = b, .Width = c, .Height = d}, client);
}

std::vector<PixelRect> FrameChanges::Take(const Form& form) {
  const PixelRect client = ClientOf(form);
  std::vector<PixelRect> changed;
  const auto& elements = form.Elements();
  for (std::size_t i = 0; i < elements.size(); ++i) {
    Look now = LookOf(elements[i]);
    if (now == looks_[i]) {
      continue;
    }
    // A small move overlaps where the element was: one rectangle then covers both.
    const PixelRect before = FootprintOf(elements[i], looks_[i], client);
    const PixelRect after = FootprintOf(elements[i], now, client);
    if (!Intersect(before, after).Empty()) {
      changed.push_back(Unite(before, after));
    } else {
      // Apart, the two stay separate: a 10-pixel-wide element moved from x 0 to x 500 gives two
      // narrow rectangles, not one 510 wide. Empty ones are dropped.
      for (const PixelRect& rect : {before, after}) {
        if (!rect.Empty()) {
          changed.push_back(rect);
        }
      }
    }
    // Stored only now, since the old footprint above is read from this entry.
    looks_[i] = std::move(now);
  }
  return changed;
}

}  // namespace platform
