// A whole match without a window: Kavor and its events on a fake clock with a scripted keyboard,
// delivered through the platform's own delivery, as the window delivers them.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/form_events.hpp"
#include "platform/key_state.hpp"
#include "rink/kavor.hpp"

namespace vantorel_test {

class HeadlessMatch {
 public:
  using Observer = std::function<void(const platform::Timer&)>;

  // What the driver does once a tick shows the match at rest: go on ticking, or sleep as the window
  // does until key input (or a wake) comes.
  enum class AtRest : std::uint8_t { Tick, Sleep };

  explicit HeadlessMatch(AtRest at_rest = AtRest::Tick);

  rink::Kavor& kavor() { return kavor_; }
  platform::KeyState& keys() { return keys_; }
  [[nodiscard]] std::chrono::nanoseconds now() const { return now_; }
  // Sleeping at rest (only with AtRest::Sleep): no tick comes until key input or a wake.
  [[nodiscard]] bool asleep() const { return asleep_; }

  // The keyboard: hold a key down, let it go, or tap it (down and up again before the next tick).
  // Each is key input: it wakes a sleeping match.
  void Hold(std::int32_t vKey);
  void Release(std::int32_t vKey);
  void Tap(std::int32_t vKey);

  // Runs the clock forward, waking at every deadline on the way and at `until` itself.
  void RunFor(std::chrono::nanoseconds duration);
  // Wakes once at `when` (e.g. after a stall, or an event while asleep), delivering whatever is due then.
  void WakeAt(std::chrono::nanoseconds when);
  // Runs the clock `count` periods of 1/64 s further: `count` movement ticks from a clock on the grid.
  void RunTicks(int count);

  // Called after every delivered `Timer` event.
  void SetObserver(Observer observer) { hooks_.after_each = std::move(observer); }

 private:
  void WakeFromRest();
  void KeyInput();

  platform::KeyState keys_;
  rink::Kavor kavor_;
  platform::FormEvents events_;
  platform::FormEvents::Hooks hooks_;
  AtRest at_rest_;
  bool asleep_ = false;
  bool key_input_ = false;  // a key was fed since the tick began
  std::chrono::nanoseconds now_{0};
};

}  // namespace vantorel_test
