// The concentration charts' frames, scales, dotted lines and texts. The
// curves are checked in chart_curve_test.cpp.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// Pins down everything around the curves of the seven charts at fixed pixel positions: edges,
// ticks, flat levels, dots and texts. Builder functions return lists of named boxes with the
// colour or text extent expected there, and the INSTANTIATE lines feed them to the suites
// BoxFactsTest and TextFactsTest. The plain tests scan pixels instead, for what a list of boxes
// shows poorly, such as a stray colour. The six contact charts share one frame ending at column
// 285, while ChartApart has a gap at columns 106-109 and ends at 289, so the code switches limits
// and offsets on that chart.
const std::vector<PictureId> kContactCharts{
    PictureId::ChartZero,         PictureId::ChartForward1,
    PictureId::ChartForward2,     PictureId::ChartForward34,
    PictureId::ChartReverse1to10, PictureId::ChartReverse11to20,
};

// Puts ChartApart in front of the six contact charts. A chart added to kContactCharts is thereby
// also taken up by the pixel scans and the text facts, so it must share the frame, ticks and texts
// of the other six.
std::vector<PictureId> AllCharts() {
  std::vector<PictureId> charts{PictureId::ChartApart};
  charts.insert(charts.end(), kContactCharts.begin(), kContactCharts.end());
  return charts;
}

// Tick marks below the x axis, and white between them on the same rows.
std::vector<BoxFact> XTickFacts(const std::vector<int>& long_ticks,
                                const std::vector<int>& short_ticks,
                                int right) {
  std::vector<BoxFact> facts;
  // Indexed directly by picture column. The last loop reads up to right + 1, the column just past
  // the frame, hence right + 2 entries: 287 for right = 285. A tick column beyond right + 1 would
  // write out of range, since operator[] does not check.
  std::vector<bool> tick(static_cast<std::size_t>(right + 2), false);
  for (int column : long_ticks) {
    tick[column] = true;
    const std::string at = " at " + std::to_string(column);
    facts.push_back({"long tick" + at, Column(column, 191, 193), kBlack});
    // The white pixel in row 194 fixes the tick's length: one drawn a row too long fails here.
    facts.push_back({"below long tick" + at, Pixel(column, 194), kWhite});
  }
  for (int column : short_ticks) {
    tick[column] = true;
    const std::string at = " at " + std::to_string(column);
    facts.push_back({"short tick" + at, Pixel(column, 191), kBlack});
    facts.push_back(
        {"below short tick" + at, Column(column, 192, 194), kWhite});
  }
  // Runs from one column left of the frame to one column right of it, so a tick that is too wide
  // is caught at both ends of the axis as well.
  for (int column = 44; column <= right + 1; ++column) {
    if (!tick[column]) {
      facts.push_back({"no tick at " + std::to_string(column),
                       Column(column, 191, 193), kWhite});
    }
  }
  return facts;
}

// Shared by all seven: the left edge, the y ticks and the metal's level.
std::vector<BoxFact> LeftSideFacts() {
  std::vector<BoxFact> facts{{"left edge", Column(45, 23, 190), kBlack}};
  // The last row already dealt with. The gaps checked are rows 24-41, 43-81, 83-121 and 123-161;
  // the fact after the loop takes over at 163, so it must change along with the last tick.
  int previous = 23;
  for (int row : {42, 82, 122, 162}) {
    const std::string at = " at " + std::to_string(row);
    facts.push_back({"y tick" + at, Row(row, 43, 44), kBlack});
    facts.push_back({"no tick above the one" + at,
                     {43, previous + 1, 44, row - 1},
                     kWhite});
    previous = row;
  }
  facts.push_back({"no tick below 162", {43, 163, 44, 194}, kWhite});
  facts.push_back({"metal level", {46, 38, 104, 39}, kRed});
  // Only row 38 is claimed here although the level is two rows thick: in column 105, row 39 is a
  // dot, as (39 - 24) % 3 is 0, and dots lie over the red.
  facts.push_back({"metal level at the junction", Pixel(105, 38), kRed});
  facts.push_back({"above the metal level", Row(37, 46, 105), kWhite});
  // Stops at column 103 because in the contact charts column 104 is red below the level, where the
  // curve drops. ApartFrameFacts checks column 104 separately.
  facts.push_back({"below the metal level", Row(40, 46, 103), kWhite});
  return facts;
}

