/*
 * Draws through a Canvas onto a 40 by 40 white image and checks the result pixel by pixel. A test
 * hands its drawing calls to Paint, which opens the canvas on a new painter, runs them and closes
 * it again; the test then reads the image or counts its inked pixels. The image outlives the Paint
 * call, so a test that draws several cases whitens it in between.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "controls/canvas.h"

namespace tamsel::controls {
namespace {

// pixel() on an RGB32 image reports full alpha, so both constants carry 0xff in their top byte to
// compare equal.
constexpr QRgb kPaper = 0xffffffff;
constexpr QRgb kInk = 0xff000000;

// A canvas drawing on a small white image, as a paint box's handler would.
class CanvasTest : public ::testing::Test {
 protected:
  CanvasTest() : image(40, 40, QImage::Format_RGB32) { image.fill(kPaper); }

  template <typename Draw>
  void Paint(Draw draw) {
    QPainter painter(&image);
    canvas.Begin(&painter);
    draw(canvas);
    canvas.End();
  }
  int InkCount() const {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) count += image.pixel(x, y) != kPaper;
    return count;
  }

  QImage image;
  Canvas canvas;
};

TEST_F(CanvasTest, ThinLineLeavesOutItsEndPointInEveryDirection) {
  struct Case {
    const char* name;
    // The longer of the two distances from (20, 20): "steep" goes 3 across and 12 down, which
    // makes 12 pixels with the start counted and the end left out.
    int toX, toY, pixels;
  };
  const Case cases[] = {{"right", 30, 20, 10},   {"left", 10, 20, 10},      {"down", 20, 30, 10},
                        {"up", 20, 10, 10},      {"down right", 27, 27, 7}, {"up left", 13, 13, 7},
                        {"up right", 26, 14, 6}, {"steep", 23, 32, 12}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    image.fill(kPaper);
    Paint([&](Canvas& cv) {
      cv.Pen.Width = 1;
      cv.Pen.Color = Qt::black;
      cv.MoveTo(20, 20);
      cv.LineTo(c.toX, c.toY);
    });
    EXPECT_EQ(image.pixel(20, 20), kInk) << "the start point is drawn";
    EXPECT_EQ(image.pixel(c.toX, c.toY), kPaper) << "the end point is not";
    EXPECT_EQ(InkCount(), c.pixels);
  }
}

TEST_F(CanvasTest, ZeroLengthThinLineDrawsNothing) {
  Paint([](Canvas& cv) {
    cv.Pen.Width = 1;
    cv.MoveTo(5, 5);
    cv.LineTo(5, 5);
  });
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(CanvasTest, FillRectLeavesOutTheRightColumnAndBottomRow) {
  Paint([](Canvas& cv) {
    cv.Brush.Color = QColor(192, 220, 192);
    cv.Brush.Style = BrushStyle::Solid;
    // The arguments are edges, not a size: columns 5 to 14 and rows 6 to 9 are filled.
    cv.FillRect(5, 6, 15, 10);
  });
  EXPECT_EQ(InkCount(), 10 * 4);
  EXPECT_EQ(image.pixel(5, 6), 0xffc0dcc0u);
  EXPECT_EQ(image.pixel(14, 9), 0xffc0dcc0u);
  EXPECT_EQ(image.pixel(15, 9), kPaper);
  EXPECT_EQ(image.pixel(14, 10), kPaper);
}

TEST_F(CanvasTest, EmptyFillRectDrawsNothing) {
  Paint([](Canvas& cv) { cv.FillRect(10, 10, 10, 20); });
  EXPECT_EQ(InkCount(), 0);
}

TEST_F(CanvasTest, PolylineKeepsTheCurrentPosition) {
  struct P {
    int x, y;
  };
  const P points[3] = {{2, 30}, {10, 30}, {10, 38}};
  Paint([&](Canvas& cv) {
    cv.Pen.Width = 1;
    cv.MoveTo(0, 0);
    // The 2 counts segments, not points: the check at (10, 34) lies on the second segment, which
    // needs the third point.
    cv.Polyline(points, 2);
    cv.LineTo(0, 5);  // from (0, 0), not from the polyline's last point
  });
  for (int y = 0; y < 5; ++y) EXPECT_EQ(image.pixel(0, y), kInk) << y;
  EXPECT_EQ(image.pixel(5, 30), kInk);
  EXPECT_EQ(image.pixel(10, 34), kInk);
}

TEST_F(CanvasTest, WideLinesAreSolidAndNotSmoothed) {
  Paint([](Canvas& cv) {
    cv.Pen.Width = 3;
    cv.Pen.Color = Qt::black;
    cv.MoveTo(2, 3);
    cv.LineTo(37, 29);
  });
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QRgb c = image.pixel(x, y);
      ASSERT_TRUE(c == kPaper || c == kInk) << x << "," << y;
    }
  // Three pixels thick across its middle.
  int thickness = 0;
  for (int y = 0; y < image.height(); ++y) thickness += image.pixel(20, y) == kInk;
  // The line falls 26 rows over 35 columns, so a vertical cut through a width of 3 is about 3.7
  // pixels long; the bounds leave room for rounding.
  EXPECT_GE(thickness, 3);
  EXPECT_LE(thickness, 5);
}

}  // namespace
}  // namespace tamsel::controls
