// Sleeping at rest changes nothing: a match that sleeps whenever a tick shows rest and a twin that
// never sleeps get the same start, random keys and stalls. Every event the sleeper delivers, the twin
// delivers at the same time with the same state after it; every event the twin delivers while the
// sleeper sleeps leaves the state the sleeper rests in.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/form_snapshot.hpp"
#include "tests/support/chase.hpp"
#include "tests/support/headless_match.hpp"

namespace {

using std::chrono::nanoseconds;
using vantorel_test::HeadlessMatch;

constexpr nanoseconds kPlayTime = std::chrono::minutes(10);

// Where the ball starts: in open ice, and where a resting ball is no rest (past a wall, in a goal frame
// test) or scores (in a mouth) or is hit (against a figure).
struct Place {
  float left, top;
};
constexpr std::array<Place, 10> kStarts{{{6120, 3480},
                                         {40, 3480},      // past the left wall
                                         {12600, 3480},   // past the right wall
                                         {6120, 40},      // past the top wall
                                         {6120, 7200},    // past the bottom wall
                                         {11300, 2565},   // Blue's top frame test
                                         {11580, 3600},   // Blue's back frame test
                                         {1340, 4260},    // Red's bottom frame test
                                         {11200, 3480},   // Blue's mouth
                                         {2400, 3500}}};  // against Red's figure

// One delivered event: when, which timer (by creation index) and the whole state after it.
struct Delivered {
  nanoseconds at;
  std::size_t timer;
  platform::FormSnapshot after;
};

class Twins {
 public:
  explicit Twins(std::uint32_t seed) : random_(seed) {
    for (HeadlessMatch* match : {&ticking_, &sleeping_}) {
      std::vector<Delivered>& log = match == &ticking_ ? ticking_log_ : sleeping_log_;
      match->SetObserver([this, match, &log](const platform::Timer& source) {
        const std::vector<const platform::Timer*> timers = platform::TimersOf(match->kavor());
        const auto index =
            static_cast<std::size_t>(std::find(timers.begin(), timers.end(), &source) - timers.begin());
        log.push_back({match->now(), index, platform::FormSnapshot(match->kavor())});
        if (match == &ticking_) {
          CountRestlessRest(source);
        }
      });
    }
    const Place start = kStarts[Pick(kStarts.size())];
    const auto speed_x = static_cast<std::int16_t>(Pick(3) == 0 ? Pick(50) : 0);
    const auto speed_y = static_cast<std::int16_t>(Pick(3) == 0 ? Pick(60) : 0);
    const auto dir_x = static_cast<std::int16_t>(Pick(2) == 0 ? 1 : -1);
    const auto dir_y = static_cast<std::int16_t>(Pick(2) == 0 ? 1 : -1);
    for (HeadlessMatch* match : {&ticking_, &sleeping_}) {
      rink::Kavor& k = match->kavor();
      k.Ball.Move(start.left, start.top);
      k.BallSpeedX = speed_x;
      k.BallSpeedY = speed_y;
      k.BallDirX = dir_x;
      k.BallDirY = dir_y;
    }
    rest_state_ = platform::FormSnapshot(sleeping_.kavor());
    dirs_ = {dir_x, dir_y};
  }

