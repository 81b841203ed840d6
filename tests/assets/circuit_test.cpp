// The circuit and the reversed battery laid over it.
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

constexpr PictureId kCircuit = PictureId::Circuit;
constexpr PictureId kBattery = PictureId::ReversedBattery;

const std::vector<BoxFact> kCircuitFacts{
    {"top wire", kCircuit, {12, 27, 178, 28}, kBlack},
    {"above the top wire", kCircuit, Row(26, 12, 82), kWhite},
    {"below the top wire", kCircuit, Row(29, 14, 82), kWhite},
    {"left wire", kCircuit, {12, 27, 13, 151}, kBlack},
    {"left of the left wire", kCircuit, Column(11, 0, 175), kWhite},
    {"inside the left wire", kCircuit, Column(14, 29, 149), kWhite},
    {"right wire", kCircuit, {177, 27, 178, 151}, kBlack},
    {"right of the right wire", kCircuit, Column(179, 0, 175), kWhite},
    {"inside the right wire", kCircuit, Column(176, 29, 149), kWhite},
    {"bottom wire left part", kCircuit, {12, 150, 93, 151}, kBlack},
    {"bottom wire right part", kCircuit, {98, 150, 178, 151}, kBlack},
    {"gap between the plates", kCircuit, {94, 140, 97, 171}, kWhite},
    {"below the bottom wire", kCircuit, Row(152, 14, 90), kWhite},
    {"diode base", kCircuit, {83, 16, 85, 39}, kBlack},
    {"left of the diode base", kCircuit, {80, 14, 82, 26}, kWhite},
    {"above the diode", kCircuit, Row(13, 80, 112), kWhite},
    {"below the diode", kCircuit, Row(42, 80, 112), kWhite},
    {"diode apex on the wire", kCircuit, {100, 27, 104, 28}, kBlack},
    {"diode bar", kCircuit, {103, 14, 105, 41}, kBlack},
    {"diode top hook", kCircuit, {98, 14, 105, 16}, kBlack},
    {"left of the top hook", kCircuit, Column(97, 14, 16), kWhite},
    {"diode bottom hook", kCircuit, {103, 39, 110, 41}, kBlack},
    {"right of the bottom hook", kCircuit, Column(111, 39, 41), kWhite},
    {"no hook right of the bar at the top", kCircuit, {106, 14, 110, 16},
     kWhite},
    {"wire right of the bar", kCircuit, {106, 27, 112, 28}, kBlack},
    {"long plate", kCircuit, {91, 131, 93, 170}, kBlack},
    {"long plate top end", kCircuit, Pixel(92, 130), kBlack},
    {"long plate top corners", kCircuit, Pixel(91, 130), kWhite},
    {"long plate top corner right", kCircuit, Pixel(93, 130), kWhite},
    {"long plate bottom end", kCircuit, Pixel(92, 171), kBlack},
    {"long plate bottom corner left", kCircuit, Pixel(91, 171), kWhite},
    {"long plate bottom corner right", kCircuit, Pixel(93, 171), kWhite},
    {"above the long plate", kCircuit, Row(129, 90, 94), kWhite},
    {"below the long plate", kCircuit, Row(172, 90, 94), kWhite},
    {"short plate", kCircuit, {98, 142, 101, 159}, kBlack},
    {"short plate top end", kCircuit, Row(141, 99, 100), kBlack},
    {"short plate top corner left", kCircuit, Pixel(98, 141), kWhite},
    {"short plate top corner right", kCircuit, Pixel(101, 141), kWhite},
    {"short plate bottom end", kCircuit, Row(160, 99, 100), kBlack},
    {"short plate bottom corner left", kCircuit, Pixel(98, 160), kWhite},
    {"short plate bottom corner right", kCircuit, Pixel(101, 160), kWhite},
    {"above the short plate", kCircuit, Row(140, 98, 101), kWhite},
    {"below the short plate", kCircuit, Row(161, 98, 101), kWhite},
    {"plus cross stroke", kCircuit, {83, 130, 88, 131}, kBlack},
    {"plus upright stroke", kCircuit, {85, 128, 86, 133}, kBlack},
    {"plus top left white", kCircuit, {83, 128, 84, 129}, kWhite},
    {"plus top right white", kCircuit, {87, 128, 88, 129}, kWhite},
    {"plus bottom left white", kCircuit, {83, 132, 84, 133}, kWhite},
    {"plus bottom right white", kCircuit, {87, 132, 88, 133}, kWhite},
    {"around the plus", kCircuit, Row(127, 82, 89), kWhite},
};

