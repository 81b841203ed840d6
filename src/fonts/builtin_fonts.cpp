#include "fonts/builtin_fonts.h"

#include <QFontDatabase>
#include <QString>

#include "fonts/font_configuration.h"

namespace tamsel::fonts {

namespace {

bool Load() {
  UseOwnFontConfiguration();
  bool all = true;
  for (const char* face :
       {"LiberationSans-Bold.ttf", "LiberationSans-BoldItalic.ttf", "LiberationSerif-Bold.ttf"}) {
    const QString resource = QStringLiteral(":/tamsel/fonts/") + QLatin1String(face);
    all = QFontDatabase::addApplicationFont(resource) >= 0 && all;
  }
  return all;
}

}  // namespace

bool LoadBuiltInFonts() {
  static const bool loaded = Load();
  return loaded;
}

}  // namespace tamsel::fonts
