// Pressing keys and timing their first change on screen.
#include "bench/key_latency.hpp"

#include <chrono>
#include <stdexcept>
#include <thread>

namespace vantorel_bench {
namespace {

using Clock = std::chrono::steady_clock;
// Also bounds the load of the polling loop, which sleeps this long after each capture that shows
// no change.
constexpr std::chrono::microseconds kPoll{100};  // between captures: the figure's time resolution

}  // namespace

std::vector<double> KeyToScreen(vantorel_test::XDesktop& desktop, Window window, ShmCapture& band, int x,
                                int y, std::span<const KeySym> keys, int samples, std::mt19937& random) {
  // One 1/64 s slice is 15,625 us, so the bounds are exactly 2 and 4 slices.
  std::uniform_int_distribution<int> pause_us(31'250, 62'500);
  std::vector<double> latencies;
  for (int i = 0; i < samples; ++i) {
    const KeySym key = keys[static_cast<std::size_t>(i) % keys.size()];
    std::this_thread::sleep_for(std::chrono::microseconds(pause_us(random)));
    if (!band.Grab(window, x, y)) {
      throw std::runtime_error("cannot capture the window before a key press");
    }
    const std::vector<std::uint32_t> before = band.Pixels();
    const auto pressed = Clock::now();
    desktop.Key(key, true);
    for (;;) {
      // Taken before the capture is requested, so the time the capture itself needs is not added
      // to the latency. The timeout is checked first, so no capture is asked for later than 500 ms
      // after the press.
      const auto asked = Clock::now();
      if (asked - pressed > std::chrono::milliseconds(500)) {
        // The key must come up before the throw, or the X server would go on holding it down.
        desktop.Key(key, false);
        throw std::runtime_error("a key press showed no change within 0.5 s");
      }
      // A failed capture here counts as no change and is retried until the timeout, whereas a
      // failed one before the press throws.
      if (band.Grab(window, x, y) && !band.Shows(before)) {
        latencies.push_back(std::chrono::duration<double, std::milli>(asked - pressed).count());
        break;
      }
      std::this_thread::sleep_for(kPoll);
    }
    desktop.Key(key, false);
  }
  return latencies;
}

}  // namespace vantorel_bench
