// The window bench: runs the game and the bare baseline window in turn in one X server, resting and
// played, and prints CPU time, peak memory and time to the first frame side by side with their ratios.
#include <X11/keysym.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.hpp"
#include "tests/support/offscreen_frame.hpp"
#include "tests/support/x_server_pid.hpp"
// Last: it brings in Xlib's macros.
#include "tests/e2e/x_desktop.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;
using vantorel_test::ChildProcess;
using vantorel_test::XDesktop;

struct Program {
  std::string name;
  std::string path;
  std::string title;
};

enum class Play : std::uint8_t { Resting, Played };

// What one run of one program gives.
struct Sample {
  double cpu_to_first_frame = 0;  // s of the program, from exec to its first frame on screen
  double cpu_program = 0;         // s in the measured time after the first frame
  double cpu_xserver = 0;         // s in the same time
  double peak_rss_mb = 0;         // MB
  double private_mb = 0;          // MB resident at the end that is the program's own, no library pages
  double first_frame = 0;         // ms from exec
};

// Client-area pixels that no element covers at the start: the frame is on screen once all of them show
// the rink picture's colours.
constexpr std::array<std::array<int, 2>, 8> kProbePoints{
    {{60, 60}, {424, 40}, {780, 60}, {300, 150}, {560, 150}, {424, 330}, {60, 440}, {780, 440}}};

std::array<platform::Color, kProbePoints.size()> RinkColoursAtProbes() {
  const vantorel_test::OffscreenFrames frames;
  const SDL_Surface* rink = frames.pictures().Of(platform::Picture::Rink);
  std::array<platform::Color, kProbePoints.size()> colours{};
  for (std::size_t i = 0; i < kProbePoints.size(); ++i) {
    colours[i] = vantorel_test::PixelAt(rink, kProbePoints[i][0], kProbePoints[i][1]);
  }
  return colours;
}

class Bench {
 public:
  Bench(pid_t xserver, double seconds)
      : xserver_(xserver), seconds_(seconds), expected_(RinkColoursAtProbes()) {}

