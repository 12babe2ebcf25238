// Pixel drawing, clipped to one rectangle.
#include "desktop/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace platform {

// Draws fills, lines, discs, scaled pictures and blended images into an SDL surface of 32-bit
// pixels that it does not own. The constructor cuts the clip to the surface once, and each
// primitive then stays within that clip, through Fill, Plot or an intersection of its own. Row
// checks nothing, so code writing through it relies on that cut. The surface must be non-null and
// outlive the canvas.
Canvas::Canvas(SDL_Surface* surface, const PixelRect& clip)
    : surface_(surface), clip_(Intersect(clip, PixelRect{0, 0, surface->w, surface->h})) {}

Uint32 Canvas::Map(Color color) const {
  return SDL_MapRGB(surface_->format, color.r, color.g, color.b);
}

Uint32* Canvas::Row(int y) {
  // The pitch counts bytes and may include padding, so the offset is added to a byte pointer
  // before the cast to pixels.
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                   static_cast<std::ptrdiff_t>(y) * surface_->pitch);
}

void Canvas::Fill(const PixelRect& rect, Color color) {
  const PixelRect part = Intersect(rect, clip_);
  if (part.Empty()) {
    return;
  }
  const SDL_Rect target{part.x, part.y, part.w, part.h};
  SDL_FillRect(surface_, &target, Map(color));
}

void Canvas::Plot(int x, int y, Color color) {
  if (clip_.Contains(x, y)) {
    Row(y)[x] = Map(color);
  }
}

void Canvas::DrawLine(const std::array<int, 4>& ends, Color color) {
  // Bresenham over the whole line, so a redraw of any part puts the same pixels.
  auto [x, y, x2, y2] = ends;
  const int dx = std::abs(x2 - x);
  // Kept negative so one error term weighs both axes. From (0, 0) to (3, 1), dx is 3, dy is -1,
  // error starts at 2, and the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
  const int dy = -std::abs(y2 - y);
  const int step_x = x < x2 ? 1 : -1;
  const int step_y = y < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x, y, color);
    if (x == x2 && y == y2) {
      return;
    }
    // Taken once before both tests, so a diagonal step judges x and y by the same error.
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += step_x;
    }
    if (twice <= dx) {
      error += dx;
      y += step_y;
    }
  }
}

void Canvas::DrawDisc(const PixelBox& box, bool solid, Color fill, Color outline) {
  const double radius = std::min(box.width, box.height) / 2;
  const double centre_x = box.left + box.width / 2;
  const double centre_y = box.top + box.height / 2;
  const PixelBox square{centre_x - radius, centre_y - radius, 2 * radius, 2 * radius};
  const PixelRect part = ClipBox(square, clip_);
  const double outer = radius * radius;
  // The max keeps a radius below 1 from squaring a negative: at 0.4 that would give 0.36, above
  // the outer 0.16, and no outline. Radius 5 gives bounds 25 and 16, so a squared distance of 20.5
  // is outline.
  const double inner = std::max(radius - 1, 0.0) * std::max(radius - 1, 0.0);
  for (int y = part.y; y < part.y + part.h; ++y) {
    const double dy = y + 0.5 - centre_y;
    for (int x = part.x; x < part.x + part.w; ++x) {
      const double dx = x + 0.5 - centre_x;
      const double distance = dx * dx + dy * dy;
      if (distance > outer) {
        continue;
      }
      if (distance > inner) {
        Plot(x, y, outline);
      } else if (solid) {
        Plot(x, y, fill);
      }
    }
  }
}

void Canvas::DrawStretched(SDL_Surface* picture, const PixelBox& box) {
  const PixelRect part = ClipBox(box, clip_);
  if (part.Empty()) {
    return;
  }
  const auto source_index = [](int pixel, double start, double size, int source_size) {
    // With a picture 4 wide and a box 8 wide starting at 0, pixel 5 gives 5.5 * 4 / 8 = 2.75, so
    // column 2. The clamp below covers pixels whose centre falls outside the box.
    const double at = std::floor((pixel + 0.5 - start) * source_size / size);
    return std::clamp(static_cast<int>(at), 0, source_size - 1);
  };
  // The column mapping is the same for every row, so it is worked out once.
  std::vector<int> columns(static_cast<std::size_t>(part.w));
  for (int i = 0; i < part.w; ++i) {
    columns[static_cast<std::size_t>(i)] = source_index(part.x + i, box.left, box.width, picture->w);
  }
  for (int y = part.y; y < part.y + part.h; ++y) {
    const int source_y = source_index(y, box.top, box.height, picture->h);
    const auto* source = reinterpret_cast<const Uint32*>(
        static_cast<const Uint8*>(picture->pixels) + static_cast<std::ptrdiff_t>(source_y) * picture->pitch);
    Uint32* target = Row(y);
    for (int i = 0; i < part.w; ++i) {
      target[part.x + i] = source[columns[static_cast<std::size_t>(i)]];
    }
  }
}

void Canvas::DrawBevel(const PixelRect& rect, const Bevel& bevel) {
  const auto ring = [this](const PixelRect& r, Color top_left, Color bottom_right) {
    Fill({r.x, r.y, r.w, 1}, top_left);
    Fill({r.x, r.y, 1, r.h}, top_left);
    // Drawn after the top and left sides, so the top-right and bottom-left corners take this
    // colour.
    Fill({r.x, r.y + r.h - 1, r.w, 1}, bottom_right);
    Fill({r.x + r.w - 1, r.y, 1, r.h}, bottom_right);
  };
  ring(rect, bevel.outer_top_left, bevel.outer_bottom_right);
  ring({rect.x + 1, rect.y + 1, rect.w - 2, rect.h - 2}, bevel.inner_top_left, bevel.inner_bottom_right);
}

void Canvas::Blend(SDL_Surface* image, int x, int y, const PixelRect& within) {
  const PixelRect part = Intersect(within, clip_);
  if (part.Empty()) {
    return;
  }
  const SDL_Rect clip{part.x, part.y, part.w, part.h};
  SDL_Rect previous;
  // The clip belongs to the surface, not to this canvas, so it is put back after the blit.
  SDL_GetClipRect(surface_, &previous);
  SDL_SetClipRect(surface_, &clip);
  SDL_Rect target{x, y, image->w, image->h};
  SDL_BlitSurface(image, nullptr, surface_, &target);
  SDL_SetClipRect(surface_, &previous);
}

}  // namespace platform
