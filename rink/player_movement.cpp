// The movement tick: each of the eight keys, queried once per tick, moves its figure 30 twips.
#include <array>

#include "rink/kavor.hpp"

namespace rink {
namespace {

constexpr float kStep = 30;  // twips per key and tick

enum class Axis : std::uint8_t { Left, Top };

// One step of the tick: while `key` is pressed, `figure` moves by `change` twips along `axis`.
struct KeyStep {
  std::int32_t key;
  PictureElement Kavor::*figure;
  Axis axis;
  float change;
};

// In the order the tick queries the keys: each query clears that key's memory of having gone down,
// so this order, and one query per key, is part of what a tick does.
constexpr std::array<KeyStep, 8> kKeySteps = {{
    // Blue: the arrow keys.
    {platform::kVkLeft, &Kavor::BluePlayer, Axis::Left, -kStep},
    {platform::kVkUp, &Kavor::BluePlayer, Axis::Top, -kStep},
    {platform::kVkRight, &Kavor::BluePlayer, Axis::Left, kStep},
    {platform::kVkDown, &Kavor::BluePlayer, Axis::Top, kStep},
    // Red: A, W, D, S.
    {'A', &Kavor::RedPlayer, Axis::Left, -kStep},
    {'W', &Kavor::RedPlayer, Axis::Top, -kStep},
    {'D', &Kavor::RedPlayer, Axis::Left, kStep},
    {'S', &Kavor::RedPlayer, Axis::Top, kStep},
}};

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
  for (const KeyStep& step : kKeySteps) {
    if (!Pressed(keys_, step.key)) {
      continue;
    }
    PictureElement& figure = this->*step.figure;
    if (step.axis == Axis::Left) {
      StepLeft(figure, step.change);
    } else {
      StepTop(figure, step.change);
    }
  }
}

}  // namespace rink
