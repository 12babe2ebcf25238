// Turns a 16-colour icon image into the RGBA picture the desktop's icon theme takes: masked pixels clear.
#include "tools/icon_png.hpp"

namespace tools {

Raster<Rgba> IconToRgba(const IconImage& icon) {
  Raster<Rgba> rgba(icon.colours.width, icon.colours.height, Rgba{0, 0, 0, 0});
  for (int y = 0; y < rgba.height; ++y) {
    for (int x = 0; x < rgba.width; ++x) {
      if (icon.mask.at(x, y) == 0) {
        const Color& c = icon.palette[icon.colours.at(x, y)];
        rgba.at(x, y) = Rgba{c.r, c.g, c.b, 255};
      }
    }
  }
  return rgba;
}

}  // namespace tools
