// The dashed current strips.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// At 16 pixels for a dash and its gap this makes 1552, the full height of the vertical picture but
// just over half the 3000 columns of the horizontal one.
constexpr int kDashes = 97;

// Dashes 0-7, 16-23, ..., 1536-1543: each dash and the gap after it.
BoxFacts HorizontalFacts() {
  // The last dash begins at 16 * 96 = 1536 and ends at 1543, so the white starts at 1544. It
  // overlaps the last gap, 1544-1551, harmlessly.
  BoxFacts facts{"HorizontalStripes",
                 PictureId::HorizontalStripes,
                 {
                     {"column 0 red above the corner", Column(0, 0, 13), kRed},
                     {"bottom left pixel white", Pixel(0, 14), kWhite},
                     {"white after the last dash", {1544, 0, 2999, 14}, kWhite},
                 }};
  for (int dash = 0; dash < kDashes; ++dash) {
    const int left = 16 * dash;
    // Names count from 1, while the offsets count from 0.
    const std::string number = std::to_string(dash + 1);
    // Column 0's bottom pixel is the one exception, checked above.
    const int first = dash == 0 ? 1 : left;
    facts.facts.push_back({"dash " + number, {first, 0, left + 7, 14}, kRed});
    facts.facts.push_back(
        {"gap after dash " + number, {left + 8, 0, left + 15, 14}, kWhite});
  }
  return facts;
}

// Dash 97 fills rows 1536-1543 and its gap rows 1544-1551, the last of the picture, so nothing is
// left over. The bottom-left pixel lies in that gap and needs no exception here.
BoxFacts VerticalFacts() {
  BoxFacts facts{"VerticalStripes", PictureId::VerticalStripes, {}};
  for (int dash = 0; dash < kDashes; ++dash) {
    const int top = 16 * dash;
    const std::string number = std::to_string(dash + 1);
    facts.facts.push_back({"dash " + number, {0, top, 14, top + 7}, kRed});
    facts.facts.push_back(
        {"gap after dash " + number, {0, top + 8, 14, top + 15}, kWhite});
  }
  return facts;
}

INSTANTIATE_TEST_SUITE_P(Stripes, BoxFactsTest,
                         ::testing::Values(HorizontalFacts(), VerticalFacts()),
                         FactsName<BoxFacts>);

}  // namespace
}  // namespace tamsel::assets::testing
