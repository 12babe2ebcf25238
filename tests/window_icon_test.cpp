// The window's icon: the program icon's 32 x 32 image, whatever SDL_image would pick by itself.
#include <gtest/gtest.h>

#include "assets/embedded_assets.hpp"
#include "platform/frame_pictures.hpp"
#include "platform/icon_image.hpp"

namespace {

// Checks the size of the decoded window icon, and that IconImageOfSize returns a single image of
// the size asked for, or nothing.
TEST(WindowIcon, Is32By32) {
  const platform::SurfacePtr icon = platform::DecodeWindowIcon();
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 32);
  EXPECT_EQ(icon->h, 32);
}

TEST(IconImage, PicksBySizeAndRefusesWhatIsNoIcon) {
  const auto icon = assets::ProgramIcon();
  for (const int size : {16, 32}) {
    const auto one = platform::IconImageOfSize(icon, size);
    ASSERT_FALSE(one.empty()) << size;
    // An icon file holds its image count from byte 4; the first entry starts at byte 6 with width,
    // height and colour count.
    EXPECT_EQ(one[4], 1) << "one image";
    EXPECT_EQ(one[6], size);
    EXPECT_EQ(one[7], size);
    EXPECT_EQ(one[8], 16) << "the 16-colour image";
  }
  EXPECT_TRUE(platform::IconImageOfSize(icon, 48).empty());
  EXPECT_TRUE(platform::IconImageOfSize(assets::RinkPicture(), 32).empty());
  // The 6-byte header and one 16-byte entry need 22 bytes, so 20 cut the first entry short.
  const std::vector<std::uint8_t> truncated(icon.begin(), icon.begin() + 20);
  EXPECT_TRUE(platform::IconImageOfSize(truncated, 32).empty());
}

}  // namespace
