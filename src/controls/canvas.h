#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>

class QPainter;

namespace tamsel::controls {

struct PenSettings {
  int Width = 1;
  QColor Color = Qt::black;
};

enum class BrushStyle { Solid, Clear };

struct BrushSettings {
  QColor Color = Qt::white;
  BrushStyle Style = BrushStyle::Solid;
};

// The drawing surface a paint handler gets. Coordinates are the paint box's
// own; lines are drawn without antialiasing. A one-pixel line leaves out its
// end point, whatever its direction, so that consecutive lines meet without a
// doubled pixel; wider lines have round ends and joins.
class Canvas {
 public:
  PenSettings Pen;
  BrushSettings Brush;

  void MoveTo(int x, int y) { position_ = {x, y}; }
  void LineTo(int x, int y);
  // Draws through points[0..lastIndex]; leaves the current position alone.
  template <typename PointLike>
  void Polyline(const PointLike* points, int lastIndex) {
    QPolygon polygon(lastIndex + 1);
    for (int i = 0; i <= lastIndex; ++i) polygon.setPoint(i, points[i].x, points[i].y);
    DrawPolyline(polygon);
  }
  // Fills from (left, top) up to but not including (right, bottom).
  void FillRect(int left, int top, int right, int bottom);

  // Only while the paint box paints.
  void Begin(QPainter* painter) { painter_ = painter; }
  void End() { painter_ = nullptr; }

 private:
  void Segment(QPoint from, QPoint to);
  void DrawPolyline(const QPolygon& polygon);
  void ThinSegment(QPoint from, QPoint to);

  QPainter* painter_ = nullptr;
  QPoint position_;
};

}  // namespace tamsel::controls
