// Key-to-screen latency as a player meets it: an XTest key press, then the first changed pixel around
// a figure, read through shared-memory captures.
#pragma once

// First: it includes Xlib after the headers whose names Xlib's macros would break.
// clang-format off
#include "tests/e2e/x_desktop.hpp"
#include "bench/shm_capture.hpp"
// clang-format on

#include <random>
#include <span>
#include <vector>

namespace vantorel_bench {

// `samples` presses, the keys of `keys` in turn, each after a random pause of 2 to 4 ticks so the
// presses fall on every phase of the 1/64 s grid; each key comes up once its change shows. The
// change is looked for in `band`'s capture at (x, y) of `window`. Gives the milliseconds from each
// press to its first changed pixel; throws std::runtime_error if one shows nothing within 0.5 s.
std::vector<double> KeyToScreen(vantorel_test::XDesktop& desktop, Window window, ShmCapture& band, int x,
                                int y, std::span<const KeySym> keys, int samples, std::mt19937& random);

}  // namespace vantorel_bench
