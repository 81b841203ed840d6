// The dashed current strips. A strip control shows only the first three rows
// (or columns) of its picture, and the animation moves the control, so the
// pictures are long enough to slide along a whole wire.
#include "assets/drawing.h"
#include "assets/raster.h"

namespace tamsel::assets {
namespace {

constexpr int kDashLength = 8;
constexpr int kDashPeriod = 2 * kDashLength;
constexpr int kDashCount = 97;
constexpr int kStripeWidth = 15;
constexpr int kHorizontalLength = 3000;
// The vertical picture ends after its last gap.
constexpr int kVerticalLength = kDashCount * kDashPeriod;

}  // namespace

QImage DrawHorizontalStripes() {
  QImage image = NewCanvas(kHorizontalLength, kStripeWidth);
  for (int dash = 0; dash < kDashCount; ++dash) {
    const int left = dash * kDashPeriod;
    FillBox(image, left, 0, left + kDashLength - 1, kStripeWidth - 1, kRed);
  }
  // The bottom-left pixel decides the transparent colour; it must stay white
  // so that the gaps, and not the dashes, are left out.
  FillBox(image, 0, kStripeWidth - 1, 0, kStripeWidth - 1, kWhite);
  return image;
}

QImage DrawVerticalStripes() {
  QImage image = NewCanvas(kStripeWidth, kVerticalLength);
  for (int dash = 0; dash < kDashCount; ++dash) {
    const int top = dash * kDashPeriod;
    FillBox(image, 0, top, kStripeWidth - 1, top + kDashLength - 1, kRed);
  }
  return image;
}

}  // namespace tamsel::assets
