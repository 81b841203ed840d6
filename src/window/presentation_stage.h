#pragma once

#include <QGraphicsProxyWidget>
#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QRegion>
#include <functional>
#include <optional>
#include <vector>

#include "window/scaled_frame.h"

namespace tamsel::window {

// The main window held in a scene, where it gets the mouse, the wheel, the
// keys and the focus as ever, in layout pixels, at the place where the
// stage shows it scaled. What it shows is kept as a frame of the window at
// its own size, rendered by the window itself: whenever the window repaints
// a part of itself, that part is rendered into the frame again, with at most
// a few pixels round it.
class ScaledWindowItem : public QGraphicsProxyWidget {
 public:
  ScaledWindowItem();

  // Shows the held window's `layout` pixels on `device`, a rectangle of
  // device pixels of the view whose pixels are `ratio` device pixels each,
  // and renders the whole frame anew.
  void Place(QSize layout, const QRect& device, qreal ratio);
  const QRect& Device() const { return device_; }
  // The frame kept scaled to the device rectangle.
  const ScaledFrame* Scaled() const { return scaled_ ? &*scaled_ : nullptr; }

  // Renders the parts that the window repainted since the last call into
  // the frame, and returns those of their pixels that changed, as
  // rectangles of layout pixels.
  std::vector<QRect> Refresh();

  // Called only for the item's cache, whose exposed parts hold the parts
  // that the window repainted: it renders those into the frame.
  void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

 protected:
  // The pointer acts on the layout pixel whose enlarged block it is over.
  void mousePressEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseMoveEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseReleaseEvent(QGraphicsSceneMouseEvent* event) override;
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) override;
  void hoverMoveEvent(QGraphicsSceneHoverEvent* event) override;
  void wheelEvent(QGraphicsSceneWheelEvent* event) override;
  void contextMenuEvent(QGraphicsSceneContextMenuEvent* event) override;
  // The focus shows on a control that the keyboard moved it to, and not on
  // one that a click gave it to, as in a window of its own.
  bool focusNextPrevChild(bool next) override;

 private:
  QPointF LayoutPixel(QPointF position) const;
  static void MarkFocusChange(QWidget& held, bool byKeyboard);
  void Render(const QRegion& parts);

  std::optional<ScaledFrame> scaled_;
  QRect device_;
  qreal ratio_ = 1;
  QImage frame_;
  std::vector<QRect> changed_;
};

// A top-level window that shows one held window, scaled by the largest
// factor that fits, centred, with neutral margins round it. It paints
// itself: the screen pixels of the parts that the window repainted, scaled
// from its frame, and no others.
class PresentationStage : public QGraphicsView {
 public:
  PresentationStage();
  ~PresentationStage() override;

  // Takes the window into the stage (it must be hidden and have no parent)
  // and shows its top-left `layout` pixels; Release gives it back, hidden.
  void Hold(QWidget& window, QSize layout);
  void Release();
  QWidget* Held() const;

  ScaledWindowItem& Item() const { return *item_; }
  // Where the layout is shown, in device pixels of the view.
  QRect Content() const { return item_ ? item_->Device() : QRect(); }

  static const QColor kMargin;

  // A double click on the margins; a request to close the window.
  std::function<void()> OnMarginDoubleClick;
  std::function<void()> OnClose;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Relayout();
  void Refresh();

  // Qt deletes the item when the window it holds is destroyed while held
  // (as when the program ends with the window scaled down); then this is
  // null, and a window held again gets a new item.
  QPointer<ScaledWindowItem> item_;
  QSize layout_;
  bool quitOnClose_ = true;
  bool refreshQueued_ = false;
  QImage scaled_;  // the scaled pixels of one part of a paint
};

}  // namespace tamsel::window
