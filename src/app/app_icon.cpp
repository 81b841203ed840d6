#include "ui/app_icon.h"

#include "ui/image.h"
#include "ui/picture_cache.h"

namespace tamsel::ui {

QImage AppIcon(int size) {
  const QImage electron = CachedPicture(assets::PictureId::Electron, true);
  return electron.scaled(size, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

}  // namespace tamsel::ui
