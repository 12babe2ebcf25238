// Turns a 16-colour icon image into the RGBA picture the desktop's icon theme takes: masked pixels clear.
#pragma once

#include "tools/ico_writer.hpp"
#include "tools/png_writer.hpp"

namespace tools {

Raster<Rgba> IconToRgba(const IconImage& icon);

}  // namespace tools
