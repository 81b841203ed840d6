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
  // pixel of bevel width; only what lies in `dirty`.
  const auto fill = [&](int left, int top, int width, int height, const QColor& colour) {
    const QRect part = QRect(left, top, width, height) & dirty;
    if (!part.isEmpty()) painter.fillRect(part, colour);
  };
  for (int i = 0; i < bevelWidth_; ++i) {
    const int right = width() - 1 - i;
    const int bottom = height() - 1 - i;
    fill(i, i, right - i, 1, kBevelLight);
    fill(i, i, 1, bottom - i, kBevelLight);
    fill(i, bottom, right - i + 1, 1, kBevelShadow);
    fill(right, i, 1, bottom - i + 1, kBevelShadow);
  }
}

}  // namespace tamsel::controls
