#pragma once

#include <QFont>

#include "ui/layout.h"

namespace tamsel::ui {

// The face of a layout text on this system: the window was designed with
// Windows faces, which Linux lacks; the metric-compatible Liberation faces
// take their place (fontconfig would pick the far wider DejaVu Sans).
QFont LayoutFont(FontId id);

}  // namespace tamsel::ui
