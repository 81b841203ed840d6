// The circuit and the reversed battery laid over it.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// Checks two drawings box by box and then checks that they fit together. The two fact lists give
// black strokes and, next to them, white strips that fix each stroke's width and ends; both go
// through the suite BoxFactsTest. The last test converts points of the reversed battery into the
// circuit's coordinates and expects black in both pictures. The positions in the lists and the
// shift in that test depend on each other, so moving a plate or wire in one drawing calls for the
// same move in the other.
constexpr PictureId kCircuit = PictureId::Circuit;
constexpr PictureId kBattery = PictureId::ReversedBattery;

// Boxes are left, top, right, bottom, with both ends included. The bottom wire is broken at
// columns 94-97, between the long plate (91-93) and the short one (98-101). Plate ends are
// narrower than the plates: row 130 of the long plate is black only in column 92, with white
// corners at 91 and 93. The hooks of the diode bar point opposite ways, left at the top and right
// at the bottom, and the white boxes beside them fail if either is turned round.
const BoxFacts kCircuitFacts{
    "Circuit",
    kCircuit,
    {
        {"top wire", {12, 27, 178, 28}, kBlack},
        {"above the top wire", Row(26, 12, 82), kWhite},
        {"below the top wire", Row(29, 14, 82), kWhite},
        {"left wire", {12, 27, 13, 151}, kBlack},
        {"left of the left wire", Column(11, 0, 175), kWhite},
        {"inside the left wire", Column(14, 29, 149), kWhite},
        {"right wire", {177, 27, 178, 151}, kBlack},
        {"right of the right wire", Column(179, 0, 175), kWhite},
        {"inside the right wire", Column(176, 29, 149), kWhite},
        {"bottom wire left part", {12, 150, 93, 151}, kBlack},
        {"bottom wire right part", {98, 150, 178, 151}, kBlack},
        {"gap between the plates", {94, 140, 97, 171}, kWhite},
        {"below the bottom wire", Row(152, 14, 90), kWhite},
        {"diode base", {83, 16, 85, 39}, kBlack},
        {"left of the diode base", {80, 14, 82, 26}, kWhite},
        {"above the diode", Row(13, 80, 112), kWhite},
        {"below the diode", Row(42, 80, 112), kWhite},
        {"diode apex on the wire", {100, 27, 104, 28}, kBlack},
        {"diode bar", {103, 14, 105, 41}, kBlack},
        {"diode top hook", {98, 14, 105, 16}, kBlack},
        {"left of the top hook", Column(97, 14, 16), kWhite},
        {"diode bottom hook", {103, 39, 110, 41}, kBlack},
        {"right of the bottom hook", Column(111, 39, 41), kWhite},
        {"no hook right of the bar at the top", {106, 14, 110, 16}, kWhite},
        {"wire right of the bar", {106, 27, 112, 28}, kBlack},
        {"long plate", {91, 131, 93, 170}, kBlack},
        {"long plate top end", Pixel(92, 130), kBlack},
        {"long plate top corners", Pixel(91, 130), kWhite},
        {"long plate top corner right", Pixel(93, 130), kWhite},
        {"long plate bottom end", Pixel(92, 171), kBlack},
        {"long plate bottom corner left", Pixel(91, 171), kWhite},
        {"long plate bottom corner right", Pixel(93, 171), kWhite},
        {"above the long plate", Row(129, 90, 94), kWhite},
        {"below the long plate", Row(172, 90, 94), kWhite},
        {"short plate", {98, 142, 101, 159}, kBlack},
        {"short plate top end", Row(141, 99, 100), kBlack},
        {"short plate top corner left", Pixel(98, 141), kWhite},
        {"short plate top corner right", Pixel(101, 141), kWhite},
        {"short plate bottom end", Row(160, 99, 100), kBlack},
        {"short plate bottom corner left", Pixel(98, 160), kWhite},
        {"short plate bottom corner right", Pixel(101, 160), kWhite},
        {"above the short plate", Row(140, 98, 101), kWhite},
        {"below the short plate", Row(161, 98, 101), kWhite},
        {"plus cross stroke", {83, 130, 88, 131}, kBlack},
        {"plus upright stroke", {85, 128, 86, 133}, kBlack},
        {"plus top left white", {83, 128, 84, 129}, kWhite},
        {"plus top right white", {87, 128, 88, 129}, kWhite},
        {"plus bottom left white", {83, 132, 84, 133}, kWhite},
        {"plus bottom right white", {87, 132, 88, 133}, kWhite},
        {"around the plus", Row(127, 82, 89), kWhite},
    }};

