// Where the figures are in a capture of the game's window: the box of the figure wearing a jersey.
#pragma once

#include <optional>

#include "tests/e2e/x_desktop.hpp"

namespace vantorel_test {

inline constexpr platform::Color kCanvas{173, 173, 189};
inline constexpr platform::Color kBlueJersey{82, 99, 214};
inline constexpr platform::Color kRedJersey{255, 49, 0};

struct Place {
  int x;
  int y;
  friend bool operator==(const Place&, const Place&) = default;
};

// The top-left pixel of the 31 x 45 figure box whose drawing shows `jersey`.
std::optional<Place> FigureBox(const Screenshot& shot, platform::Color jersey);

}  // namespace vantorel_test
