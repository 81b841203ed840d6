#include "app/app_icon.h"

#include <QImage>
#include <QPixmap>

#include "app/app_icon_pixels.h"

namespace tamsel::app {

QIcon AppIcon() {
  QIcon icon;
  for (const IconPixels& image : AppIconPixels()) {
    icon.addPixmap(QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(image.argb), image.size,
                                             image.size, QImage::Format_ARGB32_Premultiplied)));
  }
  return icon;
}

}  // namespace tamsel::app
