#pragma once

#include <QWidget>

namespace tamsel::ui {

// The position and visibility operations every control of the window has.
// Writing a value the control already has changes nothing; a real change
// moves, shows or hides the control, and the window repaints what it left and
// what it now covers.
template <typename Widget>
class Control : public Widget {
 public:
  using Widget::Widget;

  int Left() const { return this->x(); }
  int Top() const { return this->y(); }
  int Width() const { return this->width(); }
  int Height() const { return this->height(); }
  bool Visible() const { return !this->isHidden(); }

  void SetLeft(int left) { this->move(left, this->y()); }
  void SetTop(int top) { this->move(this->x(), top); }
  void SetVisible(bool visible) {
    if (visible != Visible()) this->setVisible(visible);
  }
};

}  // namespace tamsel::ui
