#include "window_scenario.h"

#include <QApplication>

#include "scenario.h"
#include "window/form.h"

namespace tamsel::bench {

ShownWindow::ShownWindow() : form_(std::make_unique<window::TForm1>()) {
  form_->show();
  Settle();
}

ShownWindow::~ShownWindow() = default;

void ShownWindow::Settle() { scenario::Settle(); }

void ShownWindow::FormContact() {
  scenario::FormContact(*form_);
  Settle();
}

void ShownWindow::WalkTo(int position) {
  scenario::WalkTo(*form_, position);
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
