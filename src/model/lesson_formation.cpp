// START brings the materials into contact in ten ticks of Timer2; STOP puts
// everything back apart, from the formation or from the contact.
#include "model/lesson.h"

namespace tamsel {

void Lesson::Button1Click() {
  // What the button reads alone decides, not ContactState.
  if (Button1 == Button1Reads::Start) {
    Start();
  } else {
    Stop();
  }
  Tail();
}

void Lesson::Start() {
  Button1 = Button1Reads::Stop;
  model_.ContactState = 1;
  Timer2On = true;
}

// The bar's position, PrevBiasStep, FlowPhase, the current strips, the
// reversed battery and the ions stay as they are; the next formation's end
// resets the bias and with it the strips and the battery.
void Lesson::Stop() {
  Button1 = Button1Reads::Start;
  Timer1On = false;
  Timer2On = false;
  model_.ContactState = 0;
  model_.BiasStep = 3;
  BarEnabled = false;
  ReadOut.reset();
  ReversePolarity = false;
  ForwardPolarity = false;
  ChargeSigns = false;
  ApartChart = true;
  BiasChart = 0;
  for (int k = kFirstElectron; k <= kLastElectron; ++k) Electron(k).SetLeft(model_.HomeLeft[k]);
}

// One tick of the formation. It keeps no counter: the stage and the end are
// read from where electrons 18 (Image22) and 17 (Image21) stand. Electron 18
// starts at 502 and moves 10 pixels a tick, so it reaches the metal at 402 on
// the tenth tick; the layout is never scaled, so the equality holds.
void Lesson::Timer2Timer() {
  // Electrons 19..23 close up behind electron 18 as it crosses.
  constexpr int kSteps[][2] = {{19, 8}, {20, 9}, {21, 5}, {22, 3}, {23, 1}, {18, 10}};
  for (const auto& [k, pixels] : kSteps) Electron(k).SetLeft(Electron(k).Left() - pixels);

  Sprite& electron18 = Electron(18);
  if (electron18.Left() < 470) {
    model_.BiasStep = 2;
    ChargeSigns = true;
  }
  if (electron18.Left() < 430) model_.BiasStep = 1;
  if (electron18.Left() == 402) EndFormation();

  Sprite& electron17 = Electron(17);
  if (electron17.Left() > 400) electron17.SetLeft(electron17.Left() - 10);
  if (electron17.Left() == 407) {
    // Four metal electrons make room for the two that cross.
    constexpr int kRoom[][2] = {{13, 283}, {14, 314}, {15, 341}, {16, 370}};
    for (const auto& [k, left] : kRoom) Electron(k).SetLeft(left);
  }
  Tail();
}

void Lesson::EndFormation() {
  model_.BiasStep = 0;
  Timer2On = false;
  for (int k = kFirstElectron; k <= kLastElectron; ++k) Electron(k).SetLeft(model_.ContactLeft[k]);
  // Electron 19 stands 15 pixels beyond the depletion edge at 0 V, not at its
  // ContactLeft.
  Electron(19).SetLeft(model_.DepletionEdge(model_.BiasStep) + 15);
  // A bias left from before the last STOP goes back to 0 here, through the
  // bar's own change, which runs at once inside this tick while the bar is
  // still disabled.
  if (BarPosition != 0) {
    BarPosition = 0;
    host_.BarMoved();
  }
  BarEnabled = true;
  ApartChart = false;
  BiasChart = 33;
}

void Lesson::Tail() {
  model_.ComputeBands();
  model_.PlaceCarriers();
}

}  // namespace tamsel
