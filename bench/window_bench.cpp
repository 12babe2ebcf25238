// The window bench: runs the game and the fair baseline in turn in one X server and prints, side by
// side with their ratios and the targets: CPU per process and thread in nanoseconds (resting and
// played, program and X server), wakeups, peak memory, exec to the first fully correct frame and
// key-to-screen latency.
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/process_cpu.hpp"
#include "tests/support/child_process.hpp"
#include "tests/support/headless_match.hpp"
#include "tests/support/offscreen_frame.hpp"
#include "tests/support/x_server_pid.hpp"
// Last: they bring in Xlib's macros.
#include "bench/key_latency.hpp"
#include "bench/shm_capture.hpp"
#include "tests/e2e/x_desktop.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using vantorel_bench::CpuUse;
using vantorel_bench::ShmCapture;
using vantorel_test::ChildProcess;
using vantorel_test::XDesktop;

constexpr int kClientWidth = 848;   // pixels
constexpr int kClientHeight = 496;  // pixels
// Where the latency probe looks: the rows of Blue's figure, 100 pixels either side of its start.
constexpr int kBandX = 588;
constexpr int kBandY = 224;
constexpr int kBandWidth = 231;
constexpr int kBandHeight = 45;
constexpr milliseconds kSettle{1000};  // after the first frame, before measuring: the desktop's own events
constexpr std::chrono::microseconds kFramePoll{500};

struct Program {
  std::string name;
  std::string path;
  std::string title;
};

enum class Play : std::uint8_t { Resting, Played };

// What one run of one program gives.
struct Sample {
  double cpu_to_first_frame_ms = 0;  // the program, from exec to its first correct frame
  CpuUse program;                    // over the measured seconds
  CpuUse xserver;
  double peak_rss_mb = 0;
  double private_mb = 0;  // resident at the end that is the program's own, no library pages
  double first_frame_ms = 0;
  std::vector<double> latencies_ms;  // resting runs only
};

// The game's first frame, composed off-screen by the game's own composer: 0xRRGGBB row by row.
std::vector<std::uint32_t> GameFirstFrame() {
  vantorel_test::HeadlessMatch match;
  vantorel_test::OffscreenFrames frames;
  const platform::SurfacePtr frame = frames.Compose(match.kavor());
  std::vector<std::uint32_t> pixels;
  for (int y = 0; y < frame->h; ++y) {
    for (int x = 0; x < frame->w; ++x) {
      const platform::Color c = vantorel_test::PixelAt(frame.get(), x, y);
      pixels.push_back(static_cast<std::uint32_t>(c.r) << 16U | static_cast<std::uint32_t>(c.g) << 8U | c.b);
    }
  }
  return pixels;
}

class Bench {
 public:
  Bench(pid_t xserver, double seconds, int latency_samples)
      : xserver_(xserver),
        seconds_(seconds),
        latency_samples_(latency_samples),
        first_frame_(GameFirstFrame()),
        client_(x_.display(), kClientWidth, kClientHeight),
        band_(x_.display(), kBandWidth, kBandHeight) {}

