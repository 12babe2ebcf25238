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
  None,
  BackBoot,
  BackSkate,
  Trousers,
  FrontBoot,
  FrontSkate,
  BackSleeve,
  Jersey,
  Band,
  FrontSleeve,
  Helmet,
  Face,
  Shaft,
  Blade,
  UpperGlove,
  LowerGlove,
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

using Corners = std::initializer_list<Point>;

// Blue's player, facing left; every part's box (outline included) is given beside it.
std::vector<PartShape> PlayerShapes() {
  std::vector<PartShape> shapes;
  // Back leg pushing off behind, boot tipped toe down (x 40-48, y 100-114), blade along the sole
  // (x 44-54, y 103-118) on two struts.
  shapes.push_back(Make<Polygon>(Part::BackBoot,
                                 Corners{{40, 100}, {49, 100}, {49, 111}, {46, 115}, {41, 115}, {40, 108}}));
  shapes.push_back(Make<Stroke>(Part::BackSkate, Point{53.6, 104.0}, Point{45.6, 117.6}, 1.4));
  shapes.push_back(Make<Stroke>(Part::BackSkate, Point{48.5, 106.0}, Point{51.5, 107.5}, 1.2));
  shapes.push_back(Make<Stroke>(Part::BackSkate, Point{46.0, 112.5}, Point{48.0, 114.0}, 1.2));
  // Trousers, x 14-44, y 94-107, split between the legs.
  shapes.push_back(Make<Polygon>(Part::Trousers, Corners{{15, 94},
                                                         {45, 94},
                                                         {45, 103},
                                                         {43, 108},
                                                         {35, 108},
                                                         {31, 103},
                                                         {27, 108},
                                                         {16, 108},
                                                         {14, 104},
                                                         {14, 95}}));
  // Front leg reaching forward: boot flat with its toe to the left (x 6-20, y 109-116), the blade's struts
  // and runner below it (x 6-22, y 114-122), its toe curled up.
  shapes.push_back(Make<Polygon>(
      Part::FrontBoot, Corners{{13, 109}, {21, 109}, {21, 117}, {6, 117}, {6, 114}, {8, 112}, {13, 111}}));
  shapes.push_back(Make<Polygon>(Part::FrontSkate, Corners{{8, 114}, {12, 114}, {12, 120}, {8, 120}}));
  shapes.push_back(Make<Polygon>(Part::FrontSkate, Corners{{16, 114}, {20, 114}, {20, 120}, {16, 120}}));
  shapes.push_back(
      Make<Polygon>(Part::FrontSkate, Corners{{7, 119}, {23, 119}, {23, 123}, {9, 123}, {6, 121}}));
  shapes.push_back(Make<Stroke>(Part::BackSleeve, Point{38.0, 58.0}, Point{47.0, 50.0}, 4.6));
  // Jersey, leaning forward, its tail hanging behind below the band; with the helmet x 4-50, y 39-91.
  shapes.push_back(Make<Polygon>(Part::Jersey, Corners{{20, 50},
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
  // Waist band, x 14-43, y 87-94.
  shapes.push_back(Make<Polygon>(Part::Band, Corners{{14, 87}, {44, 87}, {44, 95}, {14, 95}}));
  shapes.push_back(Make<Stroke>(Part::FrontSleeve, Point{26.0, 59.0}, Point{30.0, 67.0}, 5.2));
  // Head, x 3-27, y 39-66: the helmet, with the face cut out of its front.
  shapes.push_back(Make<Oval>(Part::Helmet, 3.0, 39.0, 28.0, 67.0));
  // Stick: shaft from its end at about x 30, y 86 up through both hands; blade x 44-56, y 10-28.
  shapes.push_back(Make<Stroke>(Part::Shaft, Point{30.6, 85.0}, Point{52.0, 29.0}, 2.5));
  shapes.push_back(Make<Polygon>(
      Part::Blade,
      Corners{{50.5, 29.5}, {57, 27}, {54, 16}, {49.5, 10}, {45.5, 10.4}, {44, 13.5}, {46.5, 20}}));
  // Gloves: each a fist round the shaft and a cuff towards its sleeve. Upper x 45-54, y 39-56.
  shapes.push_back(Make<Oval>(Part::UpperGlove, 45.0, 39.0, 55.0, 51.0));
  shapes.push_back(Make<Polygon>(Part::UpperGlove, Corners{{46, 48}, {55, 47}, {54, 57}, {46, 57}}));
  // Lower x 26-44, y 63-80.
  shapes.push_back(Make<Oval>(Part::LowerGlove, 31.0, 64.0, 45.0, 81.0));
  shapes.push_back(Make<Polygon>(Part::LowerGlove, Corners{{26, 63}, {33, 63}, {36, 72}, {27, 73}}));
  return shapes;
}

PartMap MapParts() {
  PartMap map(kBlueFigureWidth, kBlueFigureHeight, Part::None);
  const Polygon face({{2, 48}, {18, 48}, {18, 58}, {16, 68}, {2, 68}});
  for (const PartShape& s : PlayerShapes()) {
    for (int y = 0; y < map.height; ++y) {
      for (int x = 0; x < map.width; ++x) {
        if (s.shape->Covers(x + 0.5, y + 0.5)) {
          const bool is_face = s.part == Part::Helmet && face.Covers(x + 0.5, y + 0.5);
          map.at(x, y) = is_face ? Part::Face : s.part;
        }
      }
    }
  }
  return map;
}

// Parts that meet without a line between them.
bool Joined(Part a, Part b) {
  return (a == Part::Shaft && b == Part::Blade) || (a == Part::Blade && b == Part::Shaft);
}

// Each part carries its own black outline: where it meets the canvas or a part behind it.
bool OnOutline(const PartMap& map, int x, int y) {
  const Part here = map.at(x, y);
  constexpr std::array<std::array<int, 2>, 4> kSides = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
  for (const auto& [dx, dy] : kSides) {
    const Part there = map.Contains(x + dx, y + dy) ? map.at(x + dx, y + dy) : Part::None;
    if (there == Part::None || (there < here && !Joined(here, there))) {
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
    case Part::UpperGlove:
    case Part::LowerGlove:
    case Part::Band:
      return {kGlove, kGloveShade1, kGloveShade2};
    case Part::Shaft:
      return {kWood, kWoodShade1, kWoodShade2};
    case Part::Trousers:
      return {kTeamBlue, kTeamBlue, kTrouserCreaseLight};
    case Part::Face:
      return {kFace, kFace, kFaceShade};
    case Part::FrontBoot:
    case Part::BackBoot:
      return {kBoot, kBoot, kBoot};
    case Part::FrontSkate:
    case Part::BackSkate:
      return {kSkateSteel, kSkateSteelShade, kSkateSteelDeep};
    case Part::Blade:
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
        if (map_.at(x, y) != Part::None) {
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

  // Where `caster` lies just above or left of `onto`, it shades `onto`'s first pixel.
  void ShadowOf(Part caster, Part onto, std::uint8_t colour) {
    for (int y = 1; y < map_.height; ++y) {
      for (int x = 1; x < map_.width; ++x) {
        if (map_.at(x, y - 1) == caster || map_.at(x - 1, y) == caster) {
          Dot(onto, x, y, colour);
        }
      }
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
  // Face cage: two bars down and one across the face, each with its shadow to the lower right.
  for (const int x : {4, 8}) {
    p.Line(Part::Face, {x + 0.5, 48}, {x + 0.5, 68}, kCage);
    p.Line(Part::Face, {x + 1.5, 48}, {x + 1.5, 68}, kCageShadow);
  }
  p.Line(Part::Face, {2, 58.5}, {13, 58.5}, kCage);
  p.Line(Part::Face, {2, 59.5}, {13, 59.5}, kCageShadow);
  // The eye looking ahead under its brow, and the cheek in shade.
  p.Dot(Part::Face, 12, 53, kOutline);
  p.Dot(Part::Face, 12, 54, kOutline);
  p.Line(Part::Face, {11, 51.5}, {14, 51.5}, kFaceShade);
  p.Line(Part::Face, {15.5, 50}, {15.5, 63}, kFaceShade);
  p.Line(Part::Face, {12, 62.5}, {15, 62.5}, kFaceShade);

  // Helmet ridge and ear guard.
  p.Line(Part::Helmet, {9, 45.5}, {24, 44.5}, kJerseyCrease);
  p.Line(Part::Helmet, {9, 46.5}, {24, 45.5}, kJerseyCreaseLight);
  p.Line(Part::Helmet, {20.5, 52}, {20.5, 60}, kJerseyCrease);
  p.Dot(Part::Helmet, 20, 60, kJerseyCreaseDeep);

  // Jersey folds.
  p.Line(Part::Jersey, {40, 62}, {44, 70}, kJerseyCrease);
  p.Line(Part::Jersey, {36, 76}, {44, 84}, kJerseyCrease);
  p.Line(Part::Jersey, {15, 80}, {24, 85}, kJerseyCrease);
  p.Line(Part::Jersey, {16, 80}, {25, 85}, kJerseyCreaseLight);
  p.Dot(Part::Jersey, 44, 84, kJerseyCreaseDeep);
  p.Line(Part::BackSleeve, {39, 55}, {44, 51}, kJerseyCrease);
  p.Line(Part::FrontSleeve, {24, 62}, {28, 68}, kJerseyCrease);

  // Trouser folds.
  p.Line(Part::Trousers, {31, 96}, {31, 102}, kTrouserCrease);
  p.Line(Part::Trousers, {20, 97}, {24, 104}, kTrouserCrease);
  p.Line(Part::Trousers, {38, 97}, {41, 104}, kTrouserCrease);
  p.Dot(Part::Trousers, 31, 102, kTrouserCreaseDeep);

  // The blade's wooden edge along its outer side.
  p.Line(Part::Blade, {55.2, 25}, {51.8, 14}, kWood);
  p.Line(Part::Blade, {54.2, 25.5}, {50.8, 14.5}, kWoodShade1);

  // The gloves shade the shaft where it leaves them.
  p.ShadowOf(Part::UpperGlove, Part::Shaft, kWoodShade3);
  p.ShadowOf(Part::LowerGlove, Part::Shaft, kWoodShade3);

  // Glove fingers.
  p.Line(Part::LowerGlove, {33, 66}, {33, 77}, kGloveShade3);
  p.Line(Part::LowerGlove, {38, 66}, {38, 77}, kGloveShade3);
  p.Line(Part::UpperGlove, {47, 47.5}, {53, 47.5}, kGloveShade3);

  // The band's stripe.
  p.Line(Part::Band, {15, 90.5}, {43, 90.5}, kGloveShade1);
}

// The halo's colour at `distance` pixels from the player; the pale outside widens towards the raised stick.
std::uint8_t HaloColour(double distance, double pale_width, std::uint8_t next_to_outline) {
  if (distance < 1.5) {
    return next_to_outline;
  }
  if (distance < 2.5) {
    return kHalo;
  }
  const double share = (distance - 2.5) / pale_width;
  if (share <= 0.34) {
    return kHaloPale1;
  }
  if (share <= 0.67) {
    return kHaloPale2;
  }
  return share <= 1.0 ? kHaloPale3 : kCanvas;
}

// Behind the raised blade the halo's pale outside trails up and to the right, the way the stick swings.
double PaleWidth(Part nearest, double dx, double dy) {
  if (nearest != Part::Blade) {
    return 1.0;
  }
  const double along = std::clamp((0.6 * dx - 0.8 * dy) / std::max(std::hypot(dx, dy), 1e-9), 0.0, 1.0);
  return 1.0 + 7.0 * along;
}

void DrawHalo(IndexedImage& image, const PartMap& map) {
  struct Spot {
    int x;
    int y;
    Part part;
  };
  std::vector<Spot> player;
  for (int y = 0; y < map.height; ++y) {
    for (int x = 0; x < map.width; ++x) {
      if (map.at(x, y) != Part::None) {
        player.push_back({x, y, map.at(x, y)});
      }
    }
  }
  // The drawing stays within x 0-62 and y 1-125.
  for (int y = 1; y <= 125; ++y) {
    for (int x = 0; x <= 62; ++x) {
      if (map.at(x, y) != Part::None) {
        continue;
      }
      double nearest = 1e9;
      Part nearest_part = Part::None;
      double away_x = 0;
      double away_y = 0;
      int touching = 0;
      for (const Spot& q : player) {
        const double d = std::hypot(q.x - x, q.y - y);
        if (d < nearest) {
          nearest = d;
          nearest_part = q.part;
          away_x = x - q.x;
          away_y = y - q.y;
        }
        touching += d < 1.5 ? 1 : 0;
      }
      // Next to the outline, nooks where the player closes round the pixel are darker.
      const std::uint8_t next_to_outline = touching >= 6 ? kHaloDeep2 : touching >= 4 ? kHaloDeep1 : kHalo;
      image.at(x, y) = HaloColour(nearest, PaleWidth(nearest_part, away_x, away_y), next_to_outline);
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
