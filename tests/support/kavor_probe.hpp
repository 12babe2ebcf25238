// Reaches Kavor's private procedures, Goal and Collusion, so tests can call them on a set-up rink.
#pragma once

#include <cstdint>

#include "rink/kavor.hpp"

namespace rink {

struct KavorProbe {
  static void Goal(Kavor& kavor, std::int16_t Player) { kavor.Goal(Player); }
  static void Collusion(Kavor& kavor) { kavor.Collusion(); }
};

}  // namespace rink