// One pixel every third row, from row 24 to 189, drawn over the curve.
std::vector<BoxFact> DotFacts(int column) {
  std::vector<BoxFact> facts;
  // Gives 56 dots, the last exactly on row 189, just above the bottom edge.
  for (int row = 24; row <= 189; row += 3) {
    facts.push_back(
        {"dot " + std::to_string(column) + " " + std::to_string(row),
         Pixel(column, row), kBlack});
  }
  return facts;
}

std::vector<BoxFacts> ContactFrameFacts() {
  std::vector<BoxFacts> groups;
  for (PictureId chart : kContactCharts) {
    const std::string name = PictureName(chart);
    // The white area on the right stops at row 195 because the label "2" begins in row 196 and
    // reaches column 287, past the edge.
    std::vector<BoxFact> frame{
        {"top edge", Row(23, 45, 285), kBlack},
        {"bottom edge", Row(190, 45, 285), kBlack},
        {"right edge", Column(285, 23, 190), kBlack},
        {"right of the frame", {286, 0, 302, 195}, kWhite},
        {"above the frame", Row(22, 40, 290), kWhite},
    };
    const std::vector<BoxFact> left = LeftSideFacts();
    frame.insert(frame.end(), left.begin(), left.end());
    groups.push_back({name + " frame", chart, frame});
    groups.push_back(
        {name + " x ticks", chart,
         XTickFacts({45, 105, 165, 225, 285}, {75, 135, 195, 255}, 285)});
    groups.push_back({name + " dotted line", chart, DotFacts(105)});
  }
  return groups;
}

// Three groups for each of the six charts make 18 cases. GoogleTest needs the prefix to differ
// from those of the suite's other instantiations, such as ApartChart below.
INSTANTIATE_TEST_SUITE_P(ContactCharts, BoxFactsTest,
                         ::testing::ValuesIn(ContactFrameFacts()),
                         FactsName<BoxFacts>);

std::vector<BoxFacts> ApartFrameFacts() {
  const PictureId chart = PictureId::ChartApart;
  // Rows 99 and 102 have dots in column 110 (75 and 78 are multiples of 3), so the white strips
  // around the semiconductor level start at column 111. Rows 100 and 101 have none, so the level
  // can be checked as red right at the surface. The check at column 285 ends at row 99, since the
  // level crosses that column just below.
  std::vector<BoxFact> frame{
      {"top edge metal part", Row(23, 45, 105), kBlack},
      {"top edge semiconductor part", Row(23, 110, 289), kBlack},
      {"gap in the top edge", Row(23, 106, 109), kWhite},
      {"bottom edge metal part", Row(190, 45, 105), kBlack},
      {"bottom edge semiconductor part", Row(190, 110, 289), kBlack},
      {"gap in the bottom edge", Row(190, 106, 109), kWhite},
      {"right edge", Column(289, 23, 190), kBlack},
      {"no right edge at 285", Column(285, 24, 99), kWhite},
      {"right of the frame", {290, 0, 302, 195}, kWhite},
      {"semiconductor level", {111, 100, 288, 101}, kRed},
      {"semiconductor level at its surface", Column(110, 100, 101), kRed},
      {"above the semiconductor level", Row(99, 111, 288), kWhite},
      {"below the semiconductor level", Row(102, 111, 288), kWhite},
      {"nothing between the materials", {106, 24, 109, 189}, kWhite},
      {"no drop at the metal's surface", Column(104, 40, 189), kWhite},
  };
  const std::vector<BoxFact> left = LeftSideFacts();
  frame.insert(frame.end(), left.begin(), left.end());
  std::vector<BoxFact> dots = DotFacts(105);
  const std::vector<BoxFact> more_dots = DotFacts(110);
  dots.insert(dots.end(), more_dots.begin(), more_dots.end());
  // Beyond the gap the ticks are those of the contact charts moved right by 4, for example 165 to
  // 169 and 135 to 139. The surface itself has an extra long tick at 110, under the second dotted
  // line.
  return {
      {"ChartApart frame", chart, frame},
      {"ChartApart x ticks", chart,
       XTickFacts({45, 105, 110, 169, 229, 289}, {75, 139, 199, 259}, 289)},
      {"ChartApart dotted lines", chart, dots},
  };
}

