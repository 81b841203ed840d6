#pragma once

#include <QColor>
#include <QPoint>
#include <QPolygon>
#include <optional>

#include "controls/wide_lines.h"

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
    if (const WideLines::Pixels* pixels = painter_ ? WideLinePixels() : nullptr) {
      // Straight into the picture, each segment with round ends.
      const QRgb colour = Pen.Color.rgb();
      if (lastIndex == 0) WideLines::Segment(*pixels, At(points[0]), At(points[0]), Pen.Width, colour);
      for (int i = 1; i <= lastIndex; ++i) {
        WideLines::Segment(*pixels, At(points[i - 1]), At(points[i]), Pen.Width, colour);
      }
      return;
    }
    QPolygon polygon(lastIndex + 1);
    for (int i = 0; i <= lastIndex; ++i) polygon.setPoint(i, points[i].x, points[i].y);
    DrawPolyline(polygon);
  }
  // Fills from (left, top) up to but not including (right, bottom).
  void FillRect(int left, int top, int right, int bottom);

  // Only while the paint box paints.
  void Begin(QPainter* painter) {
    painter_ = painter;
    targetKnown_ = false;
  }
  void End() {
    painter_ = nullptr;
    preparing_ = false;
    targetKnown_ = false;
  }
  // Until End, nothing is drawn: the wide lines asked for have their masks
  // made ready (wide_lines.h), so that drawing them later only copies them.
  void BeginPreparing() {
    painter_ = nullptr;
    preparing_ = true;
    targetKnown_ = false;
  }

 private:
  template <typename PointLike>
  static QPoint At(const PointLike& p) {
    return QPoint(p.x, p.y);
  }
  void Segment(QPoint from, QPoint to);
  void DrawPolyline(const QPolygon& polygon);
  void ThinSegment(QPoint from, QPoint to);
  const WideLines::Pixels* StraightPixels() const;
  const WideLines::Pixels* WideLinePixels() const;

  QPainter* painter_ = nullptr;
  bool preparing_ = false;
  // Whether the painter paints straight into an image, asked once a paint:
  // the canvas changes nothing of the painter that it depends on.
  mutable bool targetKnown_ = false;
  mutable std::optional<WideLines::Pixels> target_;
  QPoint position_;
};

}  // namespace tamsel::controls