  // Starts the program, waits for its first correct frame, then measures `seconds_` of resting or
  // played match; after a resting one, the key-to-screen latency.
  Sample Run(const Program& program, Play play) {
    ChildProcess child({program.path});
    Sample sample;
    const Window window = AwaitFirstFrame(child, program, sample.first_frame_ms);
    sample.cpu_to_first_frame_ms = static_cast<double>(vantorel_bench::CountCpu(child.pid()).cpu_ns) / 1e6;
    std::this_thread::sleep_for(kSettle);

    const auto program_before = vantorel_bench::CountCpu(child.pid());
    const auto x_before = vantorel_bench::CountCpu(xserver_);
    // Played: Blue's figure runs left and Red's right, both turning every 2.5 s; a new key goes down
    // before the old one comes up, so each figure moves at every tick.
    const auto start = Clock::now();
    const auto until =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds_));
    bool inwards = false;
    auto next_turn = start;
    while (Clock::now() < until) {
      if (play == Play::Played && Clock::now() >= next_turn) {
        inwards = !inwards;
        x_.Key(inwards ? XK_Left : XK_Right, true);
        x_.Key(inwards ? XK_d : XK_a, true);
        x_.Key(inwards ? XK_Right : XK_Left, false);
        x_.Key(inwards ? XK_a : XK_d, false);
        next_turn += milliseconds(2500);
      }
      std::this_thread::sleep_until(play == Play::Played ? std::min(until, next_turn) : until);
      if (!child.Running()) {
        throw std::runtime_error(program.name + " ended during the run");
      }
    }
    sample.program = vantorel_bench::Between(program_before, vantorel_bench::CountCpu(child.pid()));
    sample.xserver = vantorel_bench::Between(x_before, vantorel_bench::CountCpu(xserver_));
    const auto megabytes = [&](const char* field) {
      return static_cast<double>(child.StatusKb(field).value_or(0)) / 1024.0;
    };
    sample.peak_rss_mb = megabytes("VmHWM");
    sample.private_mb = megabytes("RssAnon") + megabytes("RssShmem");
    if (play == Play::Played) {
      x_.Key(inwards ? XK_Left : XK_Right, false);
      x_.Key(inwards ? XK_d : XK_a, false);
    } else {
      constexpr std::array<KeySym, 2> kTurns{XK_Left, XK_Right};
      sample.latencies_ms =
          vantorel_bench::KeyToScreen(x_, window, band_, kBandX, kBandY, kTurns, latency_samples_, random_);
    }

    x_.RequestClose(window);
    int signal = 0;
    const std::optional<int> status = child.WaitExit(milliseconds(5000), &signal);
    if (status != 0) {
      throw std::runtime_error(program.name + " did not end with status 0 on the close request (" +
                               (status        ? "status " + std::to_string(*status)
                                : signal != 0 ? "signal " + std::to_string(signal)
                                              : "still running") +
                               ")");
    }
    return sample;
  }

 private:
  // Captures the client area every half millisecond until every pixel equals the game's first frame;
  // `ms` from exec to the capture that showed it.
  Window AwaitFirstFrame(ChildProcess& child, const Program& program, double& ms) {
    const auto give_up = child.started() + std::chrono::seconds(10);
    std::optional<Window> window;
    while (Clock::now() < give_up) {
      if (!child.Running()) {
        throw std::runtime_error(program.name + " ended before showing a frame");
      }
      if (!window) {
        window = x_.WaitForWindow(program.title, milliseconds(0));
      }
      const auto asked = Clock::now();
      if (window && client_.Grab(*window, 0, 0) && client_.Shows(first_frame_)) {
        ms = std::chrono::duration<double, std::milli>(asked - child.started()).count();
        return *window;
      }
      std::this_thread::sleep_for(kFramePoll);
    }
    throw std::runtime_error(program.name + " showed no correct first frame within 10 s");
  }

  XDesktop x_;
  pid_t xserver_;
  double seconds_;
  int latency_samples_;
  std::vector<std::uint32_t> first_frame_;
  ShmCapture client_;
  ShmCapture band_;
  std::mt19937 random_{20240601};
};

struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

double Quantile(std::vector<double> values, double q) {
  std::sort(values.begin(), values.end());
  const double at = q * static_cast<double>(values.size() - 1);
  const auto below = static_cast<std::size_t>(std::floor(at));
  const std::size_t above = std::min(below + 1, values.size() - 1);
  return values[below] + (at - static_cast<double>(below)) * (values[above] - values[below]);
}

Spread SpreadOf(const std::vector<double>& values) {
  return {Quantile(values, 0.5), Quantile(values, 0), Quantile(values, 1)};
}

std::string Cell(const Spread& s, const char* format) {
  std::array<char, 64> text{};
  const std::string f = std::string(format) + " [" + format + "-" + format + "]";
  std::snprintf(text.data(), text.size(), f.c_str(), s.median, s.low, s.high);
  return text.data();
}

struct Args {
  std::string game;
  std::string baseline;
  int runs = 5;
  double seconds = 10;
  int latency_samples = 200;
};

Args Parse(int argc, char** argv) {
  Args args;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string key = argv[i];
    const std::string value = argv[i + 1];
    if (key == "--game") {
      args.game = value;
    } else if (key == "--baseline") {
      args.baseline = value;
    } else if (key == "--runs") {
      args.runs = std::stoi(value);
    } else if (key == "--seconds") {
      args.seconds = std::stod(value);
    } else if (key == "--latency-samples") {
      args.latency_samples = std::stoi(value);
    } else {
      throw std::invalid_argument("unknown option " + key);
    }
  }
  if (args.game.empty() || args.baseline.empty() || args.runs < 1 || args.seconds <= 0 ||
      args.latency_samples < 1) {
    throw std::invalid_argument(
        "usage: window_bench --game PATH --baseline PATH [--runs N] [--seconds S] [--latency-samples N] "
        "(in a local X server)");
  }
  return args;
}

