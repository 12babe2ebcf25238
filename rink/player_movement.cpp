// The movement tick: each of the eight keys, queried once per tick, moves its figure 30 twips.
#include "rink/kavor.hpp"

namespace rink {
namespace {

constexpr float kStep = 30;  // twips per key and tick

// The query's 16-bit result counts as pressed when it is anything but zero.
bool Pressed(platform::KeyQuery& keys, std::int32_t vKey) {
  return keys.GetAsyncKeyState(vKey) != 0;
}

// Each step reads the figure afresh, so it starts from what the earlier steps of the tick left.
void StepLeft(PictureElement& figure, float change) {
  const float left = figure.Left;
  figure.Move(left + change);
}

void StepTop(PictureElement& figure, float change) {
  const float left = figure.Left;
  const float top = figure.Top;
  figure.Move(left, top + change);
}

}  // namespace

void Kavor::tmrPlayerMovement_Timer() {
  // Blue: the arrow keys.
  if (Pressed(keys_, platform::kVkLeft)) {
    StepLeft(BluePlayer, -kStep);
  }
  if (Pressed(keys_, platform::kVkUp)) {
    StepTop(BluePlayer, -kStep);
  }
  if (Pressed(keys_, platform::kVkRight)) {
    StepLeft(BluePlayer, kStep);
  }
  if (Pressed(keys_, platform::kVkDown)) {
    StepTop(BluePlayer, kStep);
  }
  // Red: A, W, D, S.
  if (Pressed(keys_, 'A')) {
    StepLeft(RedPlayer, -kStep);
  }
  if (Pressed(keys_, 'W')) {
    StepTop(RedPlayer, -kStep);
  }
  if (Pressed(keys_, 'D')) {
    StepLeft(RedPlayer, kStep);
  }
  if (Pressed(keys_, 'S')) {
    StepTop(RedPlayer, kStep);
  }
}

}  // namespace rink
