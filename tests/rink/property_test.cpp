// A long random match: random keys and random delivery orders of each tick's due timers, delivered
// through the platform's own delivery and the form's dispatch, with the motion invariants and the score
// rule checked after every event. The seed is fixed and printed on failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <utility>

#include "platform/form_events.hpp"
#include "platform/key_state.hpp"
#include "rink/kavor.hpp"
#include "tests/support/match_invariants.hpp"

namespace {

constexpr std::uint32_t kSeed = 20261227;
constexpr int kSlices = 1'000'000;  // one ball tick per slice

// The keys of one figure, in the order left, up, right, down.
struct FigureKeys {
  std::array<std::int32_t, 4> codes;
};

constexpr FigureKeys kBlueKeys{{platform::kVkLeft, platform::kVkUp, platform::kVkRight, platform::kVkDown}};
constexpr FigureKeys kRedKeys{{'A', 'W', 'D', 'S'}};

class RandomMatch {
 public:
  explicit RandomMatch(std::uint32_t seed) : random_(seed) {
    hooks_.arrange = [this](std::span<const platform::Timer*> tick) {
      std::shuffle(tick.begin(), tick.end(), random_);
    };
    hooks_.after_each = [this](const platform::Timer& source) { AfterEvent(source); };
  }

  // Runs the match; an empty text when every check held, else what failed and where.
  std::string Run(int slices) {
    for (int slice = 1; slice <= slices && fault_.empty(); ++slice) {
      Steer(kBlueKeys, kavor_.BluePlayer);
      Steer(kRedKeys, kavor_.RedPlayer);
      // One tick of the grid; the decay timer is due in 100 of every 640, as on the clock.
      events_.DeliverDue(slice * platform::kShortestTimerPeriod, hooks_);
      if (!fault_.empty()) {
        std::ostringstream out;
        out << "seed " << kSeed << ", slice " << slice << ", after a " << fault_;
        return out.str();
      }
    }
    return {};
  }

  [[nodiscard]] int goals() const { return invariants_.goals(); }
  [[nodiscard]] int contacts() const { return contacts_; }

 private:
  // Half the time a figure chases the ball, half the time its keys are random; any key may also be tapped.
  void Steer(const FigureKeys& keys, const platform::PictureElement& figure) {
    const bool chase = std::bernoulli_distribution(0.5)(random_);
    const float dx = kavor_.Ball.Left - figure.Left;
    const float dy = kavor_.Ball.Top - figure.Top;
    const std::array<bool, 4> wanted = {dx<-300, dy<-300, dx> 300, dy> 300};
    for (std::size_t k = 0; k < keys.codes.size(); ++k) {
      const std::int32_t code = keys.codes[k];
      const bool hold = chase ? wanted[k] : std::bernoulli_distribution(0.3)(random_);
      if (hold && !keys_.Held(code)) {
        keys_.KeyWentDown(code);
      }
      keys_.SetHeld(code, hold);
      if (std::bernoulli_distribution(0.02)(random_)) {
        keys_.KeyWentDown(code);
      }
    }
  }

  [[nodiscard]] const char* NameOf(const platform::Timer& source) const {
    if (&source == &kavor_.tmrPlayerMovement) {
      return "movement tick";
    }
    if (&source == &kavor_.tmrPLayerLimits) {
      return "contact tick";
    }
    if (&source == &kavor_.tmrBallMove) {
      return "ball tick";
    }
    return "decay tick";
  }

  void AfterEvent(const platform::Timer& source) {
    const auto speeds = std::pair{kavor_.BallSpeedX, kavor_.BallSpeedY};
    if (&source == &kavor_.tmrPLayerLimits && speeds != speeds_) {
      ++contacts_;
    }
    speeds_ = speeds;
    if (std::string fault = invariants_.Check(&source == &kavor_.tmrBallMove);
        !fault.empty() && fault_.empty()) {
      fault_ = std::string(NameOf(source)) + ": " + fault;
    }
  }

  std::mt19937 random_;
  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
  platform::FormEvents events_{kavor_, keys_};
  platform::FormEvents::Hooks hooks_;
  vantorel_test::MatchInvariants invariants_{kavor_};
  std::pair<std::int16_t, std::int16_t> speeds_{kavor_.BallSpeedX, kavor_.BallSpeedY};
  int contacts_ = 0;
  std::string fault_;
};

TEST(Property, RandomMatchKeepsTheInvariants) {
  RandomMatch match(kSeed);
  const std::string fault = match.Run(kSlices);
  EXPECT_TRUE(fault.empty()) << fault;
  // The run must have reached the paths it checks.
  EXPECT_GT(match.contacts(), 1000);
  EXPECT_GT(match.goals(), 5);
  std::cout << "seed " << kSeed << ": " << match.goals() << " goals, " << match.contacts() << " contacts\n";
}

}  // namespace
