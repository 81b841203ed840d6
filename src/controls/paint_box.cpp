#include "controls/paint_box.h"

#include <QPainter>

namespace tamsel::controls {

void PaintBox::Repaint() {
  if (Visible()) Parent().repaint(Bounds());
}

void PaintBox::Paint(QPainter& painter, const QRect&) {
  if (!OnPaint) return;
  canvas_.Begin(&painter);
  canvas_.Brush.Color = Qt::white;  // the paint box's colour, from its parent
  OnPaint();
  canvas_.End();
}

}  // namespace tamsel::controls
