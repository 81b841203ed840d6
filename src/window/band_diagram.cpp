#include "window/band_diagram.h"

#include <cstring>

#include "controls/canvas.h"
#include "model/model.h"
#include "window/form.h"

namespace tamsel::window {

namespace {

const QColor kMoneyGreen(192, 220, 192);

void PaintApart(Canvas& canvas) {
  canvas.Pen.Width = 2;
  canvas.Pen.Color = Qt::black;
  canvas.MoveTo(410, 0);  // the metal's surface
  canvas.LineTo(410, 320);
  canvas.MoveTo(423, 0);  // the semiconductor's surface, 13 pixels away
  canvas.LineTo(423, 320);
  canvas.Pen.Width = 3;
  canvas.MoveTo(0, 140);  // the metal's Fermi level
  canvas.LineTo(409, 140);
  canvas.MoveTo(423, 70);  // conduction band edge
  canvas.LineTo(833, 70);
  canvas.MoveTo(423, 170);  // valence band edge
  canvas.LineTo(833, 170);
  // The semiconductor's Fermi level, 40 pixels above the metal's, dashed.
  for (int k = 0; k <= 22; ++k) {
    canvas.Pen.Width = 2;
    canvas.MoveTo(425 + 18 * k, 100);
    canvas.LineTo(434 + 18 * k, 100);
  }
}

// The semiconductor's Fermi level in contact is 25 dashes along its curve:
// dash k joins its points 2k - 1 and 2k, so the junction point starts none.
constexpr int kFermiDashes = 25;
constexpr int FermiDashStart(int k) { return kFermiCurve + 2 * k - 1; }
constexpr int FermiDashEnd(int k) { return kFermiCurve + 2 * k; }

void PaintInContact(Canvas& canvas, const Model& model, int barPosition) {
  // The fill follows the scroll bar's position, its width the bias step: a
  // formation that starts at +0.3 V or +0.4 V shows none until its end.
  if (barPosition < 3) {
    canvas.Brush.Color = kMoneyGreen;
    canvas.Brush.Style = controls::BrushStyle::Solid;
    canvas.FillRect(model.Origin.x, 2, model.DepletionEdge(model.BiasStep), 318);
  }
  canvas.Pen.Width = 3;
  canvas.Pen.Color = Qt::black;
  canvas.MoveTo(0, 140);
  canvas.LineTo(415, 140);
  canvas.Polyline(model.BandPoints.From(kConductionEdge), kRunLength - 1);
  canvas.Polyline(model.BandPoints.From(kValenceEdge), kRunLength - 1);
  canvas.Pen.Width = 2;
  for (int k = 1; k <= kFermiDashes; ++k) {
    const Point from = model.BandPoints[FermiDashStart(k)];
    const Point to = model.BandPoints[FermiDashEnd(k)];
    canvas.MoveTo(from.x, from.y);
    canvas.LineTo(to.x, to.y);
  }
  // The junction, drawn last over the fill's edge and the curves' ends.
  canvas.MoveTo(model.Origin.x, 0);
  canvas.LineTo(model.Origin.x, 320);
}

}  // namespace

void PaintBandDiagram(Canvas& canvas, const Model& model, int barPosition) {
  if (model.ContactState == 0) {
    PaintApart(canvas);
  } else {
    PaintInContact(canvas, model, barPosition);
  }
}

QByteArray BandDiagramState(const Model& model, int barPosition) {
  if (model.ContactState == 0) return QByteArray(1, '\0');
  constexpr int kFirst = kConductionEdge;
  constexpr int kLast = kFermiCurve + kRunLength - 1;
  const bool filled = barPosition < 3;
  const std::int32_t head[] = {1, filled, filled ? model.DepletionEdge(model.BiasStep) : 0, model.Origin.x};
  const auto pointBytes = static_cast<qsizetype>((kLast - kFirst + 1) * sizeof(Point));
  QByteArray state(static_cast<qsizetype>(sizeof head) + pointBytes, Qt::Uninitialized);
  std::memcpy(state.data(), head, sizeof head);
  std::memcpy(state.data() + sizeof head, model.BandPoints.From(kFirst),
              static_cast<std::size_t>(pointBytes));
  return state;
}

void KeepBandDiagramPictures(TForm1& form) {
  // Nothing lies beneath PaintBox1 but its panel's colour.
  form.PaintBox1->KeepPictures(form.Panel2->Colour(), kKeptBandDiagramBytes,
                               [&form] { return BandDiagramState(form.model, form.ScrollBar1->Position()); });
}

void TForm1::PaintBox1Paint(const void*) {
  PaintBandDiagram(PaintBox1->GetCanvas(), model, ScrollBar1->Position());
}

}  // namespace tamsel::window
