// Key-state memory: the classic asynchronous key query over a per-key "down" and "went down" flag.
#include "platform/key_state.hpp"

#include <cstddef>

namespace platform {

// Keeps two flags per key: one set and cleared by SetHeld, the other set by a press and cleared by
// the next query. Codes outside the table are ignored.
void KeyState::KeyWentDown(std::int32_t vKey) {
  if (Valid(vKey)) {
    went_down_[static_cast<std::size_t>(vKey)] = true;
  }
}

void KeyState::SetHeld(std::int32_t vKey, bool held) {
  if (Valid(vKey)) {
    held_[static_cast<std::size_t>(vKey)] = held;
  }
}

bool KeyState::Held(std::int32_t vKey) const {
  return Valid(vKey) && held_[static_cast<std::size_t>(vKey)];
}

std::int16_t KeyQuery::GetAsyncKeyState(std::int32_t vKey) {
  if (!Valid(vKey)) {
    return 0;
  }
  const auto key = static_cast<std::size_t>(vKey);
  const std::uint16_t down_now = held_[key] ? 0x8000U : 0U;
  const std::uint16_t went_down = went_down_[key] ? 0x0001U : 0U;
  // A key tapped and released between queries answers 1 once, then 0; one newly pressed and still
  // held answers 0x8001, then 0x8000.
  went_down_[key] = false;
  const auto answer = static_cast<std::uint16_t>(down_now | went_down);
  if (answer != 0) {
    ++presses_answered_;
  }
  return static_cast<std::int16_t>(answer);
}

}  // namespace platform
