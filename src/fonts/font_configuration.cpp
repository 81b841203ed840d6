#include "fonts/font_configuration.h"

#include <fontconfig/fontconfig.h>

namespace tamsel::fonts {

// Reading the system's configuration costs more than the window's whole
// first paint: fontconfig parses every file it ships, in use or not, and
// every face Qt sets up is then run through all of the system's rules.
std::string_view OwnFontConfiguration() {
  return R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts</dir>
  <dir>/usr/local/share/fonts</dir>
  <dir prefix="xdg">fonts</dir>
  <cachedir>/var/cache/fontconfig</cachedir>
  <cachedir prefix="xdg">fontconfig</cachedir>
  <match target="pattern">
    <edit name="antialias" mode="append"><bool>true</bool></edit>
    <edit name="hinting" mode="append"><bool>true</bool></edit>
    <edit name="hintstyle" mode="append"><const>hintslight</const></edit>
    <edit name="lcdfilter" mode="append"><const>lcddefault</const></edit>
  </match>
  <alias><family>Sans Serif</family><prefer><family>sans-serif</family></prefer></alias>
  <alias><family>Sans</family><prefer><family>sans-serif</family></prefer></alias>
  <alias><family>Monospace</family><prefer><family>monospace</family></prefer></alias>
  <alias><family>sans-serif</family><prefer><family>DejaVu Sans</family><family>Liberation Sans</family></prefer></alias>
  <alias><family>serif</family><prefer><family>DejaVu Serif</family><family>Liberation Serif</family></prefer></alias>
  <alias><family>monospace</family><prefer><family>DejaVu Sans Mono</family><family>Liberation Mono</family></prefer></alias>
  <match target="pattern">
    <edit name="family" mode="append_last"><string>sans-serif</string></edit>
  </match>
  <selectfont>
    <rejectfont>
      <pattern><patelt name="outline"><bool>false</bool></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Sans</string></patelt><patelt name="weight"><const>bold</const></patelt></pattern>
      <pattern><patelt name="family"><string>Liberation Serif</string></patelt><patelt name="weight"><const>bold</const></patelt></pattern>
    </rejectfont>
  </selectfont>
</fontconfig>
)";
}

namespace {

bool Use() {
  FcConfig* config = FcConfigCreate();
  if (!config) return false;
  // Paths are the machine's own, whatever FONTCONFIG_SYSROOT says: a
  // fontconfig with a system root takes the built-in faces' resource names
  // for files under it, and loses them.
  FcConfigSetSysRoot(config, nullptr);
  const std::string_view text = OwnFontConfiguration();
  const bool made =
      FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(text.data()), FcTrue) &&
      FcConfigBuildFonts(config) && FcConfigSetCurrent(config);
  // The current configuration holds a reference of its own.
  FcConfigDestroy(config);
  return made;
}

}  // namespace

bool UseOwnFontConfiguration() {
  static const bool used = Use();
  return used;
}

// Fontconfig gives every face its settings (above).
void ApplyOwnRendering(QFont&) {}

}  // namespace tamsel::fonts
