#include "app/app_icon.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdlib>

namespace tamsel::app {
namespace {

// The icon's drawing, rendered now at `size` as the build renders it.
QImage RenderSvg(int size) {
  QSvgRenderer svg(QStringLiteral(TAMSEL_ICON_SVG));
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  svg.render(&painter);
  return image;
}

// The largest difference of one colour channel or alpha between two images
// of the same size.
int LargestDifference(const QImage& a, const QImage& b) {
  int largest = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      largest = std::max({largest, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                          std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
    }
  }
  return largest;
}

TEST(AppIcon, HasAnImageForEverySizeDesktopsAskFor) {
  QList<QSize> expected;
  for (const int size : kAppIconSizes) expected.append(QSize(size, size));
  EXPECT_EQ(AppIcon().availableSizes(), expected);
}

TEST(AppIcon, EachImageIsTheDrawingRenderedAtItsSize) {
  ASSERT_TRUE(QSvgRenderer(QStringLiteral(TAMSEL_ICON_SVG)).isValid()) << TAMSEL_ICON_SVG;
  const QIcon icon = AppIcon();
  for (const int size : kAppIconSizes) {
    SCOPED_TRACE(testing::Message() << size << " x " << size);
    const QImage shown =
        icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), QSize(size, size));
    // The image went through PNG's unpremultiplied alpha: edges may differ
    // by a rounding.
    EXPECT_LE(LargestDifference(shown, RenderSvg(size)), 2);
    // A tile with rounded corners: the corners show the desktop, the middle
    // is opaque.
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(size - 1, size - 1)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(size / 2, size / 2)), 255);
  }
}

}  // namespace
}  // namespace tamsel::app
