// The ball's motion state: start values at Load, and the speed decay of every 100 ms.
#include "rink/kavor.hpp"

namespace rink {

void Kavor::Load() {
  BallDirX = 1;
  BallDirY = 1;
  BallSpeedX = 0;
  BallSpeedY = 0;
}

// Each decay tick takes exactly 1 off each moving axis, however late it comes.
void Kavor::tmrLowerSpeed_Timer() {
  if (BallSpeedX >= 1) {
    BallSpeedX = static_cast<std::int16_t>(BallSpeedX - 1);
  }
  if (BallSpeedY >= 1) {
    BallSpeedY = static_cast<std::int16_t>(BallSpeedY - 1);
  }
}

}  // namespace rink
