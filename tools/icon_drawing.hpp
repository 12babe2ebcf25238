// Draws the program icon: a sheared white pane with a cyan and a silver strip and a grey wedge, in a
// two-colour 32 x 32 image and 16-colour 32 x 32 and 16 x 16 images.
#pragma once

#include <vector>

#include "tools/ico_writer.hpp"

namespace tools {

// In the icon file's order: 32 x 32 in 2 colours, 32 x 32 and 16 x 16 in 16 colours.
std::vector<IconImage> DrawProgramIcon();

}  // namespace tools
