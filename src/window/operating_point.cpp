#include "window/operating_point.h"

#include "controls/canvas.h"
#include "model/model.h"
#include "window/form.h"

namespace tamsel::window {

void PaintOperatingPoint(controls::Canvas& canvas, const Model& model, int barPosition) {
  const Point point = model.OperatingPoints[barPosition];
  canvas.Pen.Width = 1;
  canvas.Pen.Color = Qt::red;
  // From the voltage axis through the point and 4 pixels beyond it.
  canvas.MoveTo(point.x, 104);
  canvas.LineTo(point.x, barPosition < 0 ? point.y + 4 : point.y - 4);
  // From the current axis to the point.
  canvas.MoveTo(141, point.y);
  canvas.LineTo(point.x, point.y);
}

void TForm1::PaintBox2Paint(const void*) {
  PaintOperatingPoint(PaintBox2->GetCanvas(), model, ScrollBar1->Position());
}

}  // namespace tamsel::window
