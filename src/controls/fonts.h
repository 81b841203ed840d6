#pragma once

#include <QFont>

namespace tamsel::controls {

// A text's font as the window was designed: a Windows face, a character
// height in pixels, bold or regular.
struct FontSpec {
  const char* face = "MS Sans Serif";
  int characterHeight = 11;
  bool bold = false;
};

// The font that stands in for a designed one on this system. Linux lacks the
// Windows faces; the metric-compatible Liberation faces take their place
// (fontconfig would pick the far wider DejaVu Sans).
QFont DesignedFont(const FontSpec& spec);

}  // namespace tamsel::controls
