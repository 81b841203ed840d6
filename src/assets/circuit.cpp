// The circuit of the contact: a loop of wire with the diode in its top side
// and the battery in its bottom side, and the battery turned round that is
// laid over it under reverse bias.
#include <cmath>

#include "assets/drawing.h"
#include "assets/raster.h"

namespace tamsel::assets {
namespace {

constexpr int kCircuitWidth = 190;
constexpr int kCircuitHeight = 176;
constexpr int kBatteryWidth = 47;
constexpr int kBatteryHeight = 52;

// A battery plate: a filled bar whose first and last rows are narrowed to
// the inner columns, which rounds its ends off.
void DrawPlate(QImage& image, int left, int top, int right, int bottom) {
  FillBox(image, left, top + 1, right, bottom - 1, kBlack);
  FillRow(image, top, left + 1, right - 1, kBlack);
  FillRow(image, bottom, left + 1, right - 1, kBlack);
}

// The small plus beside the positive pole: 2-pixel strokes, the cross
// stroke 6 columns wide and the upright one 6 rows high.
void DrawSmallPlus(QImage& image, int left, int top) {
  FillBox(image, left, top + 2, left + 5, top + 3, kBlack);
  FillBox(image, left + 2, top, left + 3, top + 5, kBlack);
}

void DrawWires(QImage& image) {
  FillBox(image, 12, 27, 178, 28, kBlack);    // top
  FillBox(image, 12, 27, 13, 151, kBlack);    // left
  FillBox(image, 177, 27, 178, 151, kBlack);  // right
  // The bottom wire stops at the plates, leaving the gap between them.
  FillBox(image, 12, 150, 93, 151, kBlack);
  FillBox(image, 98, 150, 178, 151, kBlack);
}

// The triangle points right, from its upright base in columns 83-85 to the
// bar. Each slanted side is 3 rows thick and falls 11 rows over the 21
// columns from the base to the apex at (104, 27); the lower side mirrors the
// upper one about the wire's middle, between rows 27 and 28.
void DrawDiodeTriangle(QImage& image) {
  constexpr int kBaseLeft = 83;
  constexpr int kApexColumn = 104;
  constexpr int kTopRow = 16;
  constexpr int kApexRow = 27;
  constexpr int kMirrorSum = 16 + 39;  // row r mirrors to row kMirrorSum - r
  FillBox(image, kBaseLeft, kTopRow, kBaseLeft + 2, kMirrorSum - kTopRow,
          kBlack);
  for (int x = kBaseLeft; x <= kApexColumn; ++x) {
    const double fall = static_cast<double>(x - kBaseLeft) *
                        (kApexRow - kTopRow) / (kApexColumn - kBaseLeft);
    const int top = kTopRow + static_cast<int>(std::lround(fall));
    FillColumn(image, x, top, top + 2, kBlack);
    FillColumn(image, x, kMirrorSum - top - 2, kMirrorSum - top, kBlack);
  }
}

// The metal-semiconductor diode's bar, with its two hooks.
void DrawDiodeBar(QImage& image) {
  FillBox(image, 103, 14, 105, 41, kBlack);
  FillBox(image, 98, 14, 105, 16, kBlack);   // top hook, reaching left
  FillBox(image, 103, 39, 110, 41, kBlack);  // bottom hook, reaching right
}

}  // namespace

QImage DrawCircuit() {
  QImage image = NewCanvas(kCircuitWidth, kCircuitHeight);
  DrawWires(image);
  DrawDiodeTriangle(image);
  DrawDiodeBar(image);
  // The positive pole, the long thin plate, is on the left, so the forward
  // current runs clockwise round the loop.
  DrawPlate(image, 91, 130, 93, 171);
  DrawPlate(image, 98, 141, 101, 160);
  DrawSmallPlus(image, 83, 128);
  return image;
}

// Laid at (72, 113) over the circuit, this picture's wire and long plate fall
// on the circuit's own, while the short plate moves to the left of the long
// one and the plus to its right: the poles are reversed. Its white hides the
// circuit's battery beneath.
QImage DrawReversedBattery() {
  QImage image = NewCanvas(kBatteryWidth, kBatteryHeight);
  FillBox(image, 0, 29, 14, 30, kBlack);
  FillBox(image, 19, 29, kBatteryWidth - 1, 30, kBlack);
  DrawPlate(image, 11, 20, 14, 39);
  DrawPlate(image, 19, 9, 21, 50);
  DrawSmallPlus(image, 24, 7);
  return image;
}

}  // namespace tamsel::assets
