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

  // Paints `part` of the control: a rectangle inside its box, in the
  // parent's coordinates. The painter is not clipped to it: the control must
  // draw nothing outside `part`.
  virtual void Paint(QPainter& painter, const QRect& part) = 0;
  // The part of its box, in the parent's coordinates, where the control
  // always paints every pixel opaquely, so that nothing beneath needs to be
  // painted there. Empty unless a control says otherwise.
  virtual QRect OpaqueArea() const { return {}; }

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
// background, where no child covers it opaquely, then every child that
// touches the region being painted, in order. Its windowed children lie above
// all of them.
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
  // for until the next paint are kept as a few rectangles, each around boxes
  // that lie near one another: many small moves make no long list of areas,
  // and boxes far apart do not have everything between them repainted. Qt is
  // told of them all at once, just before the window paints.
  void Invalidate(const QRect& box);

  // Counts this container's paints: what a child works out once per paint
  // can be kept for the rest of it.
  unsigned PaintNumber() const { return paintNumber_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Paints the background in `dirty`, and nothing outside it.
  virtual void PaintBackground(QPainter& painter, const QRect& dirty) = 0;

 private:
  void PaintPart(QPainter& painter, const QRect& dirty);

  std::vector<std::unique_ptr<GraphicControl>> graphics_;
  // The rectangles waiting to be painted that Qt has not been told of yet.
  std::vector<QRect> pending_;
  // Whether Qt has been asked for a paint since it was last told of them,
  // so that the window will paint and tell it first.
  bool asked_ = false;
  QWidget* watchedWindow_ = nullptr;
  unsigned paintNumber_ = 0;
};

}  // namespace tamsel::controls
