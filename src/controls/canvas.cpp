#include "controls/canvas.h"

#include <QPainter>

#include "common/bresenham.h"

namespace tamsel::controls {

void Canvas::LineTo(int x, int y) {
  Segment(position_, {x, y});
  position_ = {x, y};
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  if (!painter_ || Brush.Style != BrushStyle::Solid || right <= left || bottom <= top) return;
  painter_->fillRect(QRect(left, top, right - left, bottom - top), Brush.Color);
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

// A wide polyline is one stroke with round joins; a thin one is its
// segments, each without its end point.
void Canvas::DrawPolyline(const QPolygon& polygon) {
  if (!painter_) return;
  if (Pen.Width <= 1) {
    for (int i = 1; i < polygon.size(); ++i) ThinSegment(polygon.point(i - 1), polygon.point(i));
    return;
  }
  painter_->setPen(WidePen(Pen));
  painter_->drawPolyline(polygon);
}

// Bresenham from `from` towards `to`, stopping one pixel short of `to`. Runs
// of pixels along a row or a column are filled as one rectangle: a vertical
// or horizontal line is one fill, not one per pixel.
void Canvas::ThinSegment(QPoint from, QPoint to) {
  QRect run;
  const auto fill = [this](const QRect& r) {
    if (!r.isEmpty()) painter_->fillRect(r, Pen.Color);
  };
  WalkLine(from.x(), from.y(), to.x(), to.y(), LineEnd::Left, [&](int x, int y) {
    if (run.isEmpty()) {
      run = QRect(x, y, 1, 1);
    } else if (run.height() == 1 && y == run.top() && (x == run.right() + 1 || x == run.left() - 1)) {
      run |= QRect(x, y, 1, 1);
    } else if (run.width() == 1 && x == run.left() && (y == run.bottom() + 1 || y == run.top() - 1)) {
      run |= QRect(x, y, 1, 1);
    } else {
      fill(run);
      run = QRect(x, y, 1, 1);
    }
  });
  fill(run);
}

}  // namespace tamsel::controls
