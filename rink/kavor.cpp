// Kavor's element access by index, its variables as the platform sees them, and its event dispatch.
#include "rink/kavor.hpp"

#include <stdexcept>
#include <string>

namespace rink {

// Guards the gaps in the net's numbering, lists the motion variables and passes a timer's tick to
// its handler. Both Net overloads go through NetSlot, which throws for 6, 20 and anything outside
// 0 to 28 before net_ is read.
bool Kavor::NetIndexExists(int index) {
  return index >= 0 && index <= 28 && index != 6 && index != 20;
}

std::size_t Kavor::NetSlot(int index) {
  if (!NetIndexExists(index)) {
    throw std::out_of_range("Kavor has no element Net(" + std::to_string(index) + ")");
  }
  return static_cast<std::size_t>(index);
}

Line& Kavor::Net(int index) {
  return net_[NetSlot(index)];
}
const Line& Kavor::Net(int index) const {
  return net_[NetSlot(index)];
}

std::vector<std::int32_t> Kavor::Variables() const {
  return {BallDirX, BallDirY, BallSpeedX, BallSpeedY};
}

// The source is matched by address, so a copy of a timer reaches no handler.
void Kavor::OnTimer(const Timer& source) {
  if (&source == &tmrPlayerMovement) {
    tmrPlayerMovement_Timer();
  } else if (&source == &tmrLowerSpeed) {
    tmrLowerSpeed_Timer();
  } else if (&source == &tmrPLayerLimits) {
    tmrPLayerLimits_Timer();
  } else if (&source == &tmrBallMove) {
    tmrBallMove_Timer();
  }
}

}  // namespace rink
