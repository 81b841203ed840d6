#pragma once

#include <QWidget>
#include <memory>
#include <vector>

#include "controls/visual_control.h"

class QPainter;

namespace tamsel::controls {

class GraphicContainer;

// A non-windowed control: it has no window of its own but is painted by its
// parent, on the parent's surface, in the order the controls were added, so
// a later one lies above an earlier one. Moving, showing or hiding it has the
// parent repaint the box it left and the box it now covers.
class GraphicControl : public VisualControl {
 public:
  GraphicControl(GraphicContainer& parent, const QString& name, QRect bounds);
  ~GraphicControl() override = default;

  int Left() const { return bounds_.left(); }
  int Top() const { return bounds_.top(); }
  int Width() const { return bounds_.width(); }
  int Height() const { return bounds_.height(); }
  QString Name() const override { return name_; }
  QRect Bounds() const override { return bounds_; }
  bool Visible() const override { return visible_; }

  void SetLeft(int left) { MoveTo(QPoint(left, bounds_.top())); }
  void SetTop(int top) { MoveTo(QPoint(bounds_.left(), top)); }
  void SetVisible(bool visible);

  // Draws the control in its own coordinates; the painter is clipped to its box.
  virtual void Paint(QPainter& painter, const QRect& dirty) = 0;

 protected:
  GraphicContainer& Parent() const { return parent_; }

 private:
  void MoveTo(QPoint topLeft);

  GraphicContainer& parent_;
  QString name_;
  QRect bounds_;
  bool visible_ = true;
};

// A windowed control that paints its non-windowed children: first its own
// background, then every child that touches the region being painted, in
// order. Its windowed children lie above all of them.
class GraphicContainer : public QWidget {
 public:
  using QWidget::QWidget;

  // Takes ownership; the child is painted above those added before it.
  template <typename Child, typename... Args>
  Child* Add(Args&&... args) {
    auto child = std::make_unique<Child>(*this, std::forward<Args>(args)...);
    Child* raw = child.get();
    graphics_.push_back(std::move(child));
    return raw;
  }

  // Asks for a repaint of a box of this container's surface. The boxes asked
  // for until the next paint are kept as one rectangle around them all, so
  // that many small moves do not make a long list of areas.
  void Invalidate(const QRect& box) {
    pending_ |= box;
    update(pending_);
  }

 protected:
  void paintEvent(QPaintEvent* event) override;
  virtual void PaintBackground(QPainter& painter, const QRect& dirty) = 0;

 private:
  std::vector<std::unique_ptr<GraphicControl>> graphics_;
  QRect pending_;
};

}  // namespace tamsel::controls
