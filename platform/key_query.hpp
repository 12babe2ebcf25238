// The key-state query as the handlers see it: whether a key is down now or went down since its last
// query. Only the platform (or a test) feeds it, through KeyState.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Virtual-key codes: arrows 37-40, letters by the character code of their capital (A = 65).
inline constexpr std::int32_t kVkLeft = 37;
inline constexpr std::int32_t kVkUp = 38;
inline constexpr std::int32_t kVkRight = 39;
inline constexpr std::int32_t kVkDown = 40;

class KeyQuery {
 public:
  static constexpr std::int32_t kKeyCount = 256;

  // Non-zero when the key is down now (top bit) or went down since its previous query (low bit);
  // each query clears that key's memory of having gone down. Codes outside 0-255 give 0.
  std::int16_t GetAsyncKeyState(std::int32_t vKey);

 protected:
  static bool Valid(std::int32_t vKey) { return vKey >= 0 && vKey < kKeyCount; }
  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> went_down_{};
  std::uint64_t presses_answered_ = 0;
};

}  // namespace platform
