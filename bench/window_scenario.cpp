#include "window_scenario.h"

#include <QApplication>

#include "ui/form.h"

namespace tamsel::bench {

ShownWindow::ShownWindow() : form_(std::make_unique<ui::TForm1>()) {
  ui::Form1 = form_.get();
  form_->show();
  Settle();
}

ShownWindow::~ShownWindow() = default;

void ShownWindow::Settle() { QApplication::processEvents(); }

void ShownWindow::FormContact() {
  form_->Button1Click(form_->Button1);
  for (int tick = 0; tick < 10; ++tick) form_->Timer2Timer(nullptr);
  Settle();
}

void ShownWindow::WalkTo(int position) {
  while (form_->ScrollBar1->Position() != position) {
    const int step = position > form_->ScrollBar1->Position() ? 1 : -1;
    form_->ScrollBar1->SetPosition(form_->ScrollBar1->Position() + step);
  }
  Settle();
}

void ShownWindow::HoldDriftTimer() {
  form_->Timer1->OnTimer = [] {};
}

void ShownWindow::ModelFor(int bias) {
  form_->model.BiasStep = bias;
  form_->model.ComputeBands();
  form_->model.PlaceCarriers();
}

void ShownWindow::BiasChange(int position) {
  form_->ScrollBar1->SetPosition(position);
  Settle();
}

void ShownWindow::DriftTick() {
  form_->Timer1Timer(nullptr);
  Settle();
}

void ShownWindow::FullRepaint() { form_->repaint(); }

}  // namespace tamsel::bench
