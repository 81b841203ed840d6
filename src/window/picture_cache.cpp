#include "window/picture_cache.h"

#include <array>

#include "controls/image.h"

namespace tamsel::window {

namespace {

std::array<QImage, assets::kPictureCount> opaque;
std::array<QImage, assets::kPictureCount> keyed;

}  // namespace

void ForgetCachedPictures() {
  opaque.fill(QImage());
  keyed.fill(QImage());
}

const QImage& CachedPicture(assets::PictureId id, bool transparent) {
  const auto index = static_cast<std::size_t>(id);
  QImage& plain = opaque[index];
  // In the window surface's own format, so that each draw is a plain copy.
  if (plain.isNull()) plain = assets::DrawPicture(id).convertToFormat(QImage::Format_RGB32);
  if (!transparent) return plain;
  QImage& cut = keyed[index];
  if (cut.isNull()) cut = controls::WithTransparentColourLeftOut(plain);
  return cut;
}

}  // namespace tamsel::window
