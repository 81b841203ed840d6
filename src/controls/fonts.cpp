#include "controls/fonts.h"

#include <string_view>

#include "fonts/builtin_fonts.h"
#include "fonts/font_configuration.h"

namespace tamsel::controls {

QFont DesignedFont(const FontSpec& spec) {
  fonts::LoadBuiltInFonts();
  const std::string_view face = spec.face;
  QFont font(face == "Times New Roman" ? QStringLiteral("Liberation Serif")
                                       : QStringLiteral("Liberation Sans"));
  // Character heights are in pixels without internal leading, which is what
  // Qt's pixel size sets.
  font.setPixelSize(spec.characterHeight);
  font.setBold(spec.bold);
  fonts::ApplyOwnRendering(font);
  return font;
}

}  // namespace tamsel::controls
