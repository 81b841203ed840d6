#pragma once

#include <functional>

#include "controls/canvas.h"
#include "controls/graphic_control.h"

namespace tamsel::controls {

// A box that paints only what its handler draws; the rest shows what lies
// beneath. Repaint paints it at once, inside the caller, beneath it first.
class PaintBox : public GraphicControl {
 public:
  using GraphicControl::GraphicControl;

  Canvas& GetCanvas() { return canvas_; }
  // Before the window has first been shown this does nothing.
  void Repaint();

  void Paint(QPainter& painter, const QRect& dirty) override;

  std::function<void()> OnPaint;

 private:
  Canvas canvas_;
};

}  // namespace tamsel::controls
