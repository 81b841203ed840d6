#pragma once

#include <QImage>

#include "assets/pictures.h"

namespace tamsel::assets {

// The red curves of the concentration charts. The apart chart has the
// metal's and the semiconductor's levels only; the six contact charts add the
// drop at the junction and the depleted layer that rises back to the bulk.
void DrawApartCurve(QImage& image);
void DrawContactCurve(QImage& image, PictureId chart);

}  // namespace tamsel::assets
