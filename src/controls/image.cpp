/*
 * Loads a picture on first use, brings it to the surface's format and draws the part that falls in
 * the region being painted. Paint and OpaqueArea both go through Picture, which calls the source
 * once, then clears it, so a source still set means the picture is yet to be loaded. SetPicture
 * drops the old picture and leaves the loading to the next use.
 */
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
      // The key keeps its own alpha while qRgb gives 255, so only an opaque corner pixel can
      // match.
      if (qRgb(qRed(line[x]), qGreen(line[x]), qBlue(line[x])) == key) line[x] = 0;
    }
  }
  return result;
}

QImage::Format SurfaceFormatFor(const QImage& picture) {
  return picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
}

Image::Image(GraphicContainer& parent, const QString& name, QRect bounds, PictureSource source)
    : GraphicControl(parent, name, bounds), source_(std::move(source)) {}

const QImage& Image::Picture() const {
  if (source_) {
    picture_ = source_();
    source_ = nullptr;
    const QImage::Format format = SurfaceFormatFor(picture_);
    if (!picture_.isNull() && picture_.format() != format) picture_.convertTo(format);
    opaque_ = !picture_.isNull() && !picture_.hasAlphaChannel();
  }
  return picture_;
}

void Image::SetPicture(PictureSource source) {
  source_ = std::move(source);
  picture_ = QImage();
}

void Image::Paint(QPainter& painter, const QRect& part) {
  // Only the part of the picture inside the part being painted; the whole of
  // it, the usual case for a sprite, by Qt's shorter way.
  const QImage& picture = Picture();
  const QRect whole(Bounds().topLeft(), picture.size());
  const QRect shown = part & whole;
  if (shown == whole) {
    painter.drawImage(whole.topLeft(), picture);
  } else if (!shown.isEmpty()) {
    // The source rectangle is relative to the picture: with the box at (10, 20), a shown part at
    // (15, 20) is copied from (5, 0).
    painter.drawImage(shown.topLeft(), picture, shown.translated(-Bounds().topLeft()));
  }
}

QRect Image::OpaqueArea() const {
  // Loading comes first because it sets opaque_.
  const QImage& picture = Picture();
  if (!opaque_) return {};
  return Bounds() & QRect(Bounds().topLeft(), picture.size());
}

}  // namespace tamsel::controls
