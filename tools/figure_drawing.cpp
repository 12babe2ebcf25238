// Draws the two players: Blue's facing left in a skating stride, and Red's as its mirror image.
#include "tools/figure_drawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "tools/figure_palette.hpp"
#include "tools/shapes.hpp"

namespace tools {

namespace {

// The player's parts, from the back of the picture to the front.
enum class Part : std::uint8_t {
  kNone,
  kBackBoot,
  kBackSkate,
  kTrousers,
  kFrontBoot,
  kFrontSkate,
  kJersey,
  kBackSleeve,
  kBand,
  kFrontSleeve,
  kHelmet,
  kFace,
  kShaft,
  kBlade,
  kUpperGlove,
  kLowerGlove,
};

using PartMap = Raster<Part>;

struct PartShape {
  Part part;
  std::unique_ptr<Shape> shape;
};

template <typename S, typename... Args>
PartShape Make(Part part, Args&&... args) {
  return PartShape{part, std::make_unique<S>(std::forward<Args>(args)...)};
}

std::vector<PartShape> PlayerShapes() {
  std::vector<PartShape> shapes;
  // Back leg pushing off behind: the boot tipped toe down, its blade along the sole.
  shapes.push_back(Make<Polygon>(
      Part::kBackBoot, std::initializer_list<Point>{
                           {40, 100}, {45, 100}, {49, 105}, {49, 111}, {46, 115}, {41, 115}, {40, 108}}));
  shapes.push_back(Make<Stroke>(Part::kBackSkate, Point{53.0, 104.2}, Point{45.6, 117.6}, 1.4));
  shapes.push_back(Make<Stroke>(Part::kBackSkate, Point{48.5, 106.0}, Point{51.5, 107.5}, 1.2));
  shapes.push_back(Make<Stroke>(Part::kBackSkate, Point{46.0, 112.5}, Point{48.0, 114.0}, 1.2));
  shapes.push_back(Make<Polygon>(Part::kTrousers, std::initializer_list<Point>{{15, 94},
                                                                               {45, 94},
                                                                               {45, 103},
                                                                               {43, 108},
                                                                               {35, 108},
                                                                               {31, 103},
                                                                               {27, 108},
                                                                               {16, 108},
                                                                               {14, 104},
                                                                               {14, 95}}));
  // Front leg reaching forward: the boot flat, toe to the left.
  shapes.push_back(Make<Polygon>(
      Part::kFrontBoot, std::initializer_list<Point>{
                            {13, 109}, {21, 109}, {21, 117}, {6, 117}, {6, 114}, {8, 112}, {13, 111}}));
  shapes.push_back(Make<Polygon>(
      Part::kFrontSkate,
      std::initializer_list<Point>{
          {8, 114}, {21, 114}, {21, 120}, {23, 120}, {23, 123}, {9, 123}, {6, 121}, {7, 119}, {8, 119}}));
  shapes.push_back(Make<Polygon>(Part::kJersey, std::initializer_list<Point>{{20, 50},
                                                                             {34, 49},
                                                                             {42, 55},
                                                                             {46, 66},
                                                                             {48, 78},
                                                                             {51, 92},
                                                                             {44, 92},
                                                                             {43, 88},
                                                                             {14, 88},
                                                                             {11, 80},
                                                                             {12, 68},
                                                                             {16, 62}}));
  shapes.push_back(Make<Stroke>(Part::kBackSleeve, Point{38.0, 58.0}, Point{47.0, 49.0}, 4.6));
  shapes.push_back(
      Make<Polygon>(Part::kBand, std::initializer_list<Point>{{14, 87}, {44, 87}, {44, 95}, {14, 95}}));
  shapes.push_back(Make<Stroke>(Part::kFrontSleeve, Point{26.0, 59.0}, Point{31.0, 69.0}, 5.2));
  shapes.push_back(Make<Oval>(Part::kHelmet, 3.0, 39.0, 28.0, 67.0));
  shapes.push_back(Make<Stroke>(Part::kShaft, Point{30.6, 85.2}, Point{52.0, 29.0}, 2.2));
  shapes.push_back(Make<Polygon>(
      Part::kBlade, std::initializer_list<Point>{
                        {50.5, 29.5}, {57, 27}, {54, 16}, {49.5, 10}, {45.5, 10.4}, {44, 13.5}, {46.5, 20}}));
  shapes.push_back(Make<Oval>(Part::kUpperGlove, 45.0, 39.0, 55.0, 57.0));
  shapes.push_back(Make<Oval>(Part::kLowerGlove, 26.0, 63.0, 45.0, 81.0));
  return shapes;
}

PartMap MapParts() {
  PartMap map(kBlueFigureWidth, kBlueFigureHeight, Part::kNone);
  const Polygon face({{2, 49}, {17, 49}, {17, 58}, {15, 68}, {2, 68}});
  for (const PartShape& s : PlayerShapes()) {
    for (int y = 0; y < map.height; ++y) {
      for (int x = 0; x < map.width; ++x) {
        if (s.shape->Covers(x + 0.5, y + 0.5)) {
          const bool isFace = s.part == Part::kHelmet && face.Covers(x + 0.5, y + 0.5);
          map.at(x, y) = isFace ? Part::kFace : s.part;
        }
      }
    }
  }
  return map;
}

// Parts that meet without a line between them.
bool Joined(Part a, Part b) {
  return (a == Part::kShaft && b == Part::kBlade) || (a == Part::kBlade && b == Part::kShaft);
}

// Black where a part meets the canvas or a part in front of it.
bool OnOutline(const PartMap& map, int x, int y) {
  const Part here = map.at(x, y);
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (const auto& [dx, dy] : kSides) {
    const Part there = map.Contains(x + dx, y + dy) ? map.at(x + dx, y + dy) : Part::kNone;
    if (there == Part::kNone || (there > here && !Joined(here, there))) {
      return true;
    }
  }
  return false;
}

struct Ramp {
  std::uint8_t base;
  std::uint8_t shade1;
  std::uint8_t shade2;
};

// Light falls from the top left: pixels near a part's lower right edge are shaded.
Ramp PartRamp(Part part) {
  switch (part) {
    case Part::kUpperGlove:
    case Part::kLowerGlove:
    case Part::kBand:
      return {kGlove, kGloveShade1, kGloveShade2};
    case Part::kShaft:
      return {kWood, kWoodShade1, kWoodShade2};
    case Part::kTrousers:
      return {kTeamBlue, kTeamBlue, kTrouserCreaseLight};
    case Part::kFace:
      return {kFace, kFace, kFaceShade};
    case Part::kFrontBoot:
    case Part::kBackBoot:
      return {kBoot, kBoot, kBoot};
    case Part::kFrontSkate:
    case Part::kBackSkate:
      return {kSkateSteel, kSkateSteelShade, kSkateSteelDeep};
    case Part::kBlade:
      return {kOutline, kOutline, kOutline};
    default:
      return {kTeamBlue, kTeamBlue, kTeamBlue};
  }
}

class Painter {
 public:
  explicit Painter(const PartMap& map) : map_(map), image_(map.width, map.height, kCanvas) {}

