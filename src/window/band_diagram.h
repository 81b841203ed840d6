#pragma once

#include <QByteArray>

namespace tamsel {
class Model;
}
namespace tamsel::controls {
class Canvas;
}

namespace tamsel::window {

class TForm1;

// The energy-band diagram as PaintBox1 shows it, in its own coordinates:
// straight lines while the materials stand apart, the computed curves with
// the depletion layer in contact. `barPosition` is the scroll bar's position,
// which decides whether the depletion layer is filled.
void PaintBandDiagram(controls::Canvas& canvas, const Model& model, int barPosition);

// Everything PaintBandDiagram reads, as bytes: apart, only that; in contact,
// whether the depletion layer is filled and where it ends, the junction and
// the points of the curves. Equal states draw equal diagrams.
QByteArray BandDiagramState(const Model& model, int barPosition);

// What the kept diagrams of PaintBox1 may take together: three at the
// layout's size, a little over 1 MB each.
inline constexpr qsizetype kKeptBandDiagramBytes = 4 * 1024 * 1024;

// Has PaintBox1 keep its diagram as pictures, one per state (the bias, the
// formation's stage, apart), for the last few states: a bias change draws the
// diagram only for a state not seen lately, and a tick that moves sprites
// over it copies it instead of drawing it again.
void KeepBandDiagramPictures(TForm1& form);

}  // namespace tamsel::window
