#include "controls/graphic_control.h"

#include <QPaintEvent>
#include <QPainter>

namespace tamsel::controls {

GraphicControl::GraphicControl(GraphicContainer& parent, const QString& name, QRect bounds)
    : parent_(parent), name_(name), bounds_(bounds) {}

void GraphicControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  parent_.Invalidate(bounds_);
}

void GraphicControl::MoveTo(QPoint topLeft) {
  if (topLeft == bounds_.topLeft()) return;
  const QRect left = bounds_;
  bounds_.moveTopLeft(topLeft);
  if (visible_) parent_.Invalidate(left.united(bounds_));
}

void GraphicContainer::paintEvent(QPaintEvent* event) {
  pending_ = QRect();
  QPainter painter(this);
  const QRect dirty = event->rect();
  PaintBackground(painter, dirty);
  for (const auto& child : graphics_) {
    const QRect box = child->Bounds();
    if (!child->Visible() || !event->region().intersects(box)) continue;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    painter.translate(box.topLeft());
    child->Paint(painter, dirty.translated(-box.topLeft()) & QRect(QPoint(0, 0), box.size()));
    painter.restore();
  }
}

}  // namespace tamsel::controls
