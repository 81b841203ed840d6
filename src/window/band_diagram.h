#pragma once

namespace tamsel {
class Model;
}
namespace tamsel::controls {
class Canvas;
}

namespace tamsel::window {

// The energy-band diagram as PaintBox1 shows it, in its own coordinates:
// straight lines while the materials stand apart, the computed curves with
// the depletion layer in contact. `barPosition` is the scroll bar's position,
// which decides whether the depletion layer is filled.
void PaintBandDiagram(controls::Canvas& canvas, const Model& model, int barPosition);

}  // namespace tamsel::window
