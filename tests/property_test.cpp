// A long random match: random keys and random delivery orders of the four timers, with the motion
// invariants and the score rule checked after every event. The seed is fixed and printed on failure.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>

#include "rink/kavor.hpp"
#include "tests/support/match_invariants.hpp"

namespace {

constexpr std::uint32_t kSeed = 20261227;
constexpr int kSlices = 1'000'000;  // one ball tick per slice

enum class Event { Movement, Contact, Ball, Decay };

const char* NameOf(Event event) {
  switch (event) {
    case Event::Movement:
      return "movement tick";
    case Event::Contact:
      return "contact tick";
    case Event::Ball:
      return "ball tick";
    case Event::Decay:
      return "decay tick";
  }
  return "?";
}

// The keys of one figure, in the order left, up, right, down.
struct FigureKeys {
  std::array<std::int32_t, 4> codes;
};

constexpr FigureKeys kBlueKeys{{platform::kVkLeft, platform::kVkUp, platform::kVkRight, platform::kVkDown}};
constexpr FigureKeys kRedKeys{{'A', 'W', 'D', 'S'}};

class RandomMatch {
 public:
  explicit RandomMatch(std::uint32_t seed) : random_(seed) { kavor_.Load(); }

  // Runs the match; an empty text when every check held, else what failed and where.
  std::string Run(int slices) {
    for (int slice = 0; slice < slices; ++slice) {
      Steer(kBlueKeys, kavor_.BluePlayer);
      Steer(kRedKeys, kavor_.RedPlayer);
      std::array<Event, 4> events{Event::Movement, Event::Contact, Event::Ball, Event::Decay};
      // A decay tick comes with 100 of every 640 slices, as on the clock.
      const std::size_t count = std::uniform_int_distribution<int>(0, 639)(random_) < 100 ? 4 : 3;
      std::shuffle(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(count), random_);
      for (std::size_t i = 0; i < count; ++i) {
        Deliver(events[i]);
        if (std::string fault = Check(events[i]); !fault.empty()) {
          std::ostringstream out;
          out << "seed " << kSeed << ", slice " << slice << ", after a " << NameOf(events[i]) << ": "
              << fault;
          return out.str();
        }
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

  void Deliver(Event event) {
    switch (event) {
      case Event::Movement:
        kavor_.tmrPlayerMovement_Timer();
        break;
      case Event::Contact: {
        const auto speeds = std::pair{kavor_.BallSpeedX, kavor_.BallSpeedY};
        kavor_.tmrPLayerLimits_Timer();
        contacts_ += speeds != std::pair{kavor_.BallSpeedX, kavor_.BallSpeedY} ? 1 : 0;
        break;
      }
      case Event::Ball:
        kavor_.tmrBallMove_Timer();
        break;
      case Event::Decay:
        kavor_.tmrLowerSpeed_Timer();
        break;
    }
  }

  std::string Check(Event event) { return invariants_.Check(event == Event::Ball); }

  std::mt19937 random_;
  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
  vantorel_test::MatchInvariants invariants_{kavor_};
  int contacts_ = 0;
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
