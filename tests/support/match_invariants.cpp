// Checking the match's motion and score rules after an event.
#include "tests/support/match_invariants.hpp"

#include <sstream>
#include <string>

#include "platform/number_text.hpp"

namespace vantorel_test {
namespace {

// Checks a match after an event against the score counts stored at the previous check. Count turns
// the two score texts into numbers; the constructor takes them as the baseline, and Check compares
// with them, then stores the new ones. Check has to be called after each event, since two goals
// between calls would look like one faulty jump.
int Count(const std::string& text) {
  return static_cast<int>(platform::TextToNumber(text));
}

}  // namespace

MatchInvariants::MatchInvariants(const rink::Kavor& kavor)
    : kavor_(kavor),
      red_count_(Count(kavor.RedS.Text)),
      blue_count_(Count(kavor.BlueS.Text)),
      start_total_(red_count_ + blue_count_) {}

std::string MatchInvariants::Check(bool ball_tick) {
  // Runs after every event of a long match: nothing is formatted unless a rule is broken.
  const rink::Kavor& k = kavor_;
  if ((k.BallDirX != 1 && k.BallDirX != -1) || (k.BallDirY != 1 && k.BallDirY != -1)) {
    return "directions " + std::to_string(k.BallDirX) + "," + std::to_string(k.BallDirY);
  }
  if (k.BallSpeedX < 0 || k.BallSpeedX > 49 || k.BallSpeedY < 0 || k.BallSpeedY > 59) {
    return "speeds " + std::to_string(k.BallSpeedX) + "," + std::to_string(k.BallSpeedY);
  }
  const int red = Count(k.RedS.Text);
  const int blue = Count(k.BlueS.Text);
  const int red_rise = red - red_count_;
  const int blue_rise = blue - blue_count_;
  if (red_rise == 0 && blue_rise == 0) {
    return {};
  }
  std::ostringstream fault;
  // A count that falls, say from 3 to 2, gives a rise of -1, so it is reported too.
  const bool one_goal = (red_rise == 1 && blue_rise == 0) || (red_rise == 0 && blue_rise == 1);
  // When red goes from 2 to 3 the ball must stand at 9360; when blue scores, at 3360.
  const float reset_left = red_rise == 1 ? 9360 : 3360;
  if (!one_goal || !ball_tick) {
    fault << "counts went from " << red_count_ << ":" << blue_count_ << " to " << red << ":" << blue;
  } else if (k.Ball.Left != reset_left || k.Ball.Top != 3480 || k.BallSpeedX != 0 || k.BallSpeedY != 0 ||
             k.RedPlayer.Left != 2040 || k.RedPlayer.Top != 3360 || k.BluePlayer.Left != 10320 ||
             k.BluePlayer.Top != 3360) {
    fault << "a count rose but the ball stands at " << k.Ball.Left << "," << k.Ball.Top;
  }
  // Stored even after a count fault, so one bad jump is reported once and the next call measures
  // from here.
  red_count_ = red;
  blue_count_ = blue;
  return fault.str();
}

}  // namespace vantorel_test
