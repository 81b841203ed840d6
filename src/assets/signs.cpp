// The circled charge signs of the space charge and the plain polarity signs
// of the bias, all 39 x 39 and shown with white left out.
#include <cmath>

#include "assets/drawing.h"
#include "assets/raster.h"

namespace tamsel::assets {
namespace {

constexpr int kSignSize = 39;

// The ring is 4 pixels wide and touches all four edges. Its centre lies a
// tenth of a pixel left of pixel (19, 19): that is what makes the top and
// bottom rows run from column 14 to 23, one column short of mirroring, while
// the left and right sides stay symmetric in columns 0-3 and 35-38.
constexpr double kRingCentreX = 18.9;
constexpr double kRingCentreY = 19.0;
constexpr double kRingOuterRadius = 19.65;
constexpr double kRingWidth = 3.9;

void DrawRing(QImage& image) {
  for (int y = 0; y < kSignSize; ++y) {
    for (int x = 0; x < kSignSize; ++x) {
      const double distance = std::hypot(x - kRingCentreX, y - kRingCentreY);
      if (distance <= kRingOuterRadius &&
          distance >= kRingOuterRadius - kRingWidth) {
        FillBox(image, x, y, x, y, kBlack);
      }
    }
  }
}

}  // namespace

QImage DrawChargeSign(Sign sign) {
  QImage image = NewCanvas(kSignSize, kSignSize);
  DrawRing(image);
  FillBox(image, 8, 18, 30, 21, kBlack);
  if (sign == Sign::kPlus) {
    FillBox(image, 18, 8, 21, 30, kBlack);
  }
  return image;
}

QImage DrawPolaritySign(Sign sign) {
  QImage image = NewCanvas(kSignSize, kSignSize);
  FillBox(image, 6, 17, 32, 22, kBlack);
  if (sign == Sign::kPlus) {
    FillBox(image, 17, 6, 22, 32, kBlack);
  }
  return image;
}

}  // namespace tamsel::assets
