// The key-state query handlers poll, and the source behind it that the window (or a test) fills.
#pragma once

#include <array>
#include <cstdint>

namespace platform {

// Virtual-key codes: arrows 37-40, letters by the character code of their capital (A = 65).
inline constexpr std::int32_t kVkLeft = 37;
inline constexpr std::int32_t kVkUp = 38;
inline constexpr std::int32_t kVkRight = 39;
inline constexpr std::int32_t kVkDown = 40;

// Per key: whether it is down now, and whether it went down since that key was last queried.
class KeyState {
 public:
  static constexpr std::int32_t kKeyCount = 256;

  // A key went down (a first press, not an auto-repeat). Remembered until the key is next queried.
  void KeyWentDown(std::int32_t vKey);
  // Whether the keyboard holds the key down now.
  void SetHeld(std::int32_t vKey, bool held);
  [[nodiscard]] bool Held(std::int32_t vKey) const;

  // Non-zero when the key is down now (top bit) or went down since its previous query (low bit);
  // each query clears that key's memory of having gone down. Codes outside 0-255 give 0.
  std::int16_t GetAsyncKeyState(std::int32_t vKey);

  // How many queries have answered non-zero so far: a tick that leaves it unchanged saw no key.
  [[nodiscard]] std::uint64_t PressesAnswered() const { return presses_answered_; }

 private:
  static bool Valid(std::int32_t vKey) { return vKey >= 0 && vKey < kKeyCount; }
  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> went_down_{};
  std::uint64_t presses_answered_ = 0;
};

}  // namespace platform
