#include "ui/fonts.h"

namespace tamsel::ui {

namespace {

// Character heights are in pixels without internal leading, which is what
// Qt's pixel size sets.
QFont Face(const char* family, int characterHeight) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(characterHeight);
  font.setBold(true);
  return font;
}

}  // namespace

QFont LayoutFont(FontId id) {
  switch (id) {
    case FontId::Label1:
      return Face("Liberation Serif", 16);  // designed in Times New Roman
    case FontId::Kov:
    case FontId::N:
      return Face("Liberation Sans", 32);  // designed in (Microsoft) MS Sans Serif
    case FontId::PlusMinus:
      return Face("Liberation Sans", 19);
    case FontId::Button1:
      return Face("Liberation Serif", 11);
    case FontId::None:
      break;
  }
  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(11);
  return font;
}

}  // namespace tamsel::ui