  // Starts the program, waits for its first frame, then measures `seconds_` of resting or played match.
  Sample Run(const Program& program, Play play) {
    ChildProcess child({program.path});
    const Window window = AwaitFirstFrame(child, program);
    Sample sample;
    sample.first_frame = std::chrono::duration<double, std::milli>(Clock::now() - child.started()).count();
    sample.cpu_to_first_frame = CpuOrThrow(child.pid(), program.name);
    const double x_at_first_frame = CpuOrThrow(xserver_, "the X server");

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
    sample.cpu_program = CpuOrThrow(child.pid(), program.name) - sample.cpu_to_first_frame;
    sample.cpu_xserver = CpuOrThrow(xserver_, "the X server") - x_at_first_frame;
    const auto megabytes = [&](const char* field) {
      return static_cast<double>(child.StatusKb(field).value_or(0)) / 1024.0;
    };
    sample.peak_rss_mb = megabytes("VmHWM");
    sample.private_mb = megabytes("RssAnon") + megabytes("RssShmem");
    if (play == Play::Played) {
      x_.Key(inwards ? XK_Left : XK_Right, false);
      x_.Key(inwards ? XK_d : XK_a, false);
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
  static double CpuOrThrow(pid_t pid, const std::string& what) {
    if (const auto seconds = vantorel_test::CpuSecondsOf(pid)) {
      return *seconds;
    }
    throw std::runtime_error("cannot read the CPU time of " + what);
  }

  // Captures the window every millisecond until it shows the rink at every probe point.
  Window AwaitFirstFrame(ChildProcess& child, const Program& program) {
    const auto give_up = child.started() + std::chrono::seconds(10);
    while (Clock::now() < give_up) {
      if (!child.Running()) {
        throw std::runtime_error(program.name + " ended before showing a frame");
      }
      if (const auto window = x_.WaitForWindow(program.title, milliseconds(0));
          window && ShowsRink(*window)) {
        return *window;
      }
      std::this_thread::sleep_for(milliseconds(1));
    }
    throw std::runtime_error(program.name + " showed no frame within 10 s");
  }

  bool ShowsRink(Window window) {
    const vantorel_test::Screenshot shot = x_.Capture(window);
    for (std::size_t i = 0; i < kProbePoints.size(); ++i) {
      const auto [x, y] = kProbePoints[i];
      if (x >= shot.width || y >= shot.height || shot.At(x, y) != expected_[i]) {
        return false;
      }
    }
    return true;
  }

  XDesktop x_;
  pid_t xserver_;
  double seconds_;
  std::array<platform::Color, kProbePoints.size()> expected_;
};

struct Spread {
  double median = 0;
  double low = 0;
  double high = 0;
};

Spread SpreadOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  const double median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
  return {median, values.front(), values.back()};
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
    } else {
      throw std::invalid_argument("unknown option " + key);
    }
  }
  if (args.game.empty() || args.baseline.empty() || args.runs < 1 || args.seconds <= 0) {
    throw std::invalid_argument(
        "usage: window_bench --game PATH --baseline PATH [--runs N] [--seconds S] (in a local X server)");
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
    std::printf("%-8s %-34s %-24s %-24s %6.2f   %s%s\n", scenario, row.measure.c_str(),
                Cell(row.game, row.format).c_str(), Cell(row.baseline, row.format).c_str(),
                row.game.median / row.baseline.median, row.target.c_str(),
                row.target.empty() ? "" : (row.held ? "  held" : "  MISSED"));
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
    Bench bench(*xserver, args.seconds);
    // samples[play][program]: the runs take turns, so drift of the machine falls on both alike.
    std::map<Play, std::map<std::string, std::vector<Sample>>> samples;
    for (int run = 0; run < args.runs; ++run) {
      for (const Play play : {Play::Resting, Play::Played}) {
        for (const Program& program : programs) {
          samples[play][program.name].push_back(bench.Run(program, play));
        }
      }
      std::fprintf(stderr, "window bench: round %d of %d done\n", run + 1, args.runs);
    }

    std::printf(
        "Window bench: %d runs per program and match in one Xvfb, each measured for %.0f s after its "
        "first frame; median [min-max]\n",
        args.runs, args.seconds);
    std::printf("%-8s %-34s %-24s %-24s %6s   %s\n", "match", "measure", "game", "baseline", "ratio",
                "target");
    for (const Play play : {Play::Resting, Play::Played}) {
      const auto of = [&](const std::string& name, double (*pick)(const Sample&)) {
        std::vector<double> values;
        for (const Sample& s : samples[play][name]) {
          values.push_back(pick(s));
        }
        return SpreadOf(values);
      };
      const auto both = [&](double (*pick)(const Sample&)) {
        return std::pair{of("game", pick), of("baseline", pick)};
      };
      const double seconds = args.seconds;
      const bool played = play == Play::Played;
      const auto [program_g, program_b] = both([](const Sample& s) { return s.cpu_program; });
      const auto [xserver_g, xserver_b] = both([](const Sample& s) { return s.cpu_xserver; });
      const auto [total_g, total_b] = both([](const Sample& s) { return s.cpu_program + s.cpu_xserver; });
      const auto [rss_g, rss_b] = both([](const Sample& s) { return s.peak_rss_mb; });
      const auto [private_g, private_b] = both([](const Sample& s) { return s.private_mb; });
      const auto [frame_g, frame_b] = both([](const Sample& s) { return s.first_frame; });
      const auto [start_g, start_b] = both([](const Sample& s) { return s.cpu_to_first_frame; });
      const auto percent = [seconds](Spread s) {
        return Spread{100 * s.median / seconds, 100 * s.low / seconds, 100 * s.high / seconds};
      };
      std::vector<Row> rows{
          {"program CPU to first frame, s", start_g, start_b, "%.3f", ""},
          {"program CPU after it, s", program_g, program_b, "%.2f", ""},
          {"X server CPU after it, s", xserver_g, xserver_b, "%.2f", ""},
          {"program + X server after it, s", total_g, total_b, "%.2f", played ? "ratio <= 1.2" : "",
           total_g.median <= 1.2 * total_b.median},
          {"program, % of a core", percent(program_g), percent(program_b), "%.1f", ""},
          {"program + X server, % of a core", percent(total_g), percent(total_b), "%.1f",
           played ? "" : "game < 2 %", 100 * total_g.median / seconds < 2},
          {"peak RSS, MB", rss_g, rss_b, "%.1f", "ratio <= 1.2", rss_g.median <= 1.2 * rss_b.median},
          {"private (anon+shmem) at end, MB", private_g, private_b, "%.1f", ""},
          {"exec to first frame, ms", frame_g, frame_b, "%.0f", "ratio <= 1.3",
           frame_g.median <= 1.3 * frame_b.median},
      };
      PrintRows(played ? "played" : "resting", rows);
    }
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "window_bench: %s\n", error.what());
    return 1;
  }
}
