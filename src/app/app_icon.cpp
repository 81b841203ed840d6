#include "app/app_icon.h"

#include "assets/pictures.h"

namespace tamsel::app {

QImage AppIcon(int size) {
  QImage electron = assets::DrawPicture(assets::PictureId::Electron).convertToFormat(QImage::Format_ARGB32);
  // The white around the ring, the colour of the bottom-left corner, shows
  // the desktop through.
  const QImage corners =
      electron.createMaskFromColor(electron.pixel(0, electron.height() - 1), Qt::MaskOutColor);
  electron.setAlphaChannel(corners);
  return electron.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tamsel::app
