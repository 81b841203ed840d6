// The circled charge signs and the plain polarity signs.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

std::vector<BoxFact> RingFacts(PictureId sign) {
  return {
      {"ring top row 14-23", sign, Row(0, 14, 23), kBlack},
      {"ring top row white left", sign, Row(0, 0, 13), kWhite},
      {"ring top row white right", sign, Row(0, 24, 38), kWhite},
      {"ring bottom row 14-23", sign, Row(38, 14, 23), kBlack},
      {"ring bottom row white left", sign, Row(38, 0, 13), kWhite},
      {"ring bottom row white right", sign, Row(38, 24, 38), kWhite},
      {"ring left side", sign, {0, 15, 3, 23}, kBlack},
      {"ring right side", sign, {35, 15, 38, 23}, kBlack},
      {"inside the left side", sign, {4, 15, 4, 23}, kWhite},
      {"inside the right side", sign, {34, 15, 34, 23}, kWhite},
      {"corner top left", sign, {0, 0, 3, 3}, kWhite},
      {"corner top right", sign, {35, 0, 38, 3}, kWhite},
      {"corner bottom left", sign, {0, 35, 3, 38}, kWhite},
      {"corner bottom right", sign, {35, 35, 38, 38}, kWhite},
      {"ring top middle 4 wide", sign, Column(19, 0, 3), kBlack},
      {"inside the top middle", sign, Column(19, 4, 7), kWhite},
      {"ring bottom middle 4 wide", sign, Column(19, 35, 38), kBlack},
      {"minus bar", sign, {8, 18, 30, 21}, kBlack},
      {"white left of the bar", sign, {5, 18, 7, 21}, kWhite},
      {"white right of the bar", sign, {31, 18, 33, 21}, kWhite},
      {"white above the bar", sign, Row(17, 8, 17), kWhite},
      {"white below the bar", sign, Row(22, 8, 17), kWhite},
  };
}

std::vector<BoxFact> ChargeSignFacts() {
  std::vector<BoxFact> facts;
  for (PictureId sign : {PictureId::ChargePlus, PictureId::ChargeMinus}) {
    for (BoxFact fact : RingFacts(sign)) {
      fact.name = std::string(PictureName(sign)) + " " + fact.name;
      facts.push_back(fact);
    }
  }
  const std::vector<BoxFact> upright{
      {"ChargePlus upright bar", PictureId::ChargePlus, {18, 8, 21, 30},
       kBlack},
      {"ChargePlus white above the upright bar", PictureId::ChargePlus,
       {18, 5, 21, 7}, kWhite},
      {"ChargePlus white below the upright bar", PictureId::ChargePlus,
       {18, 31, 21, 33}, kWhite},
      {"ChargePlus white left of the upright bar", PictureId::ChargePlus,
       Column(17, 8, 17), kWhite},
      {"ChargePlus white right of the upright bar", PictureId::ChargePlus,
       Column(22, 8, 17), kWhite},
      {"ChargeMinus no upright bar", PictureId::ChargeMinus, {18, 8, 21, 17},
       kWhite},
      {"ChargeMinus no upright bar below", PictureId::ChargeMinus,
       {18, 22, 21, 30}, kWhite},
  };
  facts.insert(facts.end(), upright.begin(), upright.end());
  return facts;
}

INSTANTIATE_TEST_SUITE_P(ChargeSigns, BoxFactTest,
                         ::testing::ValuesIn(ChargeSignFacts()),
                         FactName<BoxFact>);

const std::vector<BoxFact> kPolarityFacts{
    {"PolarityMinus bar", PictureId::PolarityMinus, {6, 17, 32, 22}, kBlack},
    {"PolarityMinus white above", PictureId::PolarityMinus, {0, 0, 38, 16},
     kWhite},
    {"PolarityMinus white below", PictureId::PolarityMinus, {0, 23, 38, 38},
     kWhite},
    {"PolarityMinus white left", PictureId::PolarityMinus, {0, 17, 5, 22},
     kWhite},
    {"PolarityMinus white right", PictureId::PolarityMinus, {33, 17, 38, 22},
     kWhite},
    {"PolarityPlus bar", PictureId::PolarityPlus, {6, 17, 32, 22}, kBlack},
    {"PolarityPlus upright bar", PictureId::PolarityPlus, {17, 6, 22, 32},
     kBlack},
    {"PolarityPlus white above", PictureId::PolarityPlus, {0, 0, 38, 5},
     kWhite},
    {"PolarityPlus white below", PictureId::PolarityPlus, {0, 33, 38, 38},
     kWhite},
    {"PolarityPlus white top left", PictureId::PolarityPlus, {0, 6, 16, 16},
     kWhite},
    {"PolarityPlus white top right", PictureId::PolarityPlus, {23, 6, 38, 16},
     kWhite},
    {"PolarityPlus white bottom left", PictureId::PolarityPlus,
     {0, 23, 16, 32}, kWhite},
    {"PolarityPlus white bottom right", PictureId::PolarityPlus,
     {23, 23, 38, 32}, kWhite},
    {"PolarityPlus white left", PictureId::PolarityPlus, {0, 17, 5, 22},
     kWhite},
    {"PolarityPlus white right", PictureId::PolarityPlus, {33, 17, 38, 22},
     kWhite},
};

INSTANTIATE_TEST_SUITE_P(PolaritySigns, BoxFactTest,
                         ::testing::ValuesIn(kPolarityFacts),
                         FactName<BoxFact>);

// The ring is round: it is 4 pixels wide wherever it crosses the middle row
// or column, and nothing black lies outside it but the bars.
TEST(ChargeSignRing, IsBlackOnlyOnTheRingAndTheBars) {
  const QImage& minus = Picture(PictureId::ChargeMinus);
  int black = 0;
  for (int y = 0; y < 39; ++y) {
    for (int x = 0; x < 39; ++x) {
      const QColor colour = ColourAt(minus, x, y);
      ASSERT_TRUE(colour == kBlack || colour == kWhite)
          << "(" << x << ", " << y << ")";
      if (colour == kBlack) {
        ++black;
        const bool on_bar = x >= 8 && x <= 30 && y >= 18 && y <= 21;
        const double dx = x - 19.0;
        const double dy = y - 19.0;
        const double distance_squared = dx * dx + dy * dy;
        EXPECT_TRUE(on_bar || (distance_squared >= 14.0 * 14.0 &&
                               distance_squared <= 20.5 * 20.5))
            << "stray black at (" << x << ", " << y << ")";
      }
    }
  }
  EXPECT_GT(black, 0);
}

}  // namespace
}  // namespace tamsel::assets::testing
