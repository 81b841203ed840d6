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

TEST(AppIcon, HasAnImageForEachSizeAWindowIconIsShownAt) {
  const QList<QSize> expected{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}};
  EXPECT_EQ(AppIcon().availableSizes(), expected);
}

TEST(AppIcon, EachImageIsTheDrawingRenderedAtItsSize) {
  ASSERT_TRUE(QSvgRenderer(QStringLiteral(TAMSEL_ICON_SVG)).isValid()) << TAMSEL_ICON_SVG;
  const QIcon icon = AppIcon();
  for (const QSize& size : icon.availableSizes()) {
    SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
    const QImage shown = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(shown.size(), size);
    EXPECT_EQ(LargestDifference(shown, RenderSvg(size.width())), 0);
    // A tile with rounded corners: the corners show the desktop, the middle
    // is opaque.
    const int last = size.width() - 1;
    EXPECT_EQ(qAlpha(shown.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(last, last)), 0);
    EXPECT_EQ(qAlpha(shown.pixel(last / 2, last / 2)), 255);
  }
}

}  // namespace
}  // namespace tamsel::app
