/*
 * Brings a form to a chosen state through its own handlers and scroll bar, without waiting for a
 * timer.
 */
#include "scenario.h"

#include <QApplication>

#include "window/form.h"

namespace tamsel::scenario {

void FormContact(window::TForm1& form) {
  form.Button1Click(form.Button1);
  for (int tick = 0; tick < 10; ++tick) form.Timer2Timer(nullptr);
}

void WalkTo(window::TForm1& form, int position) {
  // Ends only once the bar has taken each step, so it must be enabled and `position` within its
  // range.
  while (form.ScrollBar1->Position() != position) {
    const int step = position > form.ScrollBar1->Position() ? 1 : -1;
    form.ScrollBar1->SetPosition(form.ScrollBar1->Position() + step);
  }
}

void Settle() { QApplication::processEvents(); }

}  // namespace tamsel::scenario
