// The scroll bar sets the external voltage in tenths of a volt, -20..4.
#include "model/lesson.h"

namespace tamsel {

std::int32_t ChartFor(std::int32_t biasStep) {
  return biasStep <= -11  ? 38
         : biasStep <= -1 ? 37
         : biasStep <= 2  ? 33 + biasStep
                          : 36;
}

void Lesson::ScrollBar1Change(std::int32_t position) {
  BarPosition = position;
  // Some steps belong to single positions: the reversed battery goes away
  // only at 0, and the drifted electrons are gathered only at 0.2 V. A change
  // that skips positions (Home, End, a drag, a click far along the groove)
  // therefore takes each skipped position on its way, so the lesson ends as a
  // walk one step at a time would leave it.
  if (position != model_.PrevBiasStep) {
    const std::int32_t direction = position > model_.PrevBiasStep ? 1 : -1;
    for (std::int32_t b = model_.PrevBiasStep + direction; b != position; b += direction) {
      ApplyBias(b);
      model_.PrevBiasStep = b;
    }
  }
  ApplyBias(position);
  Tail();
  model_.PrevBiasStep = position;
}

// Everything that follows from bias step b, against the step before it in
// PrevBiasStep.
void Lesson::ApplyBias(std::int32_t b) {
  model_.BiasStep = b;
  BiasChart = ChartFor(b);
  ReadOut = b;

  if (b < 0) {
    ReversePolarity = true;
    ForwardPolarity = false;
    ReversedBattery = true;
  } else if (b > 0) {
    // The reversed battery is left as it is: coming up one step at a time,
    // it went at 0.
    ReversePolarity = false;
    ForwardPolarity = true;
  } else {
    ReversePolarity = false;
    ForwardPolarity = false;
    ReversedBattery = false;
  }

  CurrentStrips = b >= 3;
  ChargeSigns = !CurrentStrips;

  Timer1On = b > 2;
  if (b == 3) Timer1Interval = 120;
  if (b == 4) Timer1Interval = 70;

  if (b == 2) {
    // Gather every electron, drifted ones too, back to equilibrium.
    for (int k = kFirstElectron; k <= kLastElectron; ++k) Electron(k).SetLeft(model_.ContactLeft[k]);
  } else if (b < 2) {
    // Electron 19 stands just beyond the depletion edge; 20 and 21 keep their
    // distance as the layer widens and follow it back as it narrows.
    Electron(19).SetLeft(model_.DepletionEdge(b) + 15);
    if (b < model_.PrevBiasStep) {
      for (int k = 20; k <= 21; ++k) {
        Sprite& before = Electron(k - 1);
        if (before.Left() + 30 > Electron(k).Left()) Electron(k).SetLeft(before.Left() + 30);
      }
    }
    if (b > model_.PrevBiasStep) {
      for (int k = 20; k <= 21; ++k) {
        if (Electron(k).Left() > model_.ContactLeft[k]) Electron(k).SetLeft(Electron(k - 1).Left() + 30);
      }
    }
  }
}

}  // namespace tamsel
