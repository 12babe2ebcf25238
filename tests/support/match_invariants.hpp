// The rules the match keeps after every event, for the long random tests: both directions +1 or -1,
// speeds within 0-49 (x) and 0-59 (y), and a count that rises only at a ball tick, by one, for one team,
// with the ball, both figures and both speeds back at their reset values.
#pragma once

#include <string>

#include "rink/kavor.hpp"

namespace vantorel_test {

class MatchInvariants {
 public:
  // Watches `kavor`, whose counts stand where they stand now.
  explicit MatchInvariants(const rink::Kavor& kavor);

  // After one event (`ball_tick`: it was a ball tick): what it broke, described; empty when all holds.
  std::string Check(bool ball_tick);

  [[nodiscard]] int goals() const { return red_count_ + blue_count_ - start_total_; }

 private:
  const rink::Kavor& kavor_;
  int red_count_;
  int blue_count_;
  int start_total_;
};

}  // namespace vantorel_test
