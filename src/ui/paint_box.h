#pragma once

#include <functional>

#include "ui/canvas.h"
#include "ui/control.h"

namespace tamsel::ui {

// A box that paints only what its handler draws; the rest shows what lies
// beneath. Repaint paints it at once, inside the caller, beneath first.
class PaintBox : public Control<QWidget> {
 public:
  explicit PaintBox(QWidget* parent) : Control<QWidget>(parent) {}

  Canvas& GetCanvas() { return canvas_; }
  void Repaint() { repaint(); }

  std::function<void()> OnPaint;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  Canvas canvas_;
};

}  // namespace tamsel::ui
