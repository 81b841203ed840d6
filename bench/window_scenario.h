#pragma once

#include <memory>

namespace tamsel::window {
class TForm1;
}

namespace tamsel::bench {

// The main window shown and painted once, as after start-up, and driven the
// way the window's tests drive it: handlers called directly, pending paints
// carried out by processing events.
class ShownWindow {
 public:
  ShownWindow();
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  window::TForm1& Form() { return *form_; }

  // START, then the ten ticks of the formation.
  void FormContact();
  // The scroll bar moved one position at a time, as by the arrow keys.
  void WalkTo(int position);
  // From now on only the drift ticks a benchmark calls itself move anything:
  // the real Timer1 still starts, stops and fires as the handlers say, but
  // its ticks do nothing. Under callgrind a bias change outlasts 70 ms.
  void HoldDriftTimer();
  static void Settle();

  // The operations the benchmarks measure. The model alone, for bias step
  // `bias`: the bands and the carriers' heights, the sprites' repaints left
  // pending.
  void ModelFor(int bias);
  // The scroll bar set to `position`, with everything it repaints.
  void BiasChange(int position);
  // One drift tick and the repaint of what it moved.
  void DriftTick();
  // The whole window painted again.
  void FullRepaint();

 private:
  std::unique_ptr<window::TForm1> form_;
};

}  // namespace tamsel::bench
