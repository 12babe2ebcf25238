// The window's icon: the program icon's 32 x 32 image, with an alpha channel for the mask.
#include <gtest/gtest.h>

#include "desktop/frame_pictures.hpp"

namespace {

TEST(WindowIcon, Is32By32WithAlpha) {
  const platform::SurfacePtr icon = platform::WindowIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 32);
  EXPECT_EQ(icon->h, 32);
  EXPECT_EQ(icon->format->format, static_cast<Uint32>(SDL_PIXELFORMAT_ARGB8888));
}

}  // namespace