INSTANTIATE_TEST_SUITE_P(ApartChart, BoxFactsTest,
                         ::testing::ValuesIn(ApartFrameFacts()),
                         FactsName<BoxFacts>);

// The dotted lines have nothing black between their dots.
TEST(ChartDottedLines, AreBlackOnlyEveryThirdRow) {
  struct Line {
    PictureId chart;
    int column;
  };
  std::vector<Line> lines{{PictureId::ChartApart, 110}};
  for (PictureId chart : AllCharts()) {
    lines.push_back({chart, 105});
  }
  for (const Line& line : lines) {
    SCOPED_TRACE(std::string(PictureName(line.chart)) + " column " +
                 std::to_string(line.column));
    const QImage& image = Picture(line.chart);
    for (int row = 24; row <= 189; ++row) {
      const bool dot = (row - 24) % 3 == 0;
      // Comparing two booleans checks both directions: dot rows must be black and the rows between
      // must not be, though they may be red. Row 105 is a dot, as 81 % 3 is 0; rows 106 and 107
      // are not.
      EXPECT_EQ(ColourAt(image, line.column, row) == kBlack, dot)
          << "row " << row;
    }
  }
}

// Inside the frame there are no grid lines and no greys: only white, the red
// curve and its label, and the dots.
TEST(ChartInterior, HoldsOnlyTheCurveTheLabelAndTheDots) {
  for (PictureId chart : AllCharts()) {
    SCOPED_TRACE(PictureName(chart));
    const QImage& image = Picture(chart);
    const int right = chart == PictureId::ChartApart ? 288 : 284;
    // Counted so that a chart with no curve at all cannot pass merely by having no wrong colours.
    int red = 0;
    for (int y = 24; y <= 189; ++y) {
      for (int x = 46; x <= right; ++x) {
        const QColor colour = ColourAt(image, x, y);
        // Black is accepted in any row of a dotted column; the spacing of the dots is left to the
        // test above.
        const bool dotted_column =
            x == 105 || (chart == PictureId::ChartApart && x == 110);
        if (colour == kRed) {
          ++red;
        } else if (colour != kWhite) {
          EXPECT_TRUE(colour == kBlack && dotted_column)
              << "(" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_GT(red, 0);
  }
}

// Outside the frame nothing is red.
TEST(ChartOutside, HasNoRed) {
  for (PictureId chart : AllCharts()) {
    SCOPED_TRACE(PictureName(chart));
    const QImage& image = Picture(chart);
    const int right = chart == PictureId::ChartApart ? 289 : 285;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        // The comparisons are strict, so the frame's own lines count as outside and must not be
        // red either.
        const bool inside = x > 45 && x < right && y > 23 && y < 190;
        if (!inside) {
          EXPECT_NE(ColourAt(image, x, y), kRed)
              << "(" << x << ", " << y << ")";
        }
      }
    }
  }
}

// The texts shared by all seven charts, and those whose place depends on the
// frame. Each region holds its text and nothing else.
std::vector<TextFacts> ChartTextFacts() {
  std::vector<TextFacts> groups;
  for (PictureId chart : AllCharts()) {
    // This reference, which the lambdas below also use, points into the vector and holds only
    // until the next emplace_back, which may move the elements. Each pass therefore finishes its
    // group before the next one is added.
    TextFacts& facts = groups.emplace_back(
        TextFacts{std::string(PictureName(chart)) + " texts", chart, {}});
    const auto add = [&facts](const std::string& name, Box box, Box region) {
      facts.texts.push_back({name, box, region});
    };
    const auto add_near = [&](const std::string& name, Box box) {
      // A margin of 2 takes the labels from row 196 up to row 194, just clear of the long ticks,
      // which end at row 193.
      add(name, box, Grow(box, 2));
    };
    add("title", {99, 6, 223, 15}, Grow({99, 6, 223, 15}, 3));
    const bool apart = chart == PictureId::ChartApart;
    // Texts tied to the right part move by 4 in ChartApart. The labels "0,5" and "1,5" move by
    // only 2 and 3, so their boxes are written out for both cases.
    const int shift = apart ? 4 : 0;
    add_near("label 0", {43, 196, 47, 203});
    add_near("label 0,5",
             apart ? Box{100, 196, 113, 203} : Box{98, 196, 111, 203});
    add_near("label 1", {163 + shift, 196, 166 + shift, 203});
    add_near("label 1,5",
             apart ? Box{222, 196, 235, 203} : Box{219, 196, 232, 203});
    add_near("label 2", {283 + shift, 196, 287 + shift, 203});
    add_near("x title", {241, 199, 271, 210});
    // The two tops are listed separately because their distance varies: 3 rows for the upper two
    // labels, 4 for the lower two. The exponent's region ends at column 42, next to the y ticks in
    // columns 43-44.
    const struct {
      const char* exponent;
      int base_top;
      int exponent_top;
    } decades[] = {
        {"28", 40, 37}, {"24", 80, 77}, {"20", 121, 117}, {"16", 161, 157}};
    for (const auto& decade : decades) {
      const std::string name = std::string("10^") + decade.exponent;
      // The exponent's columns start right after those of the "10".
      add(name + " base", {21, decade.base_top, 32, decade.base_top + 7},
          {18, decade.base_top - 2, 32, decade.base_top + 10});
      add(name + " exponent",
          {33, decade.exponent_top, 42, decade.exponent_top + 6},
          {33, decade.exponent_top - 2, 42, decade.exponent_top + 6});
    }
    add("y title", {3, 82, 17, 114}, {0, 79, 19, 117});
    // Above the "N/m", which starts lower down.
    add("y title exponent", {3, 82, 9, 88}, {0, 79, 19, 88});
    // The lowered "e" starts at row 91, so rows 85-90 hold the N alone, and
    // rows 93-96 below the N hold the e alone.
    add("curve label", {187 + shift, 85, 199 + shift, 96},
        Grow({187 + shift, 85, 199 + shift, 96}, 3));
    add("curve label N", {187 + shift, 85, 195 + shift, 90},
        {184 + shift, 82, 198 + shift, 90});
    add("curve label e", {195 + shift, 93, 199 + shift, 96},
        {192 + shift, 93, 202 + shift, 98});
  }
  return groups;
}

INSTANTIATE_TEST_SUITE_P(Charts, TextFactsTest,
                         ::testing::ValuesIn(ChartTextFacts()),
                         FactsName<TextFacts>);

// The curve label is red and never smoothed; the black texts may be.
TEST(ChartCurveLabel, IsPureRed) {
  for (PictureId chart : AllCharts()) {
    SCOPED_TRACE(PictureName(chart));
    const int shift = chart == PictureId::ChartApart ? 4 : 0;
    const QImage& image = Picture(chart);
    // The label's box grown by 3. Row 99 is the last one above the red bulk level.
    for (int y = 82; y <= 99; ++y) {
      for (int x = 184 + shift; x <= 202 + shift; ++x) {
        const QColor colour = ColourAt(image, x, y);
        EXPECT_TRUE(colour == kRed || colour == kWhite)
            << "(" << x << ", " << y << ")";
      }
    }
  }
}

}  // namespace
}  // namespace tamsel::assets::testing
