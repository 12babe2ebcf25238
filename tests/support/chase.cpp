// The chasing player's keys.
#include "tests/support/chase.hpp"

namespace vantorel_test {

void Chase(HeadlessMatch& match, const platform::Box& figure,
           std::array<std::int32_t, 4> left_up_right_down) {
  const rink::Kavor& k = match.kavor();
  const float dx = (k.Ball.Left + k.Ball.Width / 2) - (figure.Left + figure.Width / 2);
  const float dy = (k.Ball.Top + k.Ball.Height / 2) - (figure.Top + figure.Height / 2);
  const auto [left, up, right, down] = left_up_right_down;
  // Released first, so a key held for an earlier direction cannot stay down against the new one.
  for (const std::int32_t key : left_up_right_down) {
    match.Release(key);
  }
  // Within 30 neither key is held: at 31 one step of 30 leaves 1, and the figure rests instead of
  // swinging.
  if (dx < -30) {
    match.Hold(left);
  } else if (dx > 30) {
    match.Hold(right);
  }
  if (dy < -30) {
    match.Hold(up);
  } else if (dy > 30) {
    match.Hold(down);
  }
}

}  // namespace vantorel_test
