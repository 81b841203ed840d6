#include "ui/paint_box.h"

#include <QPainter>

namespace tamsel::ui {

void PaintBox::paintEvent(QPaintEvent*) {
  if (!OnPaint) return;
  QPainter painter(this);
  canvas_.Begin(&painter);
  canvas_.Brush.Color = Qt::white;  // the paint box's colour, from its parent
  OnPaint();
  canvas_.End();
}

}  // namespace tamsel::ui
