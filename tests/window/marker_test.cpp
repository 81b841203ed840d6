/*
 * Checks the red marker in PaintBox2 pixel by pixel. Each case forms the contact, walks the scroll
 * bar to a position and compares a rendered picture with the pixels of the two lines. Two further
 * tests cover the marker before any contact and the removal of the old marker after a move.
 */
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// The red marker for each position, from the operating-point table: the
// voltage line runs from (x, 104) up to but not including its end, the
// current line from (141, y) up to but not including (x, y).
struct MarkerCase {
  const char* name;
  // In tenths of a volt: -20 is -2.0 V. In the table x is 141 + 12 * position from zero up and 140
  // + 3 * position below it, so 4 gives 189 and -20 gives 80.
  int position;
  int x, y;        // the operating point
  int voltageEnd;  // y where the voltage line stops, not drawn
  // GoogleTest finds this by argument lookup and prints the case's name instead of its raw bytes.
  friend void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }
};

class MarkerTest : public WindowTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(MarkerTest, LinesOfTheOperatingPoint) {
  const MarkerCase& c = GetParam();
  FormContact();
  WalkTo(c.position);
  const QImage shot = Render();
  // Rows grow downwards, so reverse cases step down and the others up. For -20 the red rows are
  // 104 to 118, and 119 must be free.
  const int step = c.voltageEnd > 104 ? 1 : -1;
  for (int y = 104; y != c.voltageEnd; y += step) EXPECT_EQ(InPaintBox2(shot, c.x, y), kRed) << "row " << y;
  EXPECT_NE(InPaintBox2(shot, c.x, c.voltageEnd), kRed) << "the end point is left out";
  // Row 104 suits this check of the thickness because no case has its current line there.
  EXPECT_NE(InPaintBox2(shot, c.x - 1, 104), kRed);
  EXPECT_NE(InPaintBox2(shot, c.x + 1, 104), kRed);

  // At zero the current line has no length, so there is nothing to check.
  if (c.x != 141) {
    const int across = c.x > 141 ? 1 : -1;
    for (int x = 141; x != c.x; x += across) EXPECT_EQ(InPaintBox2(shot, x, c.y), kRed) << "column " << x;
    EXPECT_NE(InPaintBox2(shot, c.x + across, c.y), kRed) << "nothing beyond the point";
    const int middle = (141 + c.x) / 2;
    EXPECT_NE(InPaintBox2(shot, middle, c.y - 1), kRed) << "one pixel thick";
    EXPECT_NE(InPaintBox2(shot, middle, c.y + 1), kRed) << "one pixel thick";
  }
}

INSTANTIATE_TEST_SUITE_P(Positions, MarkerTest,
                         ::testing::Values(MarkerCase{"reverse_2_0_V", -20, 80, 115, 119},
                                           MarkerCase{"reverse_1_0_V", -10, 110, 115, 119},
                                           MarkerCase{"reverse_0_3_V", -3, 131, 113, 117},
                                           MarkerCase{"reverse_0_1_V", -1, 137, 106, 110},
                                           MarkerCase{"zero", 0, 141, 102, 98},
                                           MarkerCase{"forward_0_1_V", 1, 153, 102, 98},
                                           MarkerCase{"forward_0_3_V", 3, 177, 97, 93},
                                           MarkerCase{"forward_0_4_V", 4, 189, 59, 55}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, MarkerAtStartIsTheShortStrokeAtTheOrigin) {
  const QImage shot = Render();
  for (int y = 99; y <= 104; ++y) EXPECT_EQ(InPaintBox2(shot, 141, y), kRed) << y;
  EXPECT_NE(InPaintBox2(shot, 141, 98), kRed);
  EXPECT_NE(InPaintBox2(shot, 142, 102), kRed);
}

TEST_F(WindowTest, RepaintingTheMarkerRemovesTheOldOne) {
  FormContact();
  WalkTo(-20);
  WalkTo(4);
  const QImage shot = Screen();
  // The first two points lay on the voltage and current lines of -20; the third lies on the
  // voltage line of 4, which covers rows 104 up to 56.
  EXPECT_NE(InPaintBox2(shot, 80, 110), kRed);
  EXPECT_NE(InPaintBox2(shot, 100, 115), kRed);
  EXPECT_EQ(InPaintBox2(shot, 189, 80), kRed);
  EXPECT_EQ(shot, Render());
}

}  // namespace
}  // namespace tamsel::window::testing
