#pragma once

#include <QWidget>

#include "controls/visual_control.h"

namespace tamsel::controls {

// A windowed control: a Qt widget of its own, above every non-windowed
// sibling. Writing a value the control already has changes nothing; a real
// change moves, shows or hides it and the window repaints what it left and
// what it now covers.
template <typename Widget>
class Control : public Widget, public VisualControl {
 public:
  using Widget::Widget;

  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  bool Visible() const override { return !this->isHidden(); }
  QString Name() const override { return this->objectName(); }
  QRect Bounds() const override { return this->geometry(); }

  void SetLeft(int left) { this->move(left, this->y()); }
  void SetTop(int top) { this->move(this->x(), top); }
  void SetVisible(bool visible) {
    if (visible != Visible()) this->setVisible(visible);
  }
};

}  // namespace tamsel::controls
