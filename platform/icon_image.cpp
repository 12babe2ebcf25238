// Icon files: a 6-byte header, one 16-byte directory entry per image, then the images' bytes.
// SDL_image decodes only the image with the most colours, which in our icon could be the 16 x 16 one;
// handing it a file of one chosen image decides the size.
#include "platform/icon_image.hpp"

#include <cstddef>

namespace platform {
namespace {

constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;

unsigned Read16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<unsigned>(bytes[at]) | (static_cast<unsigned>(bytes[at + 1]) << 8U);
}

std::uint32_t Read32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return Read16(bytes, at) | (static_cast<std::uint32_t>(Read16(bytes, at + 2)) << 16U);
}

void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
  for (std::size_t i = 0; i < 4; ++i) {
    out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

// Colours of an entry: its colour count, or for 0 ("256 or more") what its bits per pixel allow.
unsigned ColoursOf(std::span<const std::uint8_t> entry) {
  const unsigned count = entry[2];
  if (count != 0) {
    return count;
  }
  const unsigned bits = Read16(entry, 6);
  return bits >= 16 ? 1U << 16U : 256U;
}

}  // namespace

std::vector<std::uint8_t> IconImageOfSize(std::span<const std::uint8_t> icon, int size) {
  if (icon.size() < kHeaderSize || Read16(icon, 0) != 0 || Read16(icon, 2) != 1) {
    return {};
  }
  const std::size_t count = Read16(icon, 4);
  if (icon.size() < kHeaderSize + count * kEntrySize) {
    return {};
  }
  // A width or height byte of 0 means 256.
  const unsigned wanted = size == 256 ? 0U : static_cast<unsigned>(size);
  std::span<const std::uint8_t> best;
  for (std::size_t i = 0; i < count; ++i) {
    const auto entry = icon.subspan(kHeaderSize + i * kEntrySize, kEntrySize);
    const std::uint32_t length = Read32(entry, 8);
    const std::uint32_t offset = Read32(entry, 12);
    const bool inside = offset <= icon.size() && length <= icon.size() - offset;
    if (entry[0] == wanted && entry[1] == wanted && inside &&
        (best.empty() || ColoursOf(entry) > ColoursOf(best))) {
      best = entry;
    }
  }
  if (best.empty()) {
    return {};
  }
  const std::uint32_t length = Read32(best, 8);
  const auto image = icon.subspan(Read32(best, 12), length);
  std::vector<std::uint8_t> out(kHeaderSize + kEntrySize);
  out[2] = 1;  // type: icon
  out[4] = 1;  // one image
  std::copy(best.begin(), best.end(), out.begin() + kHeaderSize);
  Put32(out, kHeaderSize + 12, kHeaderSize + kEntrySize);
  out.insert(out.end(), image.begin(), image.end());
  return out;
}

}  // namespace platform
