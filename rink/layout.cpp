// The layout of Kavor: every element with its kind, place, size and settings, in creation order.
#include <string>

#include "platform/gcc12_false_restrict.hpp"
#include "rink/kavor.hpp"

namespace rink {
namespace {

using platform::Color;

// Turns a table of design values into Kavor's elements. Each row has a factory build one element
// by value; Create moves it into the matching member and returns its name with its address, and
// the rows together become elements_. Positions are in twips, 15 to a pixel. Row order shows on
// screen, because later lines are drawn over earlier ones: BlueUp follows BlueFront and covers its
// top pixel in black, while RedUp precedes RedFront, whose red stays whole.
enum Look : unsigned { kShownEnabled = 0, kHidden = 1U << 0U, kDisabled = 1U << 1U };

template <typename Element>
Element Boxed(float left, float top, float width, float height, unsigned look) {
  Element element;
  element.Move(left, top, width, height);
  // The bits name what is switched off, so each property is true when its bit is absent: GoalRed
  // passes 1 | 2 = 3 and gets false twice, l passes 1 and stays enabled.
  element.Visible = (look & kHidden) == 0;
  element.Enabled = (look & kDisabled) == 0;
  return element;
}

Timer MakeTimer(std::int32_t interval_ms) {
  return Timer{.Interval = interval_ms, .Enabled = true};
}

// Hiding a button does not take it out of play: the ball tick reads the boxes of walls and goal
// mouths without looking at Visible or Enabled. The hidden l, 80 wide at 0, still turns the ball
// once its left edge is below 80.
Button MakeButton(float left, float top, float width, float height, unsigned look) {
  return Boxed<Button>(left, top, width, height, look);
}

// Score fields: disabled, centred.
TextField MakeField(float left, float top, float width, float height, const char* text) {
  auto field = Boxed<TextField>(left, top, width, height, kDisabled);
  // The text is also the score itself: Goal converts it to a number, adds 1 and writes it back, so
  // it has to start out as a number.
  VANTOREL_GCC12_FALSE_RESTRICT_BEGIN
  field.Text = text;
  VANTOREL_GCC12_FALSE_RESTRICT_END
  field.Alignment = platform::Alignment::Centre;
  return field;
}

// The size sets the contact zones as well as the picture: TestFigure takes 225 twips at the top
// and at the bottom, so a height of 675 leaves 225 between them, and under 450 the bands would
// overlap.
PictureElement MakePicture(Kavor::Place place, float width, float height, platform::Picture picture) {
  auto element = Boxed<PictureElement>(place.left, place.top, width, height, kShownEnabled);
  element.Picture = picture;
  element.Stretch = true;
  return element;
}

// The disc does not fill its box: 255 by 375 twips is 17 by 25 pixels, with a 17-pixel disc
// centred and 4 pixels free above and below. Rebound and contact tests use the whole box.
ShapeElement MakeSolidCircle(float left, float top, float width, float height) {
  auto shape = Boxed<ShapeElement>(left, top, width, height, kShownEnabled);
  shape.Shape = platform::ShapeKind::Circle;
  shape.FillStyle = platform::FillStyle::Solid;
  return shape;
}

// The order of the ends matters for the back lines: the ball tick asks for bottom > Y1 and top <
// Y2, so they run from 2880 to 4320. Swapped, only a ball taller than 1440 could pass, and it is
// 375. RedFront may run upwards because only its X1 is read there.
Line MakeLine(float x1, float y1, float x2, float y2, Color color = platform::kWindowText) {
  return Line{.X1 = x1, .Y1 = y1, .X2 = x2, .Y2 = y2, .BorderColor = color, .Visible = true};
}

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};
constexpr auto kBlueFigure = platform::Picture::BlueFigure;
constexpr auto kRedFigure = platform::Picture::RedFigure;

}  // namespace

// Element is deduced from both the member and the value, so a row whose factory makes another kind
// does not compile.
template <typename Element>
platform::ElementRef Kavor::Create(std::string_view name, Element& element, Element value) {
  // The constructor body runs after every member is initialised, so no default overwrites this
  // value later; the member keeps its address, which OnTimer compares.
  element = std::move(value);
  // Nothing here ties the name to the member, so a row's text and its element have to be kept in
  // step by hand.
  return {std::string(name), &element};
}