INSTANTIATE_TEST_SUITE_P(Circuit, BoxFactTest,
                         ::testing::ValuesIn(kCircuitFacts),
                         FactName<BoxFact>);

const std::vector<BoxFact> kBatteryFacts{
    {"wire left of the plates", kBattery, {0, 29, 14, 30}, kBlack},
    {"gap between the plates", kBattery, {15, 0, 18, 51}, kWhite},
    {"wire right of the plates", kBattery, {19, 29, 46, 30}, kBlack},
    {"above the wire", kBattery, Row(28, 0, 10), kWhite},
    {"below the wire", kBattery, Row(31, 0, 10), kWhite},
    {"short plate", kBattery, {11, 21, 14, 38}, kBlack},
    {"short plate top end", kBattery, Row(20, 12, 13), kBlack},
    {"short plate top corner left", kBattery, Pixel(11, 20), kWhite},
    {"short plate top corner right", kBattery, Pixel(14, 20), kWhite},
    {"short plate bottom end", kBattery, Row(39, 12, 13), kBlack},
    {"short plate bottom corner left", kBattery, Pixel(11, 39), kWhite},
    {"short plate bottom corner right", kBattery, Pixel(14, 39), kWhite},
    {"above the short plate", kBattery, Row(19, 11, 14), kWhite},
    {"below the short plate", kBattery, Row(40, 11, 14), kWhite},
    {"long plate", kBattery, {19, 10, 21, 49}, kBlack},
    {"long plate top end", kBattery, Pixel(20, 9), kBlack},
    {"long plate top corner left", kBattery, Pixel(19, 9), kWhite},
    {"long plate top corner right", kBattery, Pixel(21, 9), kWhite},
    {"long plate bottom end", kBattery, Pixel(20, 50), kBlack},
    {"long plate bottom corner left", kBattery, Pixel(19, 50), kWhite},
    {"long plate bottom corner right", kBattery, Pixel(21, 50), kWhite},
    {"above the long plate", kBattery, Row(8, 19, 21), kWhite},
    {"below the long plate", kBattery, Row(51, 19, 21), kWhite},
    {"plus cross stroke", kBattery, {24, 9, 29, 10}, kBlack},
    {"plus upright stroke", kBattery, {26, 7, 27, 12}, kBlack},
    {"plus top left white", kBattery, {24, 7, 25, 8}, kWhite},
    {"plus top right white", kBattery, {28, 7, 29, 8}, kWhite},
    {"plus bottom left white", kBattery, {24, 11, 25, 12}, kWhite},
    {"plus bottom right white", kBattery, {28, 11, 29, 12}, kWhite},
    {"white top left", kBattery, {0, 0, 10, 28}, kWhite},
    {"white bottom right", kBattery, {22, 31, 46, 51}, kWhite},
};

INSTANTIATE_TEST_SUITE_P(ReversedBattery, BoxFactTest,
                         ::testing::ValuesIn(kBatteryFacts),
                         FactName<BoxFact>);

// Laid at (72, 113) in the panel where the circuit stands at (0, -8), the
// reversed battery's wire and long plate must fall on the circuit's own.
TEST(ReversedBatteryOverCircuit, WireAndLongPlateCoincide) {
  const QImage& circuit = Picture(kCircuit);
  const QImage& battery = Picture(kBattery);
  constexpr int kShiftX = 72 - 0;
  constexpr int kShiftY = 113 - (-8);
  struct Point {
    const char* name;
    int x;
    int y;
  };
  const std::vector<Point> shared{
      {"wire, left end", 0, 29},   {"wire, right end", 40, 30},
      {"long plate, top", 20, 9},  {"long plate, middle", 19, 30},
      {"long plate, bottom", 21, 49},
  };
  for (const Point& point : shared) {
    SCOPED_TRACE(point.name);
    EXPECT_EQ(ColourAt(battery, point.x, point.y), kBlack);
    EXPECT_EQ(ColourAt(circuit, point.x + kShiftX, point.y + kShiftY), kBlack);
  }
}

}  // namespace
}  // namespace tamsel::assets::testing
