#pragma once

#include <QFont>
#include <string_view>

namespace tamsel::fonts {

// The font configuration the program runs with, its own in place of the
// system's and the user's: the window's faces are built in, and they are
// drawn with these settings (grey antialiasing, slight hinting, the default
// LCD filter, as Debian sets them), so that the window's texts are the same
// pixels whatever the machine's or the user's fontconfig files say. The
// system's font folders stay known, for the dialogs and for any character
// the built-in faces lack, with the usual generic families; only their
// copies of the built-in faces are left out, so that those are the only
// ones of their kind.
std::string_view OwnFontConfiguration();

// Makes it the process's current fontconfig configuration. It must run
// before anything reads fonts; later calls do nothing. Returns false, and
// leaves fontconfig to itself, if the configuration could not be made.
// On Windows, which has no fontconfig, it chooses Qt's FreeType engine for
// the window instead, before the application object exists.
bool UseOwnFontConfiguration();

// The same settings for one font where no fontconfig gives them (Windows):
// slight hinting and grey antialiasing. On Linux the font stays as it is.
void ApplyOwnRendering(QFont& font);

}  // namespace tamsel::fonts
