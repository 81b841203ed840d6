// Wide lines copied from masks must be exactly Qt's own aliased strokes with
// round ends and joins; where a painter does not paint straight into an
// image, Qt strokes them as ever.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <functional>
#include <vector>

#include "controls/canvas.h"
#include "controls/wide_lines.h"

namespace tamsel::controls {
namespace {

struct Point {
  int x;
  int y;
};

constexpr QRgb kPaper = 0xffc0c0c0;

QImage Paper(QSize size = QSize(300, 300), QImage::Format format = QImage::Format_RGB32) {
  QImage image(size, format);
  image.fill(kPaper);
  return image;
}

// What Qt itself draws for the polyline.
QImage QtStroke(const std::vector<Point>& points, int width, QColor colour) {
  QImage image = Paper();
  QPainter painter(&image);
  painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  QPolygon polygon;
  for (const Point& p : points) polygon << QPoint(p.x, p.y);
  painter.drawPolyline(polygon);
  return image;
}

// What the canvas draws, given the painter as `prepare` leaves it.
QImage CanvasStroke(const std::vector<Point>& points, int width, QColor colour,
                    const std::function<void(QPainter&)>& prepare = {}) {
  QImage image = Paper();
  QPainter painter(&image);
  if (prepare) prepare(painter);
  Canvas canvas;
  canvas.Pen.Width = width;
  canvas.Pen.Color = colour;
  canvas.Begin(&painter);
  canvas.Polyline(points.data(), static_cast<int>(points.size()) - 1);
  canvas.End();
  return image;
}

// Random walks, some far across the picture and some off its edges, with
// short and long steps, sharp turns, reversals and steps of no length.
std::vector<Point> RandomWalk(QRandomGenerator& random) {
  const int reach = random.bounded(2) == 0 ? 16 : 41;
  std::vector<Point> points(static_cast<std::size_t>(2 + random.bounded(12)));
  int x = random.bounded(-20, 320);
  int y = random.bounded(-20, 320);
  for (Point& p : points) {
    p = {x, y};
    x += random.bounded(-reach + 1, reach);
    y += random.bounded(-reach + 1, reach);
  }
  return points;
}

TEST(WideLinesTest, PolylinesAreQtsOwnStrokes) {
  for (const quint32 seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    QRandomGenerator random(seed);
    for (int walk = 0; walk < 400; ++walk) {
      const std::vector<Point> points = RandomWalk(random);
      const int width = 2 + random.bounded(2);
      const QColor colour = walk % 2 == 0 ? QColor(Qt::black) : QColor(20, 120, 200);
      ASSERT_EQ(CanvasStroke(points, width, colour), QtStroke(points, width, colour))
          << "walk " << walk << ", width " << width << ", " << points.size() << " points";
    }
  }
}

TEST(WideLinesTest, SegmentsAreQtsOwnStrokes) {
  QRandomGenerator random(4);
  for (int line = 0; line < 300; ++line) {
    const QPoint from(random.bounded(-10, 310), random.bounded(-10, 310));
    const QPoint to = from + QPoint(random.bounded(-60, 61), random.bounded(-60, 61));
    const int width = 2 + random.bounded(2);
    QImage mine = Paper();
    {
      QPainter painter(&mine);
      Canvas canvas;
      canvas.Pen.Width = width;
      canvas.Begin(&painter);
      canvas.MoveTo(from.x(), from.y());
      canvas.LineTo(to.x(), to.y());
      canvas.End();
    }
    QImage qt = Paper();
    {
      QPainter painter(&qt);
      painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      painter.drawLine(from, to);
    }
    ASSERT_EQ(mine, qt) << "seed 4, line " << line;
  }
}

// Each of these painters does not paint straight into its image's pixels,
// or draws what the masks do not hold: the canvas leaves the line to Qt, and
// the picture is Qt's, moved, clipped or blended as Qt does it.
struct Unsuitable {
  const char* name;
  int width;
  QColor colour;
  std::function<void(QPainter&)> prepare;
};

void PrintTo(const Unsuitable& u, std::ostream* os) { *os << u.name; }

class WideLinesLeftToQtTest : public testing::TestWithParam<Unsuitable> {};

TEST_P(WideLinesLeftToQtTest, DrawsWhatQtDraws) {
  const Unsuitable& u = GetParam();
  const std::vector<Point> points{{20, 30}, {60, 34}, {90, 80}, {95, 150}, {30, 200}};
  QImage expected = Paper();
  {
    QPainter painter(&expected);
    if (u.prepare) u.prepare(painter);
    painter.setPen(QPen(u.colour, u.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygon({QPoint(20, 30), QPoint(60, 34), QPoint(90, 80), QPoint(95, 150),
                                   QPoint(30, 200)}));
  }
  EXPECT_EQ(CanvasStroke(points, u.width, u.colour, u.prepare), expected);
  {
    QImage image = Paper();
    QPainter painter(&image);
    if (u.prepare) u.prepare(painter);
    if (u.width == 3 && u.colour.alpha() == 255) {
      EXPECT_FALSE(WideLines::Target(painter).has_value());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Painters, WideLinesLeftToQtTest,
    testing::Values(
        Unsuitable{"clipped", 3, Qt::black, [](QPainter& p) { p.setClipRect(QRect(25, 25, 60, 140)); }},
        Unsuitable{"moved", 3, Qt::black, [](QPainter& p) { p.translate(7, -5); }},
        Unsuitable{"scaled", 3, Qt::black, [](QPainter& p) { p.scale(1.5, 1.5); }},
        Unsuitable{"smoothed", 3, Qt::black, [](QPainter& p) { p.setRenderHint(QPainter::Antialiasing); }},
        Unsuitable{"half opaque", 3, Qt::black, [](QPainter& p) { p.setOpacity(0.5); }},
        Unsuitable{"xor", 3, Qt::black,
                   [](QPainter& p) { p.setCompositionMode(QPainter::RasterOp_SourceXorDestination); }},
        Unsuitable{"translucent pen", 3, QColor(0, 0, 0, 128), {}},
        Unsuitable{"four pixels wide", 4, Qt::black, {}}),
    [](const testing::TestParamInfo<Unsuitable>& info) {
      std::string name = info.param.name;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// A picture with twice the pixels of the layout (a high-density screen) is
// painted through a scale: Qt draws its lines.
TEST(WideLinesTest, APictureForADenseScreenIsLeftToQt) {
  QImage image = Paper(QSize(100, 100));
  image.setDevicePixelRatio(2);
  QPainter painter(&image);
  EXPECT_FALSE(WideLines::Target(painter).has_value());
}

TEST(WideLinesTest, PreparingDrawsNothingAndMakesTheMasks) {
  Canvas canvas;
  canvas.BeginPreparing();
  canvas.Pen.Width = 3;
  const std::size_t before = WideLines::MaskCount();
  // Steps unlikely to be known yet, and one repeated.
  const std::vector<Point> points{{0, 0}, {97, -233}, {194, -466}, {0, 0}};
  canvas.Polyline(points.data(), 3);
  canvas.FillRect(0, 0, 10, 10);
  canvas.End();
  EXPECT_EQ(WideLines::MaskCount(), before + 2);
  // Drawn now, they are copied: no mask is added.
  CanvasStroke(points, 3, Qt::black);
  EXPECT_EQ(WideLines::MaskCount(), before + 2);
}

TEST(WideLinesTest, TheMasksKeptAreBounded) {
  for (int i = 0; i < static_cast<int>(WideLines::kMaxMasks) + 10; ++i) {
    WideLines::Prepare(QPoint(i % 64, 1000 + i / 64), 2);
    ASSERT_LE(WideLines::MaskCount(), WideLines::kMaxMasks);
  }
}

}  // namespace
}  // namespace tamsel::controls
