#pragma once

#include <QColor>

#include "controls/control.h"
#include "controls/graphic_control.h"

namespace tamsel::controls {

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

}  // namespace tamsel::controls
