// Composing the window's frame off-screen, without a display: the whole frame, and what one played
// slice changes (the parts the window really redraws each frame).
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/to_and_fro.hpp"
#include "desktop/frame_changes.hpp"
#include "desktop/frame_composer.hpp"
#include "desktop/sdl_handles.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"

namespace {

using vantorel_test::HeadlessMatch;

// What the window draws with, and one client-sized frame to draw into again and again.
struct Drawing {
  vantorel_test::OffscreenFrames frames;  // the pictures
  platform::FrameComposer composer{frames.pictures()};
  HeadlessMatch match;
  platform::PixelRect client = platform::ClientOf(match.kavor());
  platform::SurfacePtr frame = platform::MakeFrameSurface(client.w, client.h, "the frame");
};

void BM_ComposeWholeFrame(benchmark::State& state) {
  Drawing d;
  for (auto _ : state) {
    d.composer.Compose(d.match.kavor(), d.frame.get(), d.client);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposeWholeFrame)->Unit(benchmark::kMicrosecond);

void BM_ComposePlayedSliceChanges(benchmark::State& state) {
  Drawing d;
  vantorel_bench::ToAndFro keys;
  d.composer.Compose(d.match.kavor(), d.frame.get(), d.client);
  platform::FrameChanges changes(d.match.kavor());
  for (auto _ : state) {
    keys.Step(d.match);
    d.match.RunFor(platform::kShortestTimerPeriod);
    for (const platform::PixelRect& rect : changes.Take(d.match.kavor())) {
      d.composer.Compose(d.match.kavor(), d.frame.get(), rect);
    }
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ComposePlayedSliceChanges)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
