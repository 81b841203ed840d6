// The electron, row by row, and the donor ion.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// A run of pixels in one row, both ends included: {3, 8} is six pixels.
struct Span {
  int left;
  int right;
};

// An empty list means that the row has no pixel of that colour; a colour may also have several
// runs.
struct ElectronRow {
  int row;
  std::vector<Span> white;
  std::vector<Span> black;
  std::vector<Span> orange;
};

// The electron's rows as the picture is described: every pixel of the 12 x 12
// is in exactly one run.
const std::vector<ElectronRow> kElectronRows{
    {0, {{0, 2}, {9, 11}}, {{3, 8}}, {}},
    {1, {{0, 1}, {10, 11}}, {{2, 9}}, {}},
    {2, {{0, 0}, {11, 11}}, {{1, 3}, {9, 10}}, {{4, 8}}},
    {3, {{0, 0}, {11, 11}}, {{1, 2}, {9, 10}}, {{3, 8}}},
    {4, {}, {{0, 1}, {10, 11}}, {{2, 9}}},
    {5, {}, {{0, 1}, {3, 8}, {10, 11}}, {{2, 2}, {9, 9}}},
    {6, {}, {{0, 1}, {3, 8}, {10, 11}}, {{2, 2}, {9, 9}}},
    {7, {}, {{0, 1}, {10, 11}}, {{2, 9}}},
    {8, {{0, 0}, {11, 11}}, {{1, 2}, {10, 10}}, {{3, 9}}},
    {9, {{0, 0}, {11, 11}}, {{1, 3}, {8, 10}}, {{4, 7}}},
    {10, {{0, 1}, {10, 11}}, {{2, 9}}, {}},
    {11, {{0, 2}, {9, 11}}, {{3, 8}}, {}},
};

// Turns each run into a box one row high, so a failure names the run. Row 5, with three black runs
// and two orange, gives five facts, among them "row 5 black 3-8".
BoxFacts ElectronFacts() {
  BoxFacts facts{"Electron rows", PictureId::Electron, {}};
  // Appends to the facts captured by reference, so it may be used only while they are alive, as in
  // the loop below.
  const auto add = [&facts](int row, const std::vector<Span>& runs,
                            const char* colour_name, const QColor& colour) {
    for (const Span& run : runs) {
      facts.facts.push_back({"row " + std::to_string(row) + " " + colour_name +
                                 " " + std::to_string(run.left) + "-" +
                                 std::to_string(run.right),
                             Row(row, run.left, run.right), colour});
    }
  };
  for (const ElectronRow& row : kElectronRows) {
    add(row.row, row.white, "white", kWhite);
    add(row.row, row.black, "black", kBlack);
    add(row.row, row.orange, "orange", kOrange);
  }
  return facts;
}

// The table above must itself cover each pixel once, or a missing run would
// leave pixels unchecked.
TEST(ElectronTable, CoversEveryPixelOnce) {
  // Counts how often each column is named by the runs of all three colours: 0 shows a gap, 2 an
  // overlap. In row 0 the runs 0-2, 9-11 and 3-8 add 3 + 3 + 6 = 12 columns, each counted once.
  for (const ElectronRow& row : kElectronRows) {
    SCOPED_TRACE("row " + std::to_string(row.row));
    std::vector<int> count(12, 0);
    // Lists pointers to the vectors, which avoids copying them.
    for (const auto* runs : {&row.white, &row.black, &row.orange}) {
      for (const Span& run : *runs) {
        for (int x = run.left; x <= run.right; ++x) {
          // The ends of a run must lie within 0-11, the size of the tally.
          ++count[x];
        }
      }
    }
    for (int x = 0; x < 12; ++x) {
      EXPECT_EQ(count[x], 1) << "column " << x;
    }
  }
}

// The boxes cover all 144 pixels. The frame is 2 wide and takes 80, leaving 8 x 8 inside. A white
// border one pixel wide takes 28 of those 64; the remaining 6 x 6 holds the plus with 20 and four
// white quarters of 4. The strokes share the 2 x 2 square in the middle, hence 12 + 12 - 4 = 20.
const BoxFacts kIonFacts{
    "DonorIon",
    PictureId::DonorIon,
    {
        {"frame top", {0, 0, 11, 1}, kBlack},
        {"frame bottom", {0, 10, 11, 11}, kBlack},
        {"frame left", {0, 2, 1, 9}, kBlack},
        {"frame right", {10, 2, 11, 9}, kBlack},
        {"plus upright stroke", {5, 3, 6, 8}, kBlack},
        {"plus cross stroke", {3, 5, 8, 6}, kBlack},
        {"white above the plus", {2, 2, 9, 2}, kWhite},
        {"white below the plus", {2, 9, 9, 9}, kWhite},
        {"white left of the plus", {2, 3, 2, 8}, kWhite},
        {"white right of the plus", {9, 3, 9, 8}, kWhite},
        {"white top left quarter", {3, 3, 4, 4}, kWhite},
        {"white top right quarter", {7, 3, 8, 4}, kWhite},
        {"white bottom left quarter", {3, 7, 4, 8}, kWhite},
        {"white bottom right quarter", {7, 7, 8, 8}, kWhite},
    }};

// TestName makes "Electron_rows" of the first name, as gtest allows no spaces.
INSTANTIATE_TEST_SUITE_P(Sprites, BoxFactsTest,
                         ::testing::Values(ElectronFacts(), kIonFacts),
                         FactsName<BoxFacts>);

}  // namespace
}  // namespace tamsel::assets::testing
