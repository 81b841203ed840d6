#pragma once

namespace tamsel::fonts {

// The faces the window and its pictures draw with, built into the program so
// that it looks the same on every machine, whatever fonts it has: Liberation
// Sans Bold and Bold Italic, and Liberation Serif Bold. The first call makes
// them known to Qt's font database; later calls do nothing. Needs the
// application object. Returns whether every face could be loaded.
bool LoadBuiltInFonts();

}  // namespace tamsel::fonts
