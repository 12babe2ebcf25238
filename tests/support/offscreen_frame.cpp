// Off-screen frames for the tests.
#include "tests/support/offscreen_frame.hpp"

namespace vantorel_test {

// Renders a form into a new surface the size of its client area, and reads single pixels back as
// colours.
OffscreenFrames::OffscreenFrames() : composer_(pictures_) {}

platform::SurfacePtr OffscreenFrames::Compose(const platform::Form& form) {
  const platform::PixelRect client = platform::ClientOf(form);
  platform::SurfacePtr frame = platform::MakeFrameSurface(client.w, client.h, "a test frame");
  composer_.Compose(form, frame.get(), client);
  return frame;
}

platform::Color PixelAt(const SDL_Surface* surface, int x, int y) {
  // Rows lie pitch bytes apart, which can be more than the width needs, so the row is found in
  // bytes before x steps in 32-bit pixels.
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  platform::Color color;
  SDL_GetRGB(pixel, surface->format, &color.r, &color.g, &color.b);
  return color;
}

}  // namespace vantorel_test
