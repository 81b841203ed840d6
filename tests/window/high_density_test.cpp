// On a screen scaled by a whole factor the window keeps its layout and every
// pixel becomes a sharp block: nothing is smoothed.
#include <QPainter>

#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using HighDensityTest = WindowTest;

QImage RenderAt(QWidget& widget, int ratio) {
  QImage image(widget.size() * ratio, QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  widget.render(&painter);
  return image;
}

TEST_F(HighDensityTest, PicturePixelsBecomeCleanTwoByTwoBlocks) {
  const QImage shot = RenderAt(*form, 2);
  // Electron Image5 at Panel2 (23, 132), i.e. the window's (63, 132).
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 12; ++x) {
      const int dx = 2 * (63 + x);
      const int dy = 2 * (132 + y);
      const QRgb pixel = shot.pixel(dx, dy);
      SCOPED_TRACE(::testing::Message() << "electron pixel " << x << "," << y);
      EXPECT_EQ(shot.pixel(dx + 1, dy), pixel);
      EXPECT_EQ(shot.pixel(dx, dy + 1), pixel);
      EXPECT_EQ(shot.pixel(dx + 1, dy + 1), pixel);
    }
  }
  EXPECT_EQ(shot.pixel(2 * (63 + 5), 2 * (132 + 3)) & 0xffffff, 0xfd871cu) << "the orange body";
}

TEST_F(HighDensityTest, BandLinesStaySolid) {
  const QImage shot = RenderAt(*form, 2);
  // Across the flat conduction band edge at PaintBox1 (600, 70): only black and white.
  int black = 0;
  const int x = 2 * (48 + 600);
  for (int y = 2 * (8 + 60); y < 2 * (8 + 80); ++y) {
    const QRgb pixel = shot.pixel(x, y) & 0xffffff;
    ASSERT_TRUE(pixel == kBlack || pixel == kWhite) << "device row " << y;
    black += pixel == kBlack;
  }
  EXPECT_GE(black, 5);
  EXPECT_LE(black, 8);
}

TEST_F(HighDensityTest, LayoutKeepsItsLogicalCoordinates) {
  const QImage plain = Render();
  const QImage doubled = RenderAt(*form, 2);
  // The marker's pixel at PaintBox2 (141, 100) is red at both densities.
  EXPECT_EQ(At(plain, 312 + 141, 360 + 100), kRed);
  EXPECT_EQ(doubled.pixel(2 * (312 + 141), 2 * (360 + 100)) & 0xffffff, kRed);
  EXPECT_EQ(doubled.pixel(2 * (312 + 141) + 1, 2 * (360 + 100) + 1) & 0xffffff, kRed);
}

}  // namespace
}  // namespace tamsel::window::testing