// One list of rows, created in order (a braced list runs its items left to right), so the element list
// holds exactly the rows there are.
Kavor::Kavor(platform::KeyQuery& keys) : keys_(keys) {
  // clang-format off
  elements_ = {
  //     name                 element             kind            Left/X1 Top/Y1 Width/X2 Height/Y2  settings
  Create("tmrPlayerMovement", tmrPlayerMovement, MakeTimer(1)),
  Create("tmrLowerSpeed",     tmrLowerSpeed,     MakeTimer(100)),
  Create("tmrPLayerLimits",   tmrPLayerLimits,   MakeTimer(1)),
  Create("l",                 l,                 MakeButton(         0,     0,    80,  7455, kHidden)),
  Create("GoalRed",           GoalRed,           MakeButton(      1320,  3000,   255,  1215, kHidden | kDisabled)),
  Create("GoalBlue",          GoalBlue,          MakeButton(     11280,  3000,   255,  1215, kHidden | kDisabled)),
  Create("BlueS",             BlueS,             MakeField(      12000,   240,   495,   285, "0")),
  Create("RedS",              RedS,              MakeField(        240,   360,   495,   285, "0")),
  Create("Down",              Down,              MakeButton(         0,  7440, 13695,   195, kDisabled)),
  Create("Up",                Up,                MakeButton(         0,     0, 13695,   135, kHidden)),
  Create("tmrBallMove",       tmrBallMove,       MakeTimer(1)),
  Create("r",                 r,                 MakeButton(     12720,  -240,    75,  7700, kDisabled)),
  Create("Net(0)",            Net(0),            MakeLine(        1200,  4200,  1680,  4200)),
  Create("BluePlayer",        BluePlayer,        MakePicture(      kBlueStart,    465,   675, kBlueFigure)),
  Create("RedPlayer",         RedPlayer,         MakePicture(       kRedStart,    465,   675, kRedFigure)),
  Create("Ball",              Ball,              MakeSolidCircle( 6120,  3480,   255,   375)),
  Create("Net(28)",           Net(28),           MakeLine(       11160,  3000, 11640,  3000)),
  Create("Net(27)",           Net(27),           MakeLine(       11520,  4320, 11520,  2880)),
  Create("Net(26)",           Net(26),           MakeLine(       11400,  4320, 11400,  2880)),
  Create("Net(25)",           Net(25),           MakeLine(       11280,  4320, 11280,  2880)),
  Create("Net(24)",           Net(24),           MakeLine(       11160,  3120, 11640,  3120)),
  Create("Net(23)",           Net(23),           MakeLine(       11160,  3360, 11640,  3360)),
  Create("Net(22)",           Net(22),           MakeLine(       11160,  3480, 11640,  3480)),
  Create("Net(21)",           Net(21),           MakeLine(       11160,  3240, 11640,  3240)),
  Create("Net(19)",           Net(19),           MakeLine(       11160,  4080, 11640,  4080)),
  Create("Net(18)",           Net(18),           MakeLine(       11160,  3960, 11640,  3960)),
  Create("Net(17)",           Net(17),           MakeLine(       11160,  3840, 11640,  3840)),
  Create("Net(16)",           Net(16),           MakeLine(       11160,  3720, 11640,  3720)),
  Create("Net(14)",           Net(14),           MakeLine(       11160,  3600, 11640,  3600)),
  Create("Line1",             Line1,             MakeLine(       11160,  4200, 11640,  4200)),
  Create("Net(9)",            Net(9),            MakeLine(        1560,  4320,  1560,  2880)),
  Create("Net(15)",           Net(15),           MakeLine(        1440,  4320,  1440,  2880)),
  Create("Net(13)",           Net(13),           MakeLine(        1320,  4320,  1320,  2880)),
  Create("Net(12)",           Net(12),           MakeLine(        1200,  3120,  1680,  3120)),
  Create("Net(11)",           Net(11),           MakeLine(        1200,  3360,  1680,  3360)),
  Create("Net(10)",           Net(10),           MakeLine(        1200,  3480,  1680,  3480)),
  Create("Net(8)",            Net(8),            MakeLine(        1200,  3240,  1680,  3240)),
  Create("Net(7)",            Net(7),            MakeLine(        1200,  3000,  1680,  3000)),
  Create("RedUp",             RedUp,             MakeLine(        1200,  2880,  1680,  2880)),
  Create("Net(5)",            Net(5),            MakeLine(        1200,  4080,  1680,  4080)),
  Create("Net(4)",            Net(4),            MakeLine(        1200,  3960,  1680,  3960)),
  Create("Net(3)",            Net(3),            MakeLine(        1200,  3840,  1680,  3840)),
  Create("Net(2)",            Net(2),            MakeLine(        1200,  3720,  1680,  3720)),
  Create("Net(1)",            Net(1),            MakeLine(        1200,  3600,  1680,  3600)),
  Create("BlueDown",          BlueDown,          MakeLine(       11160,  4320, 11640,  4320)),
  Create("RedDown",           RedDown,           MakeLine(        1200,  4320,  1680,  4320)),
  Create("RedFront",          RedFront,          MakeLine(        1680,  4320,  1680,  2880, kRed)),
  Create("BlueFront",         BlueFront,         MakeLine(       11160,  2880, 11160,  4320, kBlue)),
  Create("BlueUp",            BlueUp,            MakeLine(       11160,  2880, 11640,  2880)),
  Create("BlueBack",          BlueBack,          MakeLine(       11640,  2880, 11640,  4320)),
  Create("RedBack",           RedBack,           MakeLine(        1200,  2880,  1200,  4320)),
  };
  // clang-format on
}

}  // namespace rink
