#pragma once

#include <QImage>

#include "assets/pictures.h"

namespace tamsel::window {

// Each picture is drawn once per process and shared by every control that
// shows it; a transparent control gets it with its transparent colour left out.
const QImage& CachedPicture(assets::PictureId id, bool transparent);

// Forgets every picture drawn, so that the next CachedPicture draws it
// again: after a change of language, for the pictures with words in them.
void ForgetCachedPictures();

}  // namespace tamsel::window
