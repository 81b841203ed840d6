/*
 * Follows a painter through its engine to the device, and returns that only if direct pixel writes
 * suit it.
 */
#include "controls/painted_image.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

namespace tamsel::controls {

QImage* PaintedImage(QPainter& painter) {
  QPaintEngine* engine = painter.paintEngine();
  QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
  if (!device || device->devType() != QInternal::Image) return nullptr;
  auto* image = static_cast<QImage*>(device);
  // Writing into shared pixel data would change the other copies too.
  if (!image->isDetached() || image->devicePixelRatio() != 1.0) return nullptr;
  return image;
}

}  // namespace tamsel::controls