// One measure of both programs: the cells, the ratio of the medians, and the target it is held to.
struct Row {
  std::string measure;
  Spread game;
  Spread baseline;
  const char* format;
  std::string target;
  bool held = true;
};

void PrintRows(const char* scenario, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    // A baseline of zero (asleep at rest) has no ratio.
    std::array<char, 16> ratio{'-'};
    if (row.baseline.median != 0) {
      std::snprintf(ratio.data(), ratio.size(), "%.2f", row.game.median / row.baseline.median);
    }
    std::printf("%-8s %-36s %-26s %-26s %6s   %s%s\n", scenario, row.measure.c_str(),
                Cell(row.game, row.format).c_str(), Cell(row.baseline, row.format).c_str(), ratio.data(),
                row.target.c_str(), row.target.empty() ? "" : (row.held ? "  held" : "  MISSED"));
  }
}

using Samples = std::map<std::string, std::vector<Sample>>;  // by program name

template <typename Pick>
std::pair<Spread, Spread> Both(const Samples& samples, Pick pick) {
  const auto of = [&](const std::string& name) {
    std::vector<double> values;
    for (const Sample& s : samples.at(name)) {
      values.push_back(pick(s));
    }
    return SpreadOf(values);
  };
  return {of("game"), of("baseline")};
}

// Per-second figures of one scenario: CPU in ms per second (0.1 % of a core each), wakeups a second.
std::vector<Row> UseRows(const Samples& samples, bool played, double seconds) {
  const auto per_s = [seconds](double ns) { return ns / 1e6 / seconds; };
  const auto [program_g, program_b] = Both(samples, [&](const Sample& s) { return per_s(s.program.cpu_ns); });
  const auto [xserver_g, xserver_b] = Both(samples, [&](const Sample& s) { return per_s(s.xserver.cpu_ns); });
  const auto [total_g, total_b] =
      Both(samples, [&](const Sample& s) { return per_s(s.program.cpu_ns + s.xserver.cpu_ns); });
  const auto [wake_g, wake_b] = Both(samples, [&](const Sample& s) { return s.program.wakeups / seconds; });
  // Resting, "no measurable CPU": at most 0.1 ms a second (0.01 % of a core).
  constexpr double kUnmeasurable = 0.1;
  return {
      {"program CPU, ms/s", program_g, program_b, "%.3f", played ? "" : "game <= 0.1 ms/s",
       played || program_g.median <= kUnmeasurable},
      {"X server CPU, ms/s", xserver_g, xserver_b, "%.3f", ""},
      {"program + X server CPU, ms/s", total_g, total_b, "%.3f", played ? "ratio <= 1.00" : "",
       !played || total_g.median <= total_b.median},
      {"program wakeups, 1/s", wake_g, wake_b, "%.1f", played ? "" : "game <= 2 /s",
       played || wake_g.median <= 2},
  };
}