  void FillParts() {
    for (int y = 0; y < map_.height; ++y) {
      for (int x = 0; x < map_.width; ++x) {
        if (map_.at(x, y) != Part::kNone) {
          image_.at(x, y) = OnOutline(map_, x, y) ? std::uint8_t{kOutline} : Shaded(x, y);
        }
      }
    }
  }

  // A line of one colour, drawn only over the inside of `part` (never over its outline).
  void Line(Part part, Point from, Point to, std::uint8_t colour) {
    const int steps = static_cast<int>(std::ceil(std::max(std::abs(to.x - from.x), std::abs(to.y - from.y))));
    for (int i = 0; i <= steps; ++i) {
      const double t = steps == 0 ? 0.0 : static_cast<double>(i) / steps;
      Dot(part, static_cast<int>(std::floor(from.x + t * (to.x - from.x))),
          static_cast<int>(std::floor(from.y + t * (to.y - from.y))), colour);
    }
  }

  void Dot(Part part, int x, int y, std::uint8_t colour) {
    if (map_.Contains(x, y) && map_.at(x, y) == part && image_.at(x, y) != kOutline) {
      image_.at(x, y) = colour;
    }
  }

  IndexedImage& image() { return image_; }

 private:
  [[nodiscard]] bool Inside(Part part, int x, int y) const {
    return map_.Contains(x, y) && map_.at(x, y) == part && !OnOutline(map_, x, y);
  }

  [[nodiscard]] std::uint8_t Shaded(int x, int y) const {
    const Part part = map_.at(x, y);
    const Ramp ramp = PartRamp(part);
    if (!Inside(part, x + 1, y + 1)) {
      return ramp.shade2;
    }
    if (!Inside(part, x + 2, y + 2)) {
      return ramp.shade1;
    }
    return ramp.base;
  }

