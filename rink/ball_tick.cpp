// The ball tick: rebounds from the walls and goal frames, goal detection, then the ball's move.
#include "rink/kavor.hpp"

namespace rink {
namespace {

// A direction is +1 or -1; a rebound turns it the other way.
void Reverse(std::int16_t& dir) {
  dir = static_cast<std::int16_t>(-dir);
}

}  // namespace

void Kavor::tmrBallMove_Timer() {
  // Nothing moves the ball before the move step except Goal, after which no test runs,
  // so both test steps read one box. Every sum is single precision, every comparison strict.
  const float left = Ball.Left;
  const float top = Ball.Top;
  const float right = left + Ball.Width;
  const float bottom = top + Ball.Height;

  // Walls: at most one reversal, the horizontal one first.
  if (left < l.Left + l.Width || right > r.Left) {
    Reverse(BallDirX);
  } else if (bottom > Down.Top || top < Up.Top + Up.Height) {
    Reverse(BallDirY);
  }

  // Goal frames, Blue's first: the first test that holds acts, the rest are skipped.
  const float blue_mouth_right = GoalBlue.Left + GoalBlue.Width;
  const float blue_mouth_bottom = GoalBlue.Top + GoalBlue.Height;
  const float red_mouth_right = GoalRed.Left + GoalRed.Width;
  const float red_mouth_bottom = GoalRed.Top + GoalRed.Height;
  if (left < BlueBack.X1 && left > blue_mouth_right && bottom > BlueBack.Y1 && top < BlueBack.Y2) {
    Reverse(BallDirX);  // Blue back
  } else if (left < BlueBack.X1 && right > BlueFront.X1 && bottom > BlueUp.Y1 && bottom < GoalBlue.Top) {
    Reverse(BallDirY);  // Blue top
  } else if (left < BlueBack.X1 && right > BlueFront.X1 && top < BlueDown.Y1 && top > blue_mouth_bottom) {
    Reverse(BallDirY);  // Blue bottom
  } else if (right > GoalBlue.Left && right < blue_mouth_right && bottom > GoalBlue.Top &&
             top < blue_mouth_bottom) {
    Goal(1);  // in Blue's mouth: Red scores
  } else if (right > RedBack.X1 && right < GoalRed.Left && bottom > RedBack.Y1 && top < RedBack.Y2) {
    Reverse(BallDirX);  // Red back
  } else if (right > RedBack.X1 && left < RedFront.X1 && bottom > RedUp.Y1 && bottom < GoalRed.Top) {
    Reverse(BallDirY);  // Red top
  } else if (right > RedBack.X1 && left < RedFront.X1 && top < RedDown.Y1 && top > red_mouth_bottom) {
    Reverse(BallDirY);  // Red bottom
  } else if (left > GoalRed.Left && left < red_mouth_right && bottom > GoalRed.Top &&
             top < red_mouth_bottom) {
    Goal(0);  // in Red's mouth: Blue scores
  }

  // Move: always, also after a goal, from where the ball stands now.
  Ball.Move(Ball.Left + static_cast<float>(BallSpeedX * BallDirX),
            Ball.Top + static_cast<float>(BallSpeedY * BallDirY), Ball.Width, Ball.Height);
}

}  // namespace rink