  // Plays until `play_time` has passed; an empty text when the twins agreed throughout.
  std::string Run(nanoseconds play_time) {
    while (sleeping_.now() < play_time) {
      // Phases of up to 4 s: no key at all, both figures chasing the ball (twice as often), or one key
      // held or tapped.
      const int kind = static_cast<int>(Pick(5)) % 4;
      const nanoseconds phase_end = sleeping_.now() + nanoseconds(1 + Pick(4'000'000'000));
      const std::int32_t key = kKeys[Pick(kKeys.size())];
      if (kind == 2) {
        Both([key](HeadlessMatch& m) { m.Hold(key); });
      }
      while (sleeping_.now() < phase_end) {
        if (kind == 1) {
          Both([](HeadlessMatch& m) {
            vantorel_test::Chase(m, m.kavor().BluePlayer, vantorel_test::kBlueKeys);
            vantorel_test::Chase(m, m.kavor().RedPlayer, vantorel_test::kRedKeys);
          });
        } else if (kind == 3 && Pick(20) == 0) {
          Both([key](HeadlessMatch& m) { m.Tap(key); });
        }
        // A step of any length, so key input comes on and off the grid; now and then a late wake.
        const nanoseconds step(1 + Pick(40'000'000));
        if (Pick(100) == 0) {
          const nanoseconds stall(1 + Pick(250'000'000));
          Both([stall](HeadlessMatch& m) { m.WakeAt(m.now() + stall); });
        }
        Both([step](HeadlessMatch& m) { m.RunFor(step); });
        if (std::string fault = Compare(); !fault.empty()) {
          return fault;
        }
      }
      Both([key](HeadlessMatch& m) {
        for (const auto keys : {vantorel_test::kBlueKeys, vantorel_test::kRedKeys}) {
          for (const std::int32_t k : keys) {
            m.Release(k);
          }
        }
        m.Release(key);
      });
    }
    const platform::FormSnapshot sleeping(sleeping_.kavor());
    return platform::FormSnapshot(ticking_.kavor()) == sleeping ? "" : "the twins end apart";
  }

  [[nodiscard]] int goals() {
    return std::stoi(ticking_.kavor().RedS.Text) + std::stoi(ticking_.kavor().BlueS.Text);
  }

  int events_while_asleep = 0;  // events of the twin that the sleeper slept through
  int wakes = 0;                // times the sleeper woke from rest
  int restless_rests = 0;       // ball ticks where a ball at speed 0 only turned round

 private:
  static constexpr std::array<std::int32_t, 9> kKeys{
      platform::kVkLeft, platform::kVkUp, platform::kVkRight, platform::kVkDown, 'A', 'W', 'D', 'S', 'Q'};

  // A ball at speed 0 past a wall or in a frame test turns round at every ball tick: no rest.
  void CountRestlessRest(const platform::Timer& source) {
    const rink::Kavor& k = ticking_.kavor();
    const std::array<std::int16_t, 2> dirs{k.BallDirX, k.BallDirY};
    if (&source == &k.tmrBallMove && k.BallSpeedX == 0 && k.BallSpeedY == 0 && dirs != dirs_) {
      ++restless_rests;
    }
    dirs_ = dirs;
  }

  std::uint64_t Pick(std::uint64_t count) {
    return std::uniform_int_distribution<std::uint64_t>(0, count - 1)(random_);
  }

  template <typename Action>
  void Both(Action action) {
    const bool asleep = sleeping_.asleep();
    action(ticking_);
    action(sleeping_);
    wakes += asleep && !sleeping_.asleep() ? 1 : 0;
  }

  // Matches the events of the step just run, and clears both logs.
  std::string Compare() {
    std::size_t j = 0;
    for (const Delivered& e : ticking_log_) {
      if (j < sleeping_log_.size() && sleeping_log_[j].at == e.at) {
        const Delivered& s = sleeping_log_[j++];
        if (s.timer != e.timer || !(s.after == e.after)) {
          return Where("the sleeper's event differs from its twin's", e);
        }
        rest_state_ = s.after;
      } else {
        if (!(e.after == rest_state_)) {
          return Where("an event slept through changed the state", e);
        }
        ++events_while_asleep;
      }
    }
    if (j != sleeping_log_.size()) {
      return Where("the sleeper delivered an event its twin did not", sleeping_log_[j]);
    }
    ticking_log_.clear();
    sleeping_log_.clear();
    return {};
  }

  std::string Where(const char* what, const Delivered& e) const {
    std::ostringstream out;
    out << what << ": timer " << e.timer << " at " << e.at.count() << " ns";
    return out.str();
  }

  std::mt19937 random_;
  HeadlessMatch ticking_{HeadlessMatch::AtRest::Tick};
  HeadlessMatch sleeping_{HeadlessMatch::AtRest::Sleep};
  std::vector<Delivered> ticking_log_;
  std::vector<Delivered> sleeping_log_;
  platform::FormSnapshot rest_state_{sleeping_.kavor()};  // the sleeper's state after its last event
  std::array<std::int16_t, 2> dirs_{};                    // the twin's ball directions after its last event
};

// Many short matches, since a start past a wall may keep the ball there for good.
TEST(RestEquivalence, SleepingAtRestGivesTheSameMatch) {
  int wakes = 0;
  int events_while_asleep = 0;
  int restless_rests = 0;
  int goals = 0;
  for (std::uint32_t seed = 1; seed <= 16; ++seed) {
    Twins twins(seed);
    const std::string fault = twins.Run(kPlayTime);
    ASSERT_TRUE(fault.empty()) << "seed " << seed << ": " << fault;
    wakes += twins.wakes;
    events_while_asleep += twins.events_while_asleep;
    restless_rests += twins.restless_rests;
    goals += twins.goals();
  }
  std::cout << wakes << " wakes from rest, " << events_while_asleep << " events slept through, "
            << restless_rests << " restless rests, " << goals << " goals\n";
  // The runs prove something only if the sleeper slept often and long, and the paths that look like rest
  // but are not, or end it, came up.
  EXPECT_GT(wakes, 1000);
  EXPECT_GT(events_while_asleep, 100'000);
  EXPECT_GT(restless_rests, 1000);
  EXPECT_GT(goals, 50);
}

}  // namespace
