// Goal: the scoring team's count rises by one; ball, figures and speeds return to their reset values.
#include "platform/number_text.hpp"
#include "rink/kavor.hpp"

namespace rink {
namespace {

void RaiseCount(TextField& field) {
  field.Text = platform::NumberToText(platform::TextToNumber(field.Text) + 1.0);
}

}  // namespace

void Kavor::Goal(std::int16_t Player) {
  // The ball restarts on the conceding team's half, 3000 twips from the middle.
  if (Player == 1) {
    RaiseCount(RedS);
    Ball.Left = 9360;
    Ball.Top = 3480;
  } else if (Player == 0) {
    RaiseCount(BlueS);
    Ball.Left = 3360;
    Ball.Top = 3480;
  }
  RedPlayer.Left = kRedStart.left;
  RedPlayer.Top = kRedStart.top;
  BluePlayer.Left = kBlueStart.left;
  BluePlayer.Top = kBlueStart.top;
  BallSpeedX = 0;
  BallSpeedY = 0;
}

}  // namespace rink
