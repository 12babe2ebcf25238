// Picks one image out of an icon file (several images of different sizes and colour depths).
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// A one-image icon file holding the image of `icon` that is `size` pixels square and has the most
// colours. Empty when the bytes are not an icon file or hold no such image.
std::vector<std::uint8_t> IconImageOfSize(std::span<const std::uint8_t> icon, int size);

}  // namespace platform
