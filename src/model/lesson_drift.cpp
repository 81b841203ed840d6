// While a current flows (+0.3 V and +0.4 V) the dashes creep round the
// circuit and the electrons drift from the semiconductor into the metal.
#include "model/lesson.h"

namespace tamsel {

void Lesson::Timer1Timer() {
  model_.FlowPhase = model_.FlowPhase + 1;
  if (model_.FlowPhase == 9) model_.FlowPhase = 1;
  // Two pixels a tick; the step back from phase 8 to 1 is 14 pixels, which
  // with the 16-pixel dash pattern looks like one more step forward.
  const std::int32_t p = model_.FlowPhase;
  Strip(58).SetLeft(12 + 2 * p);
  Strip(65).SetLeft(105 + 2 * p);
  Strip(67).SetLeft(119 - 2 * p);
  Strip(68).SetLeft(33 - 2 * p);
  Strip(70).SetTop(38 - 2 * p);
  Strip(57).SetTop(21 + 2 * p);

  // In the metal (410 and left of it) an electron moves 2 pixels a tick,
  // elsewhere 6; one that leaves the metal on the left comes back on the right.
  for (int k = kFirstElectron; k <= kLastElectron; ++k) {
    Sprite& electron = Electron(k);
    const std::int32_t left = electron.Left();
    std::int32_t moved = left <= 410 ? left - 2 : left - 6;
    if (moved < 10) moved = 810;
    electron.SetLeft(moved);
  }
  model_.PlaceCarriers();
}

}  // namespace tamsel
