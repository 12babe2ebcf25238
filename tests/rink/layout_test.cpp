// The layout as created: window settings, every element's kind, place and settings, the Net indexes
// and the exact creation order.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/key_state.hpp"
#include "rink/kavor.hpp"

namespace {

using platform::Button;
using platform::Line;
using platform::PictureElement;
using platform::ShapeElement;
using platform::TextField;
using platform::Timer;

// Compares a newly constructed Kavor, without calling Load, with tables of the expected layout.
// Most tests look an element up by name through Find, check which kind of pointer the list holds,
// and then check the settings. Where a member is at hand they also compare addresses, which shows
// that the list refers to the member itself and not to a copy. Lookup by name would miss extra or
// reordered elements, so the creation order test compares the complete list of names.
class LayoutTest : public ::testing::Test {
 protected:
  // The element of that name in the creation list; fails the test when it is missing.
  const platform::ElementRef& Find(const std::string& name) {
    for (const auto& ref : kavor_.Elements()) {
      if (ref.name == name) {
        return ref;
      }
    }
    // A fatal assertion cannot be used in a function that returns a value, so the failure is only
    // recorded and the caller goes on with an empty element.
    ADD_FAILURE() << "no element " << name;
    // Static, so that the returned reference is still valid after the call.
    static const platform::ElementRef missing{};
    return missing;
  }

