// Off-screen frames for the tests.
#include "tests/support/offscreen_frame.hpp"

namespace vantorel_test {

OffscreenFrames::OffscreenFrames() : font_(platform::OpenScoreFont()), composer_(pictures_, font_.get()) {}

platform::SurfacePtr OffscreenFrames::Compose(const platform::Form& form) {
  const platform::PixelRect client = platform::FrameComposer::ClientOf(form);
  platform::SurfacePtr frame = platform::MakeFrameSurface(client.w, client.h, "a test frame");
  composer_.Compose(form, frame.get(), client);
  return frame;
}

platform::Color PixelAt(const SDL_Surface* surface, int x, int y) {
  const auto* row =
      static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
  const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[x];
  platform::Color color;
  SDL_GetRGB(pixel, surface->format, &color.r, &color.g, &color.b);
  return color;
}

}  // namespace vantorel_test
