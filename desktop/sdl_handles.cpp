// Frame-format surfaces.
#include "desktop/sdl_handles.hpp"

#include <stdexcept>
#include <string>

namespace platform {

SurfacePtr MakeFrameSurface(int width, int height, const char* what) {
  // The handle owns the surface before the check; if it is null, the throw leaves nothing to free.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFrameFormat));
  if (!surface) {
    throw std::runtime_error(std::string("cannot make ") + what + ": " + SDL_GetError());
  }
  return surface;
}

}  // namespace platform
