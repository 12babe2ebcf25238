// A whole match without a window: Kavor, the timer scheduler on a fake clock and a scripted keyboard,
// delivering events exactly as the window does (Load first, then due timers in creation order).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

#include "platform/key_state.hpp"
#include "platform/timer_scheduler.hpp"
#include "rink/kavor.hpp"

namespace vantorel_test {

class HeadlessMatch {
 public:
  using Observer = std::function<void(const platform::Timer&)>;

  HeadlessMatch();

  rink::Kavor& kavor() { return kavor_; }
  platform::KeyState& keys() { return keys_; }
  [[nodiscard]] std::chrono::nanoseconds now() const { return now_; }

  // The keyboard: hold a key down, let it go, or tap it (down and up again before the next tick).
  void Hold(std::int32_t vKey);
  void Release(std::int32_t vKey);
  void Tap(std::int32_t vKey);

  // Runs the clock forward, waking at every deadline on the way and at `until` itself.
  void RunFor(std::chrono::nanoseconds duration);
  // Wakes once at `when` (e.g. after a stall), delivering whatever is due then.
  void WakeAt(std::chrono::nanoseconds when);
  // Runs the clock `count` periods of 1/64 s further: `count` movement ticks from a clock on the grid.
  void RunTicks(int count);

  // Called after every delivered `Timer` event.
  void SetObserver(Observer observer) { observer_ = std::move(observer); }

 private:
  platform::KeyState keys_;
  rink::Kavor kavor_;
  platform::TimerScheduler scheduler_;
  std::chrono::nanoseconds now_{0};
  Observer observer_;
};

}  // namespace vantorel_test
