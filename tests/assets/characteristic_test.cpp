// The current-voltage characteristic: axes, ticks, curve and texts. The
// operating-point marker is placed by these positions.
#include <cmath>
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

constexpr PictureId kChart = PictureId::Characteristic;

BoxFacts AxisFacts() {
  return {"Characteristic axes",
          kChart,
          {
              {"voltage axis", {5, 111, 240, 113}, kBlack},
              {"voltage axis middle row", Row(112, 4, 241), kBlack},
              {"voltage axis left corners", Pixel(4, 111), kWhite},
              {"voltage axis left corner below", Pixel(4, 113), kWhite},
              {"voltage axis right corners", Pixel(241, 111), kWhite},
              {"voltage axis right corner below", Pixel(241, 113), kWhite},
              {"left of the voltage axis", Pixel(3, 112), kWhite},
              {"right of the voltage axis", Pixel(242, 112), kWhite},
              {"current axis", {142, 13, 144, 212}, kBlack},
              {"current axis top pixel", Pixel(143, 12), kBlack},
              {"current axis bottom pixel", Pixel(143, 213), kBlack},
              {"current axis top corners", Pixel(142, 12), kWhite},
              {"current axis top corner right", Pixel(144, 12), kWhite},
              {"current axis bottom corners", Pixel(142, 213), kWhite},
              {"current axis bottom corner right", Pixel(144, 213), kWhite},
              {"above the current axis", Pixel(143, 11), kWhite},
              {"below the current axis", Pixel(143, 214), kWhite},
              {"no arrowhead at the top", {139, 9, 141, 20}, kWhite},
              {"no arrowhead at the right", {233, 108, 250, 110}, kWhite},
          }};
}

BoxFacts TickFacts() {
  BoxFacts ticks{"Characteristic ticks", kChart, {}};
  std::vector<BoxFact>& facts = ticks.facts;
  // Current ticks left of the axis: 5 to 25 mA above, -100 and -200 nA below.
  for (int row : {96, 80, 64, 48, 32, 132, 152}) {
    const std::string at = " at row " + std::to_string(row);
    facts.push_back({"current tick" + at, Row(row, 140, 141), kBlack});
    facts.push_back({"left of current tick" + at, Pixel(139, row), kWhite});
    facts.push_back(
        {"above current tick" + at, Row(row - 1, 140, 141), kWhite});
    facts.push_back(
        {"below current tick" + at, Row(row + 1, 140, 141), kWhite});
  }
  for (int column : {167, 192}) {
    const std::string at = " at column " + std::to_string(column);
    facts.push_back(
        {"forward voltage tick" + at, Column(column, 114, 115), kBlack});
    facts.push_back(
        {"below forward voltage tick" + at, Pixel(column, 116), kWhite});
    facts.push_back({"left of forward voltage tick" + at,
                     Column(column - 1, 114, 115), kWhite});
    facts.push_back({"right of forward voltage tick" + at,
                     Column(column + 1, 114, 115), kWhite});
  }
  const std::vector<BoxFact> reverse_ticks{
      {"-1 V tick", Column(112, 108, 110), kBlack},
      {"above the -1 V tick", Pixel(112, 107), kWhite},
      {"-2 V tick", Column(82, 109, 110), kBlack},
      {"above the -2 V tick", Pixel(82, 108), kWhite},
      {"-3 V tick", Column(52, 109, 110), kBlack},
      {"above the -3 V tick", Pixel(52, 108), kWhite},
      {"beside the -1 V tick", Column(111, 108, 110), kWhite},
      {"beside the -2 V tick", Column(83, 109, 110), kWhite},
      {"beside the -3 V tick", Column(51, 109, 110), kWhite},
  };
  facts.insert(facts.end(), reverse_ticks.begin(), reverse_ticks.end());
  return ticks;
}