// Each thread's CPU in ms per second, by thread name, as median of the runs.
void PrintThreads(const char* scenario, const Samples& samples, double seconds) {
  for (const auto& [name, runs] : samples) {
    for (const bool xserver : {false, true}) {
      std::map<std::string, std::vector<double>> by_thread;
      for (const Sample& s : runs) {
        for (const auto& [thread, ns] : (xserver ? s.xserver : s.program).thread_cpu_ns) {
          by_thread[thread].push_back(ns / 1e6 / seconds);
        }
      }
      for (const auto& [thread, values] : by_thread) {
        std::printf("%-8s thread CPU, ms/s  %-9s %-8s %-16s %s\n", scenario, name.c_str(),
                    xserver ? "X server" : "program", thread.c_str(), Cell(SpreadOf(values), "%.3f").c_str());
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Args args = Parse(argc, argv);
    const std::array<Program, 2> programs{Program{"game", args.game, "Vantorel - Blue vs Red"},
                                          Program{"baseline", args.baseline, "Vantorel baseline"}};
    const std::optional<pid_t> xserver = vantorel_test::XServerPid();
    if (!xserver) {
      throw std::runtime_error("cannot find the local X server's process (DISPLAY unset or remote?)");
    }
    const int latency_per_run = (args.latency_samples + args.runs - 1) / args.runs;
    Bench bench(*xserver, args.seconds, latency_per_run);
    // samples[play][program]: the runs take turns, so drift of the machine falls on both alike.
    std::map<Play, Samples> samples;
    for (int run = 0; run < args.runs; ++run) {
      for (const Play play : {Play::Resting, Play::Played}) {
        for (const Program& program : programs) {
          samples[play][program.name].push_back(bench.Run(program, play));
        }
      }
      std::fprintf(stderr, "window bench: round %d of %d done\n", run + 1, args.runs);
    }

    std::printf(
        "Window bench: %d runs per program and match in one Xvfb, each measured for %.0f s from %.1f s after "
        "its first correct frame; median [min-max]\n",
        args.runs, args.seconds, std::chrono::duration<double>(kSettle).count());
    std::printf("%-8s %-36s %-26s %-26s %6s   %s\n", "match", "measure", "game", "baseline", "ratio",
                "target");
    PrintRows("resting", UseRows(samples[Play::Resting], false, args.seconds));
    PrintRows("played", UseRows(samples[Play::Played], true, args.seconds));

    // Start-up and memory, over the runs of both matches.
    Samples all;
    for (auto& [play, by_program] : samples) {
      for (auto& [name, runs] : by_program) {
        all[name].insert(all[name].end(), runs.begin(), runs.end());
      }
    }
    const auto [start_g, start_b] = Both(all, [](const Sample& s) { return s.cpu_to_first_frame_ms; });
    const auto [frame_g, frame_b] = Both(all, [](const Sample& s) { return s.first_frame_ms; });
    const auto [rss_g, rss_b] = Both(all, [](const Sample& s) { return s.peak_rss_mb; });
    const auto [private_g, private_b] = Both(all, [](const Sample& s) { return s.private_mb; });
    PrintRows("start",
              {
                  {"program CPU to first frame, ms", start_g, start_b, "%.1f", ""},
                  {"exec to first correct frame, ms", frame_g, frame_b, "%.1f", "ratio <= 1.10",
                   frame_g.median <= 1.1 * frame_b.median},
                  {"peak RSS, MB", rss_g, rss_b, "%.1f", "ratio <= 1.10", rss_g.median <= 1.1 * rss_b.median},
                  {"private (anon+shmem) at end, MB", private_g, private_b, "%.1f", ""},
              });

    // Key-to-screen latency over every sample of the resting runs.
    std::map<std::string, std::vector<double>> latencies;
    for (const auto& [name, runs] : samples[Play::Resting]) {
      for (const Sample& s : runs) {
        latencies[name].insert(latencies[name].end(), s.latencies_ms.begin(), s.latencies_ms.end());
      }
    }
    const auto spread_at = [&](double q) {
      return std::pair{Spread{Quantile(latencies["game"], q), Quantile(latencies["game"], q),
                              Quantile(latencies["game"], q)},
                       Spread{Quantile(latencies["baseline"], q), Quantile(latencies["baseline"], q),
                              Quantile(latencies["baseline"], q)}};
    };
    const auto mean_of = [](const std::vector<double>& v) {
      double sum = 0;
      for (const double x : v) {
        sum += x;
      }
      return sum / static_cast<double>(v.size());
    };
    const double mean_g = mean_of(latencies["game"]);
    const double mean_b = mean_of(latencies["baseline"]);
    const auto [median_g, median_b] = spread_at(0.5);
    const auto [p95_g, p95_b] = spread_at(0.95);
    const auto [max_g, max_b] = spread_at(1);
    std::printf("key to screen: %zu samples per program, XTest press to the first changed pixel\n",
                latencies["game"].size());
    PrintRows("latency", {
                             {"mean, ms",
                              {mean_g, mean_g, mean_g},
                              {mean_b, mean_b, mean_b},
                              "%.2f",
                              "game <= 8.2 ms",
                              mean_g <= 8.2},
                             {"median, ms", median_g, median_b, "%.2f", ""},
                             {"p95, ms", p95_g, p95_b, "%.2f", ""},
                             {"max, ms", max_g, max_b, "%.2f", "game <= 16 ms", max_g.median <= 16},
                         });

    std::printf("CPU per thread: median [min-max] of the runs\n");
    PrintThreads("resting", samples[Play::Resting], args.seconds);
    PrintThreads("played", samples[Play::Played], args.seconds);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_bench: %s\n", error.what());
    return 1;
  }
}