  platform::KeyState keys_;
  rink::Kavor kavor_{keys_};
};

TEST_F(LayoutTest, WindowSettings) {
  EXPECT_EQ(kavor_.Caption(), "Vantorel - Blue vs Red");
  EXPECT_EQ(kavor_.ClientWidth(), 12720);
  EXPECT_EQ(kavor_.ClientHeight(), 7440);
  // The sizes divide by 15 without remainder: 848 x 15 = 12720 and 496 x 15 = 7440.
  EXPECT_EQ(kavor_.ClientWidth() / 15, 848);
  EXPECT_EQ(kavor_.ClientHeight() / 15, 496);
  EXPECT_EQ(kavor_.BackgroundPicture(), platform::Picture::Rink);
}

TEST_F(LayoutTest, Timers) {
  struct Case {
    const char* name;
    const Timer* timer;
    int interval;
  };
  const Case cases[] = {{"tmrPlayerMovement", &kavor_.tmrPlayerMovement, 1},
                        {"tmrLowerSpeed", &kavor_.tmrLowerSpeed, 100},
                        {"tmrPLayerLimits", &kavor_.tmrPLayerLimits, 1},
                        {"tmrBallMove", &kavor_.tmrBallMove, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The list stores pointers, so get_if yields a pointer to a pointer, or null when the element
    // is of another kind. The assertion below has to come before the dereference.
    const auto* listed = std::get_if<Timer*>(&Find(c.name).element);
    ASSERT_NE(listed, nullptr);
    EXPECT_EQ(*listed, c.timer);
    EXPECT_EQ(c.timer->Interval, c.interval);
    EXPECT_TRUE(c.timer->Enabled);
  }
}

TEST_F(LayoutTest, BoxedElements) {
  enum class Kind { Button, TextField, Picture, Shape };
  struct Case {
    const char* name;
    Kind kind;
    // A pointer to the common base lets one table hold buttons, text fields, pictures and shapes.
    const platform::Box* box;
    float left, top, width, height;
    bool visible, enabled;
  };
  const Case cases[] = {
      {"l", Kind::Button, &kavor_.l, 0, 0, 80, 7455, false, true},
      {"GoalRed", Kind::Button, &kavor_.GoalRed, 1320, 3000, 255, 1215, false, false},
      {"GoalBlue", Kind::Button, &kavor_.GoalBlue, 11280, 3000, 255, 1215, false, false},
      {"BlueS", Kind::TextField, &kavor_.BlueS, 12000, 240, 495, 285, true, false},
      {"RedS", Kind::TextField, &kavor_.RedS, 240, 360, 495, 285, true, false},
      {"Down", Kind::Button, &kavor_.Down, 0, 7440, 13695, 195, true, false},
      {"Up", Kind::Button, &kavor_.Up, 0, 0, 13695, 135, false, true},
      {"r", Kind::Button, &kavor_.r, 12720, -240, 75, 7700, true, false},
      {"BluePlayer", Kind::Picture, &kavor_.BluePlayer, 10320, 3360, 465, 675, true, true},
      {"RedPlayer", Kind::Picture, &kavor_.RedPlayer, 2040, 3360, 465, 675, true, true},
      {"Ball", Kind::Shape, &kavor_.Ball, 6120, 3480, 255, 375, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& element = Find(c.name).element;
    const platform::Box* listed = nullptr;
    // Each branch asserts the kind before std::get, which would throw on a mismatch, and then
    // converts the typed pointer to Box so that it can be compared with the table's.
    switch (c.kind) {
      case Kind::Button:
        ASSERT_TRUE(std::holds_alternative<Button*>(element));
        listed = std::get<Button*>(element);
        break;
      case Kind::TextField:
        ASSERT_TRUE(std::holds_alternative<TextField*>(element));
        listed = std::get<TextField*>(element);
        break;
      case Kind::Picture:
        ASSERT_TRUE(std::holds_alternative<PictureElement*>(element));
        listed = std::get<PictureElement*>(element);
        break;
      case Kind::Shape:
        ASSERT_TRUE(std::holds_alternative<ShapeElement*>(element));
        listed = std::get<ShapeElement*>(element);
        break;
    }
    EXPECT_EQ(listed, c.box);
    EXPECT_EQ(c.box->Left, c.left);
    EXPECT_EQ(c.box->Top, c.top);
    EXPECT_EQ(c.box->Width, c.width);
    EXPECT_EQ(c.box->Height, c.height);
    EXPECT_EQ(c.box->Visible, c.visible);
    EXPECT_EQ(c.box->Enabled, c.enabled);
  }
}

// Every button is hidden, or disabled and wholly outside the client area: none is ever seen.
TEST_F(LayoutTest, NoButtonIsSeen) {
  // Going through the real list instead of a table means that a newly added button is covered too.
  for (const auto& ref : kavor_.Elements()) {
    if (const auto* button = std::get_if<Button*>(&ref.element)) {
      SCOPED_TRACE(ref.name);
      const Button& b = **button;
      // An edge that only touches the client area counts as outside: Down starts at 7440, exactly
      // the client height, and r at 12720, exactly the client width.
      const bool outside = b.Left >= kavor_.ClientWidth() || b.Top >= kavor_.ClientHeight() ||
                           b.Left + b.Width <= 0 || b.Top + b.Height <= 0;
      EXPECT_TRUE(!b.Visible || (!b.Enabled && outside));
    }
  }
}

TEST_F(LayoutTest, ElementSettings) {
  for (const TextField* field : {&kavor_.BlueS, &kavor_.RedS}) {
    EXPECT_EQ(field->Text, "0");
    EXPECT_EQ(field->Alignment, platform::Alignment::Centre);
  }
  EXPECT_EQ(kavor_.BluePlayer.Picture, platform::Picture::BlueFigure);
  EXPECT_EQ(kavor_.RedPlayer.Picture, platform::Picture::RedFigure);
  EXPECT_TRUE(kavor_.BluePlayer.Stretch);
  EXPECT_TRUE(kavor_.RedPlayer.Stretch);
  EXPECT_EQ(kavor_.Ball.Shape, platform::ShapeKind::Circle);
  EXPECT_EQ(kavor_.Ball.FillStyle, platform::FillStyle::Solid);
}

struct LineCase {
  std::string name;
  float x1, y1, x2, y2;
  // The default serves all lines except RedFront and BlueFront, which name their own colour.
  platform::Color color = platform::kWindowText;
};

// Every named frame line, Line1 and every Net line with the place the layout gives it.
std::vector<LineCase> AllLines() {
  std::vector<LineCase> lines = {
      {"Line1", 11160, 4200, 11640, 4200},
      {"RedUp", 1200, 2880, 1680, 2880},
      {"BlueDown", 11160, 4320, 11640, 4320},
      {"RedDown", 1200, 4320, 1680, 4320},
      {"RedFront", 1680, 4320, 1680, 2880, {255, 0, 0}},
      {"BlueFront", 11160, 2880, 11160, 4320, {0, 0, 255}},
      {"BlueUp", 11160, 2880, 11640, 2880},
      {"BlueBack", 11640, 2880, 11640, 4320},
      {"RedBack", 1200, 2880, 1200, 4320},
  };
  // Lays the given indexes side by side, 120 apart from first on. A horizontal line has at as both
  // Y values and runs from from to to in X; a vertical line swaps the two roles.
  const auto add_net = [&](const std::vector<int>& indexes, float first, bool horizontal, float from,
                           float to) {
    float at = first;
    for (const int index : indexes) {
      const std::string name = "Net(" + std::to_string(index) + ")";
      lines.push_back(horizontal ? LineCase{name, from, at, to, at} : LineCase{name, at, from, at, to});
      at += 120;
    }
  };
  // Eleven lines from 3000 down to 3000 + 10 x 120 = 4200. The order of the indexes is their order
  // on the screen, so sorting them would give lines the wrong places.
  add_net({7, 12, 8, 11, 10, 1, 2, 3, 4, 5, 0}, 3000, true, 1200, 1680);
  add_net({13, 15, 9}, 1320, false, 4320, 2880);
  // Only ten lines here, ending at 4080; the eleventh place, 4200, is taken by Line1 in the table
  // above.
  add_net({28, 24, 21, 23, 22, 14, 16, 17, 18, 19}, 3000, true, 11160, 11640);
  add_net({25, 26, 27}, 11280, false, 4320, 2880);
  return lines;
}

TEST_F(LayoutTest, Lines) {
  const auto lines = AllLines();
  // Guards the table itself: 11 + 3 + 10 + 3 net lines make 27, next to the nine named ones.
  EXPECT_EQ(lines.size(), 9U + 27U);
  for (const auto& c : lines) {
    SCOPED_TRACE(c.name);
    const auto* listed = std::get_if<Line*>(&Find(c.name).element);
    ASSERT_NE(listed, nullptr);
    const Line& line = **listed;
    // The ends are compared in order, so a vertical net line has to start at 4320 and end at 2880,
    // not the reverse.
    EXPECT_EQ(line.X1, c.x1);
    EXPECT_EQ(line.Y1, c.y1);
    EXPECT_EQ(line.X2, c.x2);
    EXPECT_EQ(line.Y2, c.y2);
    EXPECT_EQ(line.BorderColor, c.color);
    EXPECT_TRUE(line.Visible);
  }
}

TEST_F(LayoutTest, NetIndexes) {
  // Runs one index past each end, so -1 and 29 are tested along with the gaps at 6 and 20.
  for (int index = -1; index <= 29; ++index) {
    SCOPED_TRACE(index);
    const bool exists = index >= 0 && index <= 28 && index != 6 && index != 20;
    EXPECT_EQ(rink::Kavor::NetIndexExists(index), exists);
    if (exists) {
      const std::string name = "Net(" + std::to_string(index) + ")";
      const auto* listed = std::get_if<Line*>(&Find(name).element);
      ASSERT_NE(listed, nullptr);
      EXPECT_EQ(*listed, &kavor_.Net(index));
    } else {
      EXPECT_THROW((void)kavor_.Net(index), std::out_of_range);
      // as_const selects the const overload, which has to reject the same indexes as the other
      // one.
      EXPECT_THROW((void)std::as_const(kavor_).Net(index), std::out_of_range);
    }
  }
}

TEST_F(LayoutTest, CreationOrder) {
  // clang-format off
  const std::vector<std::string> expected = {
      "tmrPlayerMovement", "tmrLowerSpeed", "tmrPLayerLimits", "l", "GoalRed", "GoalBlue", "BlueS", "RedS",
      "Down", "Up", "tmrBallMove", "r",
      "Net(0)", "BluePlayer", "RedPlayer", "Ball",
      "Net(28)", "Net(27)", "Net(26)", "Net(25)", "Net(24)", "Net(23)", "Net(22)", "Net(21)", "Net(19)",
      "Net(18)", "Net(17)", "Net(16)", "Net(14)", "Line1", "Net(9)", "Net(15)", "Net(13)", "Net(12)",
      "Net(11)", "Net(10)", "Net(8)", "Net(7)", "RedUp", "Net(5)", "Net(4)", "Net(3)", "Net(2)", "Net(1)",
      "BlueDown", "RedDown", "RedFront", "BlueFront", "BlueUp", "BlueBack", "RedBack"};
  // clang-format on
  std::vector<std::string> created;
  for (const auto& ref : kavor_.Elements()) {
    created.push_back(ref.name);
  }
  // The 51 names are 4 timers, 11 boxed elements and 36 lines. Comparing whole vectors also
  // catches a missing, extra or doubled element.
  EXPECT_EQ(created, expected);
}

TEST_F(LayoutTest, TimersInCreationOrder) {
  // TimersOf has to keep the creation order while leaving out everything else: tmrBallMove is
  // eleventh among the elements but fourth here.
  const std::vector<const Timer*> expected = {&kavor_.tmrPlayerMovement, &kavor_.tmrLowerSpeed,
                                              &kavor_.tmrPLayerLimits, &kavor_.tmrBallMove};
  EXPECT_EQ(platform::TimersOf(kavor_), expected);
}

}  // namespace
