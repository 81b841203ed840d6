#include "controls/image.h"

#include <QPainter>

namespace tamsel::controls {

QImage WithTransparentColourLeftOut(const QImage& picture) {
  QImage result = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  if (result.isNull()) return result;
  const QRgb key = picture.pixel(0, picture.height() - 1);
  for (int y = 0; y < result.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
    for (int x = 0; x < result.width(); ++x) {
      if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == key) line[x] = 0;
    }
  }
  return result;
}

Image::Image(GraphicContainer& parent, const QString& name, QRect bounds, PictureSource source)
    : GraphicControl(parent, name, bounds), source_(std::move(source)) {}

const QImage& Image::Picture() const {
  if (source_) {
    picture_ = source_();
    source_ = nullptr;
  }
  return picture_;
}

void Image::Paint(QPainter& painter, const QRect& dirty) {
  // Only the part of the picture inside the box and the repainted region.
  const QImage& picture = Picture();
  const QRect part = dirty & QRect(QPoint(0, 0), picture.size());
  if (!part.isEmpty()) painter.drawImage(part.topLeft(), picture, part);
}

}  // namespace tamsel::controls
