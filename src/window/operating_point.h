#pragma once

namespace tamsel {
class Model;
}
namespace tamsel::controls {
class Canvas;
}

namespace tamsel::window {

// The operating point on the characteristic, in PaintBox2's coordinates: two
// red lines to the point for the scroll bar's position `barPosition`.
void PaintOperatingPoint(controls::Canvas& canvas, const Model& model, int barPosition);

}  // namespace tamsel::window
