// The key-state query with its feeding side: what the window (or a test) tells it of the keyboard.
#pragma once

#include <cstdint>

#include "platform/key_query.hpp"

namespace platform {

// Per key: whether it is down now, and whether it went down since that key was last queried.
class KeyState : public KeyQuery {
 public:
  // A key went down (a first press, not an auto-repeat). Remembered until the key is next queried.
  void KeyWentDown(std::int32_t vKey);
  // Whether the keyboard holds the key down now.
  void SetHeld(std::int32_t vKey, bool held);
  [[nodiscard]] bool Held(std::int32_t vKey) const;

  // How many queries have answered non-zero so far: a tick that leaves it unchanged saw no key.
  [[nodiscard]] std::uint64_t PressesAnswered() const { return presses_answered_; }
};

}  // namespace platform