const BoxFacts kCurveFacts{
    "Characteristic curve",
    kChart,
    {
        {"forward branch on the axis", Row(110, 145, 175), kBlack},
        {"nothing above the forward branch", Row(109, 145, 175), kWhite},
        {"bend at 176 108", Pixel(176, 108), kBlack},
        {"bend at 178 106", Pixel(178, 106), kBlack},
        {"bend at 179 104", Pixel(179, 104), kBlack},
        {"forward end", Row(18, 203, 204), kBlack},
        {"nothing above the forward end", Row(17, 195, 212), kWhite},
        {"nothing right of the forward end", {205, 14, 212, 19}, kWhite},
        {"reverse branch at 140 114", Pixel(140, 114), kBlack},
        {"reverse branch at 138 116", Pixel(138, 116), kBlack},
        {"reverse branch at 136 118", Pixel(136, 118), kBlack},
        {"reverse branch at 133 119", Pixel(133, 119), kBlack},
        {"reverse level", {15, 120, 132, 121}, kBlack},
        {"left of the reverse level", {5, 118, 14, 123}, kWhite},
        {"above the reverse level", Row(119, 15, 130), kWhite},
        {"below the reverse level", Row(122, 15, 132), kWhite},
    }};

INSTANTIATE_TEST_SUITE_P(Characteristic, BoxFactsTest,
                         ::testing::Values(AxisFacts(), TickFacts(),
                                           kCurveFacts),
                         FactsName<BoxFacts>);

// Past the bend the forward branch is straight, about 3.5 rows per column,
// from pixel (179, 104) to its end at row 18 in columns 203-204: the middle of
// the line runs from (179.5, 104.5) to (203.5, 18.5).
TEST(CharacteristicCurve, ForwardBranchRisesStraight) {
  const QImage& image = Picture(kChart);
  const double slope = (104.5 - 18.5) / (203.5 - 179.5);
  for (int x = 181; x <= 202; ++x) {
    SCOPED_TRACE("column " + std::to_string(x));
    int top = -1;
    int bottom = -1;
    for (int y = 14; y <= 109; ++y) {
      if (ColourAt(image, x, y) == kBlack) {
        top = top < 0 ? y : top;
        bottom = y;
      }
    }
    ASSERT_GE(top, 0);
    const double middle = (top + bottom) / 2.0;
    const double line = 104.5 - slope * (x - 179.5);
    EXPECT_NEAR(middle, line, 2.0);
    // A 2-pixel pen over about 3.5 rows per column.
    EXPECT_GE(bottom - top + 1, 4);
    EXPECT_LE(bottom - top + 1, 9);
  }
}

const TextFacts kTextFacts{
    "Characteristic texts",
    kChart,
    {
        {"10 mA", {128, 76, 138, 83}, {125, 73, 139, 86}},
        {"20 mA", {127, 44, 138, 51}, {124, 41, 139, 54}},
        {"-100 nA", {117, 129, 137, 136}, {114, 126, 139, 139}},
        {"-200 nA", {117, 149, 137, 156}, {114, 146, 139, 159}},
        {"0 V", {147, 117, 151, 124}, {146, 116, 155, 127}},
        {"0.2 V", {160, 117, 173, 124}, {157, 116, 176, 127}},
        {"0.4 V", {185, 117, 199, 124}, {182, 116, 202, 127}},
        {"-1 V", {106, 99, 113, 107}, {103, 96, 116, 107}},
        {"-2 V", {76, 99, 84, 107}, {73, 96, 87, 108}},
        {"-3 V", {46, 99, 54, 107}, {43, 96, 57, 108}},
        {"current title mA", {149, 10, 179, 21}, {146, 6, 185, 24}},
        {"current title nA", {150, 196, 175, 207}, {147, 193, 180, 210}},
        {"voltage title", {214, 123, 238, 134}, {211, 120, 242, 137}},
    }};

INSTANTIATE_TEST_SUITE_P(Characteristic, TextFactsTest,
                         ::testing::Values(kTextFacts), FactsName<TextFacts>);

// Picture rows 209-217 are cut off by the control; the lower title must not
// reach them.
TEST(CharacteristicTexts, LowerTitleStaysAboveTheCutOffRows) {
  const QImage& image = Picture(kChart);
  const QRect ink = InkBounds(image, {146, 193, 250, 217});
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_LE(ink.bottom(), 208);
}

}  // namespace
}  // namespace tamsel::assets::testing
