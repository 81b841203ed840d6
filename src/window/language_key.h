#pragma once

namespace tamsel::window {

class TForm1;

// F2 switches the window to the next language (Languages()), keeping what
// it shows: Czech, Slovak, Ukrainian, Polish, German, English, and round.
void AttachLanguageKey(TForm1& form);

}  // namespace tamsel::window
