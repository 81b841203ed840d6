// The lesson's state put on the components. Writing a value a component
// already has does nothing, so each handler can show the whole lesson.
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

void TForm1::ShowLesson() {
  Button1->SetCaption(lesson.Button1 == Button1Reads::Start ? tr("START") : tr("STOP"));
  Timer1->SetEnabled(lesson.Timer1On);
  if (lesson.Timer1Interval) Timer1->SetInterval(*lesson.Timer1Interval);
  Timer2->SetEnabled(lesson.Timer2On);
  ScrollBar1->SetEnabled(lesson.BarEnabled);
  Label1->SetCaption(lesson.ReadOut ? ReadOut(*lesson.ReadOut) : tr("Vnější napětí:  0,0V"));

  for (Image* sign : {Image29, Image30}) sign->SetVisible(lesson.ReversePolarity);
  for (Image* sign : {Image3, Image4}) sign->SetVisible(lesson.ForwardPolarity);
  Image69->SetVisible(lesson.ReversedBattery);
  for (Image* sign : {Image1, Image2}) sign->SetVisible(lesson.ChargeSigns);
  Image32->SetVisible(lesson.ApartChart);
  for (Image* chart : {Image33, Image34, Image35, Image36, Image37, Image38}) {
    chart->SetVisible(chart == imagesByNumber_[static_cast<std::size_t>(lesson.BiasChart)]);
  }
  for (Image* strip : {Image65, Image58, Image57, Image70, Image68, Image67}) {
    strip->SetVisible(lesson.CurrentStrips);
  }
  // Last, as a position the lesson set itself runs the bar's change handler
  // at once, which finds the window as the lesson stands.
  scrollBar1Access_->SetPosition(lesson.BarPosition);
}

}  // namespace tamsel::window
