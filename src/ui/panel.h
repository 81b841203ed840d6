#pragma once

#include <QColor>

#include "ui/control.h"

namespace tamsel::ui {

// A container with its own colour that clips its children; optionally with a
// raised bevel painted inside its box.
class Panel : public Control<QWidget> {
 public:
  Panel(QWidget* parent, QColor colour, int bevelWidth);
  QColor Colour() const { return colour_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
  int bevelWidth_;
};

}  // namespace tamsel::ui
