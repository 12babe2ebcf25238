// The colour table both figure pictures share, and the names the drawing uses for its entries.
#pragma once

#include <cstdint>

#include "tools/gif_writer.hpp"

namespace tools {

// Entries of the shared colour table, in table order.
enum FigureColour : std::uint8_t {
  kCanvas,
  kTeamBlue,
  kTeamRed,
  kOutline,
  kHalo,
  kHaloPale1,  // paler towards the outside: 1 next to the halo, 3 outermost
  kHaloPale2,
  kHaloPale3,
  kHaloDeep1,  // darker towards the outline: 2 next to it
  kHaloDeep2,
  kGlove,
  kGloveShade1,
  kGloveShade2,
  kGloveShade3,
  kWood,
  kWoodShade1,
  kWoodShade2,
  kWoodShade3,
  kJerseyCrease,
  kJerseyCreaseLight,
  kJerseyCreaseDeep,
  kTrouserCrease,
  kTrouserCreaseLight,
  kTrouserCreaseDeep,
  kCage,
  kCageShadow,
  kFace,
  kFaceShade,
  kBoot,
  kSkateSteel,
  kSkateSteelShade,
  kSkateSteelDeep,
  kNamedColourCount
};

// Entries 0-55 hold the named colours (repeated after the last one), 56-255 are black.
constexpr int kFilledEntries = 56;

ColourTable FigureColourTable();

}  // namespace tools
