#pragma once

#include <QColor>

#include "ui/control.h"
#include "ui/graphic_control.h"

namespace tamsel::ui {

// A container with its own colour that clips its children; optionally with a
// raised bevel painted inside its box.
class Panel : public Control<GraphicContainer> {
 public:
  Panel(QWidget* parent, QColor colour, int bevelWidth);
  QColor Colour() const { return colour_; }

 protected:
  void PaintBackground(QPainter& painter, const QRect& dirty) override;

 private:
  QColor colour_;
  int bevelWidth_;
};

}  // namespace tamsel::ui
