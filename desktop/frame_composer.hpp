// Composes a window's frame on the CPU from its background picture and its elements: what the window
// shows, and what the tests and benchmarks draw off-screen without a display.
#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "desktop/canvas.hpp"
#include "desktop/frame_pictures.hpp"
#include "desktop/pixel_geometry.hpp"
#include "desktop/sdl_handles.hpp"
#include "platform/form.hpp"

namespace platform {

class FrameComposer {
 public:
  // `pictures` must outlive the composer.
  explicit FrameComposer(const FramePictures& pictures);

  // Draws the part `clip` of the form's frame into `target` (frame format, client-sized): the background
  // picture at natural size from the top-left corner, then every element in creation order, text fields
  // last. Hidden elements show nothing; everything outside the client area is cut away.
  void Compose(const Form& form, SDL_Surface* target, const PixelRect& clip);

 private:
  void DrawField(Canvas& canvas, const TextField& field);
  SDL_Surface* TextImage(const TextField& field);

  struct RenderedText {
    std::string text;
    SurfacePtr image;
  };

  const FramePictures& pictures_;
  std::unordered_map<const TextField*, RenderedText> texts_;
};

}  // namespace platform
