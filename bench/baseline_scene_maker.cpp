// Build step of the bench's baseline: composes the game's first frame off-screen with the game's own
// frame composer, and what moves on it, and writes them as raw pixels with a header of their places,
// so the baseline shows the game's pixels without linking the game's drawing code or its libraries.
// Usage: baseline_scene_maker OUTPUT_DIR (writes first_frame.raw, background.raw, blue.raw, red.raw,
// disc.raw, icon.raw and baseline_scene_geometry.hpp).
#include <SDL.h>

#include <cstdio>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>

#include "desktop/canvas.hpp"
#include "desktop/frame_composer.hpp"
#include "desktop/frame_pictures.hpp"
#include "desktop/pixel_geometry.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"

namespace {

using platform::PixelRect;

// The colour of a sprite's pixels that stay see-through; no element of the layout draws it.
constexpr Uint32 kSeeThrough = 0x00FF00FF;

void WriteRaw(const std::string& path, const SDL_Surface* surface, const PixelRect& part) {
  std::ofstream out(path, std::ios::binary);
  for (int y = part.y; y < part.y + part.h; ++y) {
    const auto* row =
        static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
    out.write(row + static_cast<std::ptrdiff_t>(part.x) * 4, static_cast<std::streamsize>(part.w) * 4);
  }
  if (!out) {
    throw std::runtime_error("cannot write " + path);
  }
}

// One element drawn alone by the game's canvas over the see-through colour, cut to its pixels.
template <typename Draw>
PixelRect WriteSprite(const std::string& path, const PixelRect& client, const platform::Box& box, Draw draw) {
  const platform::SurfacePtr layer = platform::MakeFrameSurface(client.w, client.h, "a sprite layer");
  SDL_FillRect(layer.get(), nullptr, kSeeThrough);
  platform::Canvas canvas(layer.get(), client);
  draw(canvas, platform::PixelBoxOf(box));
  const PixelRect place = platform::ClipBox(platform::PixelBoxOf(box), client);
  WriteRaw(path, layer.get(), place);
  return place;
}

std::string RectText(const char* name, const PixelRect& r) {
  return "inline constexpr SDL_Rect " + std::string(name) + "{" + std::to_string(r.x) + ", " +
         std::to_string(r.y) + ", " + std::to_string(r.w) + ", " + std::to_string(r.h) + "};\n";
}

void Make(const std::string& dir) {
  vantorel_test::HeadlessMatch match;  // the layout after Load, as the window shows it first
  rink::Kavor& kavor = match.kavor();
  vantorel_test::OffscreenFrames frames;
  const PixelRect client = platform::ClientOf(kavor);

  WriteRaw(dir + "/first_frame.raw", frames.Compose(kavor).get(), client);
  // What a moving element uncovers: the frame without the figures and the ball.
  kavor.BluePlayer.Visible = false;
  kavor.RedPlayer.Visible = false;
  kavor.Ball.Visible = false;
  WriteRaw(dir + "/background.raw", frames.Compose(kavor).get(), client);

  SDL_Surface* blue_picture = frames.pictures().Of(kavor.BluePlayer.Picture);
  SDL_Surface* red_picture = frames.pictures().Of(kavor.RedPlayer.Picture);
  const PixelRect blue = WriteSprite(
      dir + "/blue.raw", client, kavor.BluePlayer,
      [&](platform::Canvas& c, const platform::PixelBox& b) { c.DrawStretched(blue_picture, b); });
  const PixelRect red =
      WriteSprite(dir + "/red.raw", client, kavor.RedPlayer,
                  [&](platform::Canvas& c, const platform::PixelBox& b) { c.DrawStretched(red_picture, b); });
  const PixelRect disc = WriteSprite(dir + "/disc.raw", client, kavor.Ball,
                                     [](platform::Canvas& c, const platform::PixelBox& b) {
                                       c.DrawDisc(b, true, platform::kWindowText, platform::kWindowText);
                                     });

  const platform::SurfacePtr icon = platform::WindowIcon();
  WriteRaw(dir + "/icon.raw", icon.get(), PixelRect{0, 0, icon->w, icon->h});

  std::ofstream header(dir + "/baseline_scene_geometry.hpp");
  header << "// Made by baseline_scene_maker: the places of the baseline's pictures, in client pixels.\n"
         << "#pragma once\n\n#include <SDL.h>\n\nnamespace baseline {\n\n"
         << "inline constexpr int kClientWidth = " << client.w << ";\n"
         << "inline constexpr int kClientHeight = " << client.h << ";\n"
         << "inline constexpr int kIconSize = " << icon->w << ";\n"
         << "inline constexpr Uint32 kSeeThrough = " << kSeeThrough
         << "U;  // the disc's see-through pixels\n"
         << RectText("kBlueStart", blue) << RectText("kRedStart", red) << RectText("kDiscStart", disc)
         << "\n}  // namespace baseline\n";
  if (!header) {
    throw std::runtime_error("cannot write the geometry header in " + dir);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: baseline_scene_maker OUTPUT_DIR\n");
    return 2;
  }
  try {
    Make(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "baseline_scene_maker: %s\n", error.what());
    return 1;
  }
}