// The plates stand in the opposite order to the circuit's: short one on the left at columns 11-14,
// long one on the right at 19-21, with the plus to the right of it. The gap is again four columns
// wide, 15-18, and is checked over rows 0-51, so no wire may cross it.
const BoxFacts kBatteryFacts{
    "ReversedBattery",
    kBattery,
    {
        {"wire left of the plates", {0, 29, 14, 30}, kBlack},
        {"gap between the plates", {15, 0, 18, 51}, kWhite},
        {"wire right of the plates", {19, 29, 46, 30}, kBlack},
        {"above the wire", Row(28, 0, 10), kWhite},
        {"below the wire", Row(31, 0, 10), kWhite},
        {"short plate", {11, 21, 14, 38}, kBlack},
        {"short plate top end", Row(20, 12, 13), kBlack},
        {"short plate top corner left", Pixel(11, 20), kWhite},
        {"short plate top corner right", Pixel(14, 20), kWhite},
        {"short plate bottom end", Row(39, 12, 13), kBlack},
        {"short plate bottom corner left", Pixel(11, 39), kWhite},
        {"short plate bottom corner right", Pixel(14, 39), kWhite},
        {"above the short plate", Row(19, 11, 14), kWhite},
        {"below the short plate", Row(40, 11, 14), kWhite},
        {"long plate", {19, 10, 21, 49}, kBlack},
        {"long plate top end", Pixel(20, 9), kBlack},
        {"long plate top corner left", Pixel(19, 9), kWhite},
        {"long plate top corner right", Pixel(21, 9), kWhite},
        {"long plate bottom end", Pixel(20, 50), kBlack},
        {"long plate bottom corner left", Pixel(19, 50), kWhite},
        {"long plate bottom corner right", Pixel(21, 50), kWhite},
        {"above the long plate", Row(8, 19, 21), kWhite},
        {"below the long plate", Row(51, 19, 21), kWhite},
        {"plus cross stroke", {24, 9, 29, 10}, kBlack},
        {"plus upright stroke", {26, 7, 27, 12}, kBlack},
        {"plus top left white", {24, 7, 25, 8}, kWhite},
        {"plus top right white", {28, 7, 29, 8}, kWhite},
        {"plus bottom left white", {24, 11, 25, 12}, kWhite},
        {"plus bottom right white", {28, 11, 29, 12}, kWhite},
        {"white top left", {0, 0, 10, 28}, kWhite},
        {"white bottom right", {22, 31, 46, 51}, kWhite},
    }};

// Each list is one case, so a wrong box in one drawing does not hide the result for the other.
INSTANTIATE_TEST_SUITE_P(Circuit, BoxFactsTest,
                         ::testing::Values(kCircuitFacts, kBatteryFacts),
                         FactsName<BoxFacts>);

// Laid at (72, 113) in the panel where the circuit stands at (0, -8), the
// reversed battery's wire and long plate must fall on the circuit's own.
TEST(ReversedBatteryOverCircuit, WireAndLongPlateCoincide) {
  const QImage& circuit = Picture(kCircuit);
  const QImage& battery = Picture(kBattery);
  // A battery point lies in the panel at (x + 72, y + 113) and a circuit point at (x, y - 8).
  // Setting the two equal gives the circuit position (x + 72, y + 121), hence the subtraction of
  // the circuit's own offset.
  constexpr int kShiftX = 72 - 0;
  constexpr int kShiftY = 113 - (-8);
  struct Point {
    const char* name;
    int x;
    int y;
  };
  // These points land on the circuit at (72, 150), (112, 151), (92, 130), (91, 151) and (93, 170).
  // The top point uses the middle column because row 9 is black only there; the bottom one stays
  // on row 49 because column 21 is already white in row 50. Columns 15-18 are left out: the
  // battery has its gap there, while the circuit has wire at the matching columns 87-90.
  const std::vector<Point> shared{
      {"wire, left end", 0, 29},      {"wire, right end", 40, 30},
      {"long plate, top", 20, 9},     {"long plate, middle", 19, 30},
      {"long plate, bottom", 21, 49},
  };
  // Both pictures are checked at every point, so a failure shows which of the two has moved.
  for (const Point& point : shared) {
    SCOPED_TRACE(point.name);
    EXPECT_EQ(ColourAt(battery, point.x, point.y), kBlack);
    EXPECT_EQ(ColourAt(circuit, point.x + kShiftX, point.y + kShiftY), kBlack);
  }
}

}  // namespace
}  // namespace tamsel::assets::testing
