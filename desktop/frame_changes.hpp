// Finds what the handlers changed on screen: a snapshot of how every element looks, compared after
// each round of events, gives the pixel rectangles to draw again.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "desktop/pixel_geometry.hpp"
#include "platform/form.hpp"

namespace platform {

class FrameChanges {
 public:
  // Takes the first snapshot of `form`, whose element list must not change afterwards.
  explicit FrameChanges(const Form& form);

  // The rectangles (client pixels) where an element looked different at the previous call, or where it
  // looks different now; the snapshot then becomes the current state.
  std::vector<PixelRect> Take(const Form& form);

 private:
  struct Look {
    std::array<float, 4> geometry{};  // Left, Top, Width, Height or X1, Y1, X2, Y2 in twips
    bool visible = false;
    std::string text;
    friend bool operator==(const Look&, const Look&) = default;
  };

  static Look LookOf(const ElementRef& ref);
  static PixelRect FootprintOf(const ElementRef& ref, const Look& look, const PixelRect& client);

  std::vector<Look> looks_;
};

}  // namespace platform
