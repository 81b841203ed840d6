#include "controls/panel.h"

#include <QPainter>

namespace tamsel::controls {

namespace {
const QColor kBevelLight(255, 255, 255);
const QColor kBevelShadow(160, 160, 160);
}  // namespace

Panel::Panel(QWidget* parent, QColor colour, int bevelWidth)
    : Control<GraphicContainer>(parent), colour_(colour), bevelWidth_(bevelWidth) {
  // The panel paints every pixel of its box, so nothing beneath it needs painting.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::PaintBackground(QPainter& painter, const QRect& dirty) {
  painter.fillRect(dirty, colour_);
  // Light on the top and left, shadow on the bottom and right, one ring per
  // pixel of bevel width.
  for (int i = 0; i < bevelWidth_; ++i) {
    const int right = width() - 1 - i;
    const int bottom = height() - 1 - i;
    painter.fillRect(i, i, right - i, 1, kBevelLight);
    painter.fillRect(i, i, 1, bottom - i, kBevelLight);
    painter.fillRect(i, bottom, right - i + 1, 1, kBevelShadow);
    painter.fillRect(right, i, 1, bottom - i + 1, kBevelShadow);
  }
}

}  // namespace tamsel::controls
