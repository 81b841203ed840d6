// The scroll bar sets the external voltage in tenths of a volt, -20..4.
#include "window/form.h"

namespace tamsel::window {

namespace {

QString ReadOut(int b) {
  const int magnitude = b < 0 ? -b : b;
  const QString volts = QString::number(magnitude / 10);
  const QString tenths = QString::number(magnitude % 10);
  // %1 whole volts, %2 tenths. In Czech a comma; the minus stands right after
  // the colon, and a positive voltage keeps its place with a second space.
  return b < 0 ? TForm1::tr("Vnější napětí: -%1,%2 V").arg(volts, tenths)
               : TForm1::tr("Vnější napětí:  %1,%2 V").arg(volts, tenths);
}

}  // namespace

void TForm1::ScrollBar1Change(const void*) {
  const int target = ScrollBar1->Position();
  // Some steps belong to single positions: the reversed battery goes away
  // only at 0, and the drifted electrons are gathered only at 0.2 V. A change
  // that skips positions (Home, End, a drag, a click far along the groove)
  // therefore takes each skipped position on its way, so the window ends as a
  // walk one step at a time would leave it; only the last one is drawn.
  if (target != model.PrevBiasStep) {
    const int direction = target > model.PrevBiasStep ? 1 : -1;
    for (int b = model.PrevBiasStep + direction; b != target; b += direction) {
      ApplyBias(b);
      model.PrevBiasStep = b;
    }
  }
  ApplyBias(target);
  model.ComputeBands();
  model.PlaceCarriers();
  // Both at once, in one paint of the window with everything else changed.
  controls::RepaintTogether({PaintBox1, PaintBox2});
  model.PrevBiasStep = ScrollBar1->Position();
}

// Everything that follows from bias step b, against the step before it in
// PrevBiasStep.
void TForm1::ApplyBias(int b) {
  model.BiasStep = b;

  for (Image* chart : {Image33, Image34, Image35, Image36, Image37, Image38}) chart->SetVisible(false);
  Image* chart = b <= -11  ? Image38
                 : b <= -1 ? Image37
                 : b == 0  ? Image33
                 : b == 1  ? Image34
                 : b == 2  ? Image35
                           : Image36;
  chart->SetVisible(true);

  Label1->SetCaption(ReadOut(b));

  if (b < 0) {
    Image29->SetVisible(true);
    Image30->SetVisible(true);
    Image3->SetVisible(false);
    Image4->SetVisible(false);
    Image69->SetVisible(true);
  } else if (b > 0) {
    Image29->SetVisible(false);
    Image30->SetVisible(false);
    Image3->SetVisible(true);
    Image4->SetVisible(true);
  } else {
    for (Image* sign : {Image29, Image30, Image3, Image4, Image69}) sign->SetVisible(false);
  }

  const bool current = b >= 3;
  Image1->SetVisible(!current);
  Image2->SetVisible(!current);
  for (Image* strip : {Image65, Image58, Image57, Image70, Image68, Image67}) strip->SetVisible(current);

  Timer1->SetEnabled(b > 2);
  if (b == 3) Timer1->SetInterval(120);
  if (b == 4) Timer1->SetInterval(70);

  if (b == 2) {
    // Gather every electron, drifted ones too, back to equilibrium.
    for (int k = kFirstElectron; k <= kLastElectron; ++k) model.Particles[k]->SetLeft(model.ContactLeft[k]);
  } else if (b < 2) {
    // Electron 19 stands just beyond the depletion edge; 20 and 21 keep their
    // distance as the layer widens and follow it back as it narrows.
    Image23->SetLeft(model.DepletionEdge(b) + 15);
    if (b < model.PrevBiasStep) {
      for (int k = 20; k <= 21; ++k) {
        Sprite& before = *model.Particles[k - 1];
        Sprite& electron = *model.Particles[k];
        if (before.Left() + 30 > electron.Left()) electron.SetLeft(before.Left() + 30);
      }
    }
    if (b > model.PrevBiasStep) {
      for (int k = 20; k <= 21; ++k) {
        Sprite& electron = *model.Particles[k];
        if (electron.Left() > model.ContactLeft[k]) electron.SetLeft(model.Particles[k - 1]->Left() + 30);
      }
    }
  }
}

}  // namespace tamsel::window
