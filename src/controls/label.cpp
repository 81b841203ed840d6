#include "controls/label.h"

#include <QPainter>

namespace tamsel::controls {

Label::Label(QWidget* parent, const QString& caption, const QFont& font, QColor background)
    : Control<QWidget>(parent), background_(background) {
  setFont(font);
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetCaption(caption);
}

void Label::SetCaption(const QString& caption) {
  if (caption == caption_ && !caption_.isEmpty()) return;
  caption_ = caption;
  setAccessibleName(caption);
  const QFontMetrics metrics(font());
  resize(metrics.horizontalAdvance(caption), metrics.height());
  update();
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), background_);
  painter.setPen(Qt::black);
  painter.setFont(font());
  painter.drawText(0, QFontMetrics(font()).ascent(), caption_);
}

}  // namespace tamsel::controls
