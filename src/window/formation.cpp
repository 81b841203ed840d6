// START brings the materials into contact in ten ticks of Timer2; STOP puts
// everything back apart, from the formation or from the contact.
#include "window/form.h"

namespace tamsel::window {

void TForm1::Button1Click(const void*) {
  // The caption alone decides: exactly "START" starts, anything else stops.
  if (Button1->Caption() == tr("START")) {
    Button1->SetCaption(tr("STOP"));
    model.ContactState = 1;
    Timer2->SetEnabled(true);
  } else {
    Button1->SetCaption(tr("START"));
    Timer1->SetEnabled(false);
    Timer2->SetEnabled(false);
    model.ContactState = 0;
    model.BiasStep = 3;
    // The position, the strips, the reversed battery and the marker stay as
    // they are until the next formation's end resets the bias.
    ScrollBar1->SetEnabled(false);
    Label1->SetCaption(tr("Vnější napětí:  0,0V"));
    for (Image* sign : {Image29, Image30, Image3, Image4, Image1, Image2}) sign->SetVisible(false);
    Image32->SetVisible(true);
    for (Image* chart : {Image33, Image34, Image35, Image36, Image37, Image38}) {
      chart->SetVisible(false);
    }
    for (int k = kFirstElectron; k <= kLastElectron; ++k) model.Particles[k]->SetLeft(model.HomeLeft[k]);
  }
  model.ComputeBands();
  model.PlaceCarriers();
  PaintBox1->Repaint();
}

// One tick of the formation. It keeps no counter: the stage and the end are
// read from where electrons 18 (Image22) and 17 (Image21) stand. Electron 18
// starts at 502 and moves 10 pixels a tick, so it reaches the metal at 402 on
// the tenth tick; the layout is never scaled, so the equality holds.
void TForm1::Timer2Timer(const void*) {
  Image23->SetLeft(Image23->Left() - 8);
  Image24->SetLeft(Image24->Left() - 9);
  Image25->SetLeft(Image25->Left() - 5);
  Image26->SetLeft(Image26->Left() - 3);
  Image27->SetLeft(Image27->Left() - 1);
  Image22->SetLeft(Image22->Left() - 10);

  if (Image22->Left() < 470) {
    model.BiasStep = 2;
    Image1->SetVisible(true);
    Image2->SetVisible(true);
  }
  if (Image22->Left() < 430) model.BiasStep = 1;
  if (Image22->Left() == 402) {
    model.BiasStep = 0;
    Timer2->SetEnabled(false);
    for (int k = kFirstElectron; k <= kLastElectron; ++k) model.Particles[k]->SetLeft(model.ContactLeft[k]);
    Image23->SetLeft(model.DepletionEdge(model.BiasStep) + 15);
    // A bias left from before the last STOP goes back to 0 here, through the
    // scroll bar's own handler, which runs at once inside this call. The bar
    // is still disabled and refuses everyone else.
    scrollBar1Access_->SetPosition(0);
    ScrollBar1->SetEnabled(true);
    Image32->SetVisible(false);
    Image33->SetVisible(true);
  }
  if (Image21->Left() > 400) Image21->SetLeft(Image21->Left() - 10);
  if (Image21->Left() == 407) {
    // Four metal electrons make room for the two that cross.
    Image17->SetLeft(283);
    Image18->SetLeft(314);
    Image19->SetLeft(341);
    Image20->SetLeft(370);
  }
  model.ComputeBands();
  model.PlaceCarriers();
  PaintBox1->Repaint();
}

}  // namespace tamsel::window
