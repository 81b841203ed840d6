// The circled charge signs and the plain polarity signs.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// Holds what both charge signs share, so it may say nothing about the pixels where they differ.
// The pictures are 39 x 39, with coordinates 0 to 38. In the top row the runs 0-13, 14-23 and
// 24-38 make 14 + 10 + 15 = 39 pixels, the whole width. The ring's width is pinned from both
// sides: columns 0-3 black and column 4 white make it 4 wide on the left. The strips above and
// below the bar end at column 17, because the plus has its upright bar in columns 18-21.
std::vector<BoxFact> RingAndBarFacts() {
  return {
      {"ring top row 14-23", Row(0, 14, 23), kBlack},
      {"ring top row white left", Row(0, 0, 13), kWhite},
      {"ring top row white right", Row(0, 24, 38), kWhite},
      {"ring bottom row 14-23", Row(38, 14, 23), kBlack},
      {"ring bottom row white left", Row(38, 0, 13), kWhite},
      {"ring bottom row white right", Row(38, 24, 38), kWhite},
      {"ring left side", {0, 15, 3, 23}, kBlack},
      {"ring right side", {35, 15, 38, 23}, kBlack},
      {"inside the left side", {4, 15, 4, 23}, kWhite},
      {"inside the right side", {34, 15, 34, 23}, kWhite},
      {"corner top left", {0, 0, 3, 3}, kWhite},
      {"corner top right", {35, 0, 38, 3}, kWhite},
      {"corner bottom left", {0, 35, 3, 38}, kWhite},
      {"corner bottom right", {35, 35, 38, 38}, kWhite},
      {"ring top middle 4 wide", Column(19, 0, 3), kBlack},
      {"inside the top middle", Column(19, 4, 7), kWhite},
      {"ring bottom middle 4 wide", Column(19, 35, 38), kBlack},
      {"minus bar", {8, 18, 30, 21}, kBlack},
      {"white left of the bar", {5, 18, 7, 21}, kWhite},
      {"white right of the bar", {31, 18, 33, 21}, kWhite},
      {"white above the bar", Row(17, 8, 17), kWhite},
      {"white below the bar", Row(22, 8, 17), kWhite},
  };
}

// The upright bar is looked for in the plus and ruled out in the minus. For the minus the check is
// split into rows 8-17 and 22-30, since rows 18-21 are black there with the level bar.
std::vector<BoxFacts> ChargeSignFacts() {
  return {
      {"ChargePlus ring and bar", PictureId::ChargePlus, RingAndBarFacts()},
      {"ChargeMinus ring and bar", PictureId::ChargeMinus, RingAndBarFacts()},
      {"ChargePlus upright bar",
       PictureId::ChargePlus,
       {
           {"upright bar", {18, 8, 21, 30}, kBlack},
           {"white above the upright bar", {18, 5, 21, 7}, kWhite},
           {"white below the upright bar", {18, 31, 21, 33}, kWhite},
           {"white left of the upright bar", Column(17, 8, 17), kWhite},
           {"white right of the upright bar", Column(22, 8, 17), kWhite},
       }},
      {"ChargeMinus no upright bar",
       PictureId::ChargeMinus,
       {
           {"no upright bar above", {18, 8, 21, 17}, kWhite},
           {"no upright bar below", {18, 22, 21, 30}, kWhite},
       }},
  };
}

INSTANTIATE_TEST_SUITE_P(ChargeSigns, BoxFactsTest,
                         ::testing::ValuesIn(ChargeSignFacts()),
                         FactsName<BoxFacts>);

// The boxes of each sign cover its whole picture. For the minus, 17 rows above, 6 with the bar and
// 16 below make 39, and the bar's rows split into columns 0-5, 6-32 and 33-38. In the plus the two
// bars overlap in the square from 17 to 22, which does no harm as both are black. When a bar is
// moved, its white neighbours must move with it.
const std::vector<BoxFacts> kPolarityFacts{
    {"PolarityMinus",
     PictureId::PolarityMinus,
     {
         {"bar", {6, 17, 32, 22}, kBlack},
         {"white above", {0, 0, 38, 16}, kWhite},
         {"white below", {0, 23, 38, 38}, kWhite},
         {"white left", {0, 17, 5, 22}, kWhite},
         {"white right", {33, 17, 38, 22}, kWhite},
     }},
    {"PolarityPlus",
     PictureId::PolarityPlus,
     {
         {"bar", {6, 17, 32, 22}, kBlack},
         {"upright bar", {17, 6, 22, 32}, kBlack},
         {"white above", {0, 0, 38, 5}, kWhite},
         {"white below", {0, 33, 38, 38}, kWhite},
         {"white top left", {0, 6, 16, 16}, kWhite},
         {"white top right", {23, 6, 38, 16}, kWhite},
         {"white bottom left", {0, 23, 16, 32}, kWhite},
         {"white bottom right", {23, 23, 38, 32}, kWhite},
         {"white left", {0, 17, 5, 22}, kWhite},
         {"white right", {33, 17, 38, 22}, kWhite},
     }},
};

INSTANTIATE_TEST_SUITE_P(PolaritySigns, BoxFactsTest,
                         ::testing::ValuesIn(kPolarityFacts),
                         FactsName<BoxFacts>);

// The ring is round: it is 4 pixels wide wherever it crosses the middle row
// or column, and nothing black lies outside it but the bars.
TEST(ChargeSignRing, IsBlackOnlyOnTheRingAndTheBars) {
  // The minus is used because the plus has an upright bar that the test for strays would reject:
  // (19, 8) is 11 from the centre, nearer than the ring.
  const QImage& minus = Picture(PictureId::ChargeMinus);
  int black = 0;
  for (int y = 0; y < 39; ++y) {
    for (int x = 0; x < 39; ++x) {
      const QColor colour = ColourAt(minus, x, y);
      // Any third colour, greys included, ends the test at once.
      ASSERT_TRUE(colour == kBlack || colour == kWhite)
          << "(" << x << ", " << y << ")";
      if (colour == kBlack) {
        ++black;
        // The same box as "minus bar" in RingAndBarFacts; the two must change together.
        const bool on_bar = x >= 8 && x <= 30 && y >= 18 && y <= 21;
        const double dx = x - 19.0;
        const double dy = y - 19.0;
        // Squares are compared, which saves the root. From the centre (19, 19), the ring's pixel
        // (0, 15) gives 361 + 16 = 377, between 196 and 420.25, while the corner pixel (3, 3)
        // gives 512 and is rejected. The band is wider than the ring itself, whose 4 pixels are
        // checked by the tables above.
        const double distance_squared = dx * dx + dy * dy;
        EXPECT_TRUE(on_bar || (distance_squared >= 14.0 * 14.0 &&
                               distance_squared <= 20.5 * 20.5))
            << "stray black at (" << x << ", " << y << ")";
      }
    }
  }
  // Without this an all-white picture would pass, as the loop judges black pixels only.
  EXPECT_GT(black, 0);
}

}  // namespace
}  // namespace tamsel::assets::testing
