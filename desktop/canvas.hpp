// Pixel drawing on a frame-format surface, limited to one clip rectangle: the primitives each element
// kind is drawn with.
#pragma once

#include <SDL.h>

#include <array>

#include "desktop/pixel_geometry.hpp"
#include "platform/elements.hpp"

namespace platform {

// The four edge colours of a 2-pixel 3D border: outer and inner ring, top-left and bottom-right sides.
struct Bevel {
  Color outer_top_left;
  Color outer_bottom_right;
  Color inner_top_left;
  Color inner_bottom_right;
};

class Canvas {
 public:
  // `surface` must be in the frame format; nothing is drawn outside `clip` or the surface.
  Canvas(SDL_Surface* surface, const PixelRect& clip);

  void Fill(const PixelRect& rect, Color color);
  void Plot(int x, int y, Color color);
  // A 1-pixel line between two pixels, both ends included.
  void DrawLine(const std::array<int, 4>& ends, Color color);
  // A disc as wide as the box's smaller side, centred in the box: pixels whose centre lies within the
  // radius; the outermost pixel ring in `outline`, the inside in `fill` unless `solid` is off.
  void DrawDisc(const PixelBox& box, bool solid, Color fill, Color outline);
  // `picture` (frame format) scaled to fill `box`, each axis by itself: each pixel takes the picture
  // pixel under its centre.
  void DrawStretched(SDL_Surface* picture, const PixelBox& box);
  void DrawBevel(const PixelRect& rect, const Bevel& bevel);
  // A surface with alpha blended on at (x, y), cut to `within` as well as the clip.
  void Blend(SDL_Surface* image, int x, int y, const PixelRect& within);

  [[nodiscard]] const PixelRect& Clip() const { return clip_; }

 private:
  [[nodiscard]] Uint32 Map(Color color) const;
  Uint32* Row(int y);

  SDL_Surface* surface_;
  PixelRect clip_;
};

}  // namespace platform
