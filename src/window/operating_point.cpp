// The operating point on the characteristic, for the scroll bar's position.
#include "ui/form.h"

namespace tamsel::ui {

void TForm1::PaintBox2Paint(const void*) {
  Canvas& canvas = PaintBox2->GetCanvas();
  const int p = ScrollBar1->Position();
  const Point point = model.OperatingPoints[p];
  canvas.Pen.Width = 1;
  canvas.Pen.Color = Qt::red;
  // From the voltage axis through the point and 4 pixels beyond it.
  canvas.MoveTo(point.x, 104);
  canvas.LineTo(point.x, p < 0 ? point.y + 4 : point.y - 4);
  // From the current axis to the point.
  canvas.MoveTo(141, point.y);
  canvas.LineTo(point.x, point.y);
}

}  // namespace tamsel::ui
