#include "ui/canvas.h"

#include <QPainter>
#include <cstdlib>

namespace tamsel::ui {

void Canvas::LineTo(int x, int y) {
  Segment(position_, {x, y});
  position_ = {x, y};
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (!painter_ || Brush.Style != BrushStyle::Solid || right <= left || bottom <= top) return;
  painter_->fillRect(left, top, right - left, bottom - top, Brush.Color);
}

namespace {
QPen WidePen(const PenSettings& settings) {
  return QPen(settings.Color, settings.Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}
}  // namespace

void Canvas::Segment(QPoint from, QPoint to) {
  if (!painter_) return;
  if (Pen.Width <= 1) {
    ThinSegment(from, to);
    return;
  }
  painter_->setPen(WidePen(Pen));
  painter_->drawLine(from, to);
}

// A wide polyline is one stroke with round joins; a thin one is its segments,
// each without its end point.
void Canvas::DrawPolyline(const QPolygon& polygon) {
  if (!painter_) return;
  if (Pen.Width <= 1) {
    for (int i = 1; i < polygon.size(); ++i) ThinSegment(polygon.point(i - 1), polygon.point(i));
    return;
  }
  painter_->setPen(WidePen(Pen));
  painter_->drawPolyline(polygon);
}

// Bresenham from `from` towards `to`, stopping one pixel short of `to`.
void Canvas::ThinSegment(QPoint from, QPoint to) {
  const int dx = std::abs(to.x() - from.x());
  const int dy = -std::abs(to.y() - from.y());
  const int sx = from.x() < to.x() ? 1 : -1;
  const int sy = from.y() < to.y() ? 1 : -1;
  int error = dx + dy;
  int x = from.x();
  int y = from.y();
  while (x != to.x() || y != to.y()) {
    painter_->fillRect(x, y, 1, 1, Pen.Color);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

}  // namespace tamsel::ui
