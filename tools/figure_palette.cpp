// The colour table both figure pictures share, and the names the drawing uses for its entries.
#include "tools/figure_palette.hpp"

namespace tools {

namespace {

constexpr std::array<Color, kNamedColourCount> kNamedColours = {{
    {173, 173, 189},  // canvas
    {82, 99, 214},    // Blue's team colour
    {255, 49, 0},     // Red's team colour
    {0, 0, 0},        // outlines and the stick's blade
    {247, 206, 156},  // halo
    {247, 222, 181}, {255, 231, 206}, {255, 247, 231}, {181, 156, 115},
    {123, 99, 74},   {255, 206, 0},                                      // gloves and waist band
    {189, 156, 0},   {123, 99, 0},    {57, 49, 0},     {198, 156, 115},  // stick shaft, edge of the blade
    {148, 115, 82},  {99, 74, 57},    {49, 33, 24},    {123, 24, 0},     // crease lines on jersey and helmet
    {189, 33, 0},    {57, 8, 0},      {41, 49, 107},                     // crease lines on the trousers
    {57, 74, 156},   {16, 24, 49},    {231, 231, 255},                   // face cage
    {115, 115, 123}, {255, 214, 198},                                    // face
    {255, 181, 173}, {74, 107, 123},                                     // skate boots
    {189, 189, 222},                                                     // skate blades
    {140, 140, 165}, {90, 90, 107},
}};

}  // namespace

ColourTable FigureColourTable() {
  ColourTable table{};
  for (int i = 0; i < kFilledEntries; ++i) {
    table[static_cast<std::size_t>(i)] = kNamedColours[static_cast<std::size_t>(i % kNamedColourCount)];
  }
  return table;
}

}  // namespace tools
