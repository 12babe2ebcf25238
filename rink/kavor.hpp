// Kavor: the one window of the match, with its layout, the ball's motion state and every handler.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/elements.hpp"
#include "platform/form.hpp"
#include "platform/key_query.hpp"

namespace rink {

using platform::Button;
using platform::Line;
using platform::PictureElement;
using platform::ShapeElement;
using platform::TextField;
using platform::Timer;

class Kavor final : public platform::Form {
 public:
  static constexpr std::string_view kCaption = "Vantorel - Blue vs Red";
  static constexpr float kClientWidth = 12720;  // twips: 848 pixels
  static constexpr float kClientHeight = 7440;  // twips: 496 pixels

  // A figure's top-left corner in twips: the layout puts the figures there and `Goal` puts them back.
  struct Place {
    float left;
    float top;
  };
  static constexpr Place kBlueStart{10320, 3360};
  static constexpr Place kRedStart{2040, 3360};

  // Creates every element of the layout at its design place; `keys` answers the key-state query.
  explicit Kavor(platform::KeyQuery& keys);

  // The elements, by name. Each is created by the layout table (layout.cpp).
  Timer tmrPlayerMovement;
  Timer tmrLowerSpeed;
  Timer tmrPLayerLimits;
  Button l;  // left wall
  Button GoalRed;
  Button GoalBlue;
  TextField BlueS;
  TextField RedS;
  Button Down;  // bottom wall
  Button Up;    // top wall
  Timer tmrBallMove;
  Button r;  // right wall
  PictureElement BluePlayer;
  PictureElement RedPlayer;
  ShapeElement Ball;
  Line Line1;
  Line RedUp;
  Line BlueDown;
  Line RedDown;
  Line RedFront;
  Line BlueFront;
  Line BlueUp;
  Line BlueBack;
  Line RedBack;

  // A line of the net by its index: 0-5, 7-19 and 21-28. Any other index throws std::out_of_range.
  Line& Net(int index);
  [[nodiscard]] const Line& Net(int index) const;
  [[nodiscard]] static bool NetIndexExists(int index);

  // The ball's motion state: direction +1/-1 per axis (x right, y down) and speed in twips per ball tick.
  std::int16_t BallDirX = 0;
  std::int16_t BallDirY = 0;
  std::int16_t BallSpeedX = 0;
  std::int16_t BallSpeedY = 0;

  // Form
  [[nodiscard]] std::string_view Caption() const override { return kCaption; }
  [[nodiscard]] float ClientWidth() const override { return kClientWidth; }
  [[nodiscard]] float ClientHeight() const override { return kClientHeight; }
  [[nodiscard]] platform::Picture BackgroundPicture() const override { return platform::Picture::Rink; }
  [[nodiscard]] const std::vector<platform::ElementRef>& Elements() const override { return elements_; }
  [[nodiscard]] std::vector<std::int32_t> Variables() const override;
  void Load() override;
  void OnTimer(const Timer& source) override;

  // The timers' handlers.
  void tmrPlayerMovement_Timer();
  void tmrLowerSpeed_Timer();
  void tmrPLayerLimits_Timer();
  void tmrBallMove_Timer();

 private:
  friend struct KavorProbe;  // lets tests call the private procedures directly

  // Player 1: Red scored; 0: Blue scored. Raises the count, resets the ball, both figures, both speeds.
  void Goal(std::int16_t Player);
  // Turns the ball away from a figure it touches, Blue's figure first, and sets or raises its speeds.
  void Collusion();

  static std::size_t NetSlot(int index);
  // Gives `element` its layout values and names it for the platform.
  template <typename Element>
  static platform::ElementRef Create(std::string_view name, Element& element, Element value);

  platform::KeyQuery& keys_;
  std::array<Line, 29> net_{};
  std::vector<platform::ElementRef> elements_;
};

}  // namespace rink