  const PartMap& map_;
  IndexedImage image_;
};

void DrawDetails(Painter& p) {
  // Face cage: bars across the face, each with its shadow to the lower right.
  for (const int x : {4, 7, 10}) {
    p.Line(Part::kFace, {x + 0.5, 48}, {x + 0.5, 68}, kCage);
    p.Line(Part::kFace, {x + 1.5, 48}, {x + 1.5, 68}, kCageShadow);
  }
  for (const int y : {55, 60}) {
    p.Line(Part::kFace, {2, y + 0.5}, {13, y + 0.5}, kCage);
    p.Line(Part::kFace, {2, y + 1.5}, {13, y + 1.5}, kCageShadow);
  }
  p.Dot(Part::kFace, 13, 53, kOutline);  // the eye, looking ahead
  p.Line(Part::kFace, {15.5, 51}, {15.5, 62}, kFaceShade);

  // Helmet ridge and ear guard.
  p.Line(Part::kHelmet, {9, 45.5}, {24, 44.5}, kJerseyCrease);
  p.Line(Part::kHelmet, {9, 46.5}, {24, 45.5}, kJerseyCreaseLight);
  p.Line(Part::kHelmet, {20.5, 52}, {20.5, 60}, kJerseyCrease);
  p.Dot(Part::kHelmet, 20, 60, kJerseyCreaseDeep);

  // Jersey folds.
  p.Line(Part::kJersey, {40, 62}, {44, 70}, kJerseyCrease);
  p.Line(Part::kJersey, {36, 76}, {44, 84}, kJerseyCrease);
  p.Line(Part::kJersey, {15, 80}, {24, 85}, kJerseyCrease);
  p.Line(Part::kJersey, {16, 80}, {25, 85}, kJerseyCreaseLight);
  p.Dot(Part::kJersey, 44, 84, kJerseyCreaseDeep);
  p.Line(Part::kBackSleeve, {39, 55}, {44, 51}, kJerseyCrease);
  p.Line(Part::kFrontSleeve, {24, 62}, {28, 68}, kJerseyCrease);

  // Trouser folds.
  p.Line(Part::kTrousers, {31, 96}, {31, 102}, kTrouserCrease);
  p.Line(Part::kTrousers, {20, 97}, {24, 104}, kTrouserCrease);
  p.Line(Part::kTrousers, {38, 97}, {41, 104}, kTrouserCrease);
  p.Dot(Part::kTrousers, 31, 102, kTrouserCreaseDeep);

  // The blade's wooden edge along its outer side.
  p.Line(Part::kBlade, {55.2, 25}, {51.8, 14}, kWood);
  p.Line(Part::kBlade, {54.2, 25.5}, {50.8, 14.5}, kWoodShade1);

  // Glove fingers.
  p.Line(Part::kLowerGlove, {33, 66}, {33, 77}, kGloveShade3);
  p.Line(Part::kLowerGlove, {38, 66}, {38, 77}, kGloveShade3);
  p.Line(Part::kUpperGlove, {47, 47.5}, {53, 47.5}, kGloveShade3);

  // Boot laces and the band's buckle line.
  p.Line(Part::kFrontBoot, {14, 111.5}, {19, 111.5}, kSkateSteel);
  p.Line(Part::kBand, {15, 90.5}, {43, 90.5}, kGloveShade1);
}

// The halo's colour at `distance` pixels from the player; the pale outside widens towards the raised stick.
std::uint8_t HaloColour(double distance, double paleWidth, bool tucked) {
  if (distance < 1.5) {
    return tucked ? kHaloDeep1 : kHalo;
  }
  if (distance < 2.5) {
    return kHalo;
  }
  const double share = (distance - 2.5) / paleWidth;
  if (share <= 0.34) {
    return kHaloPale1;
  }
  if (share <= 0.67) {
    return kHaloPale2;
  }
  return share <= 1.0 ? kHaloPale3 : kCanvas;
}

double PaleWidth(int x, int y) {
  const double right = std::clamp((x - 34.0) / 22.0, 0.0, 1.0);
  const double top = std::clamp((36.0 - y) / 26.0, 0.0, 1.0);
  return 1.0 + 6.0 * right * top;
}

void DrawHalo(IndexedImage& image, const PartMap& map) {
  std::vector<Point> player;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (map.at(x, y) != Part::kNone) {
        player.push_back({x + 0.0, y + 0.0});
      }
    }
  }
  for (int y = 1; y <= 125; ++y) {
    for (int x = 0; x <= 62; ++x) {
      if (map.at(x, y) != Part::kNone) {
        continue;
      }
      double nearest = 1e9;
      int touching = 0;
      for (const Point& q : player) {
        const double d = std::hypot(q.x - x, q.y - y);
        nearest = std::min(nearest, d);
        touching += d < 1.5 ? 1 : 0;
      }
      image.at(x, y) = HaloColour(nearest, PaleWidth(x, y), touching >= 4);
    }
  }
}

}  // namespace

IndexedImage DrawBlueFigure() {
  const PartMap map = MapParts();
  Painter painter(map);
  painter.FillParts();
  DrawDetails(painter);
  IndexedImage image = std::move(painter.image());
  DrawHalo(image, map);
  return image;
}

IndexedImage MirrorAsRed(const IndexedImage& blue) {
  IndexedImage red(kRedFigureWidth, kRedFigureHeight, kCanvas);
  for (int y = 0; y < red.height; ++y) {
    for (int x = 0; x < red.width; ++x) {
      const std::uint8_t colour = blue.at(62 - x, y + 2);
      red.at(x, y) = colour == kTeamBlue ? std::uint8_t{kTeamRed} : colour;
    }
  }
  return red;
}

}  // namespace tools
