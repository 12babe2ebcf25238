// Finding a figure's box by the canvas corners around it and the jersey colour inside.
#include "tests/e2e/figure_box.hpp"

namespace vantorel_test {

std::optional<Place> FigureBox(const Screenshot& shot, platform::Color jersey) {
  for (int y = 0; y + 44 < shot.height; ++y) {
    for (int x = 0; x + 30 < shot.width; ++x) {
      if (shot.At(x, y) != kCanvas || shot.At(x + 30, y) != kCanvas || shot.At(x, y + 44) != kCanvas ||
          shot.At(x + 30, y + 44) != kCanvas || (x > 0 && shot.At(x - 1, y) == kCanvas) ||
          (y > 0 && shot.At(x, y - 1) == kCanvas)) {
        continue;
      }
      for (int j = y; j < y + 45; ++j) {
        for (int i = x; i < x + 31; ++i) {
          if (shot.At(i, j) == jersey) {
            return Place{x, y};
          }
        }
      }
    }
  }
  return std::nullopt;
}

}  // namespace vantorel_test
