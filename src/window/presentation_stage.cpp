#include "window/presentation_stage.h"

#include <QCloseEvent>
#include <QGraphicsScene>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsSceneWheelEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "controls/painted_image.h"

namespace tamsel::window {

const QColor PresentationStage::kMargin(64, 64, 64);

namespace {

// Screen pixels that merging two rectangles to be repainted may add.
constexpr qint64 kWasteMerged = 2048;

// The item's cache has a pixel for every 8 of the window's rows, and one for
// each of its columns. It is never shown: only its exposed parts are of
// use. What Qt does with it on every repaint, a pixmap of the exposed parts'
// bounding box filled and blended into it, costs less the fewer rows the
// cache has, and Qt hands a blend of 96 rows or more in slices to its
// threads and waits for them; the window's 569 rows make 72. Each column
// kept keeps the parts rendered as narrow as the window asked for.
constexpr int kCacheRows = 8;

// The region the rectangles cover, joined in halves: a region grows dearer
// to add to with every rectangle it holds.
QRegion Union(const QRect* rects, std::size_t n) {
  if (n == 0) return {};
  if (n == 1) return QRegion(rects[0]);
  const std::size_t half = n / 2;
  return Union(rects, half).united(Union(rects + half, n - half));
}

}  // namespace

ScaledWindowItem::ScaledWindowItem() = default;

void ScaledWindowItem::Place(QSize layout, const QRect& device, qreal ratio) {
  if (layout.isEmpty() || device.isEmpty()) return;
  scaled_.emplace(layout, device.size());
  device_ = device;
  ratio_ = ratio;
  if (frame_.size() != layout) frame_ = QImage(layout, QImage::Format_RGB32);
  // The cache's exposed parts are the parts the window asked to have
  // repainted, each enlarged to whole cache pixels.
  setCacheMode(QGraphicsItem::ItemCoordinateCache,
               QSize(layout.width(), (layout.height() + kCacheRows - 1) / kCacheRows));
  setPos(QPointF(device.topLeft()) / ratio);
  setTransform(QTransform::fromScale(device.width() / (layout.width() * ratio),
                                     device.height() / (layout.height() * ratio)));
  // The whole view is painted anew after this.
  Render(QRegion(frame_.rect()));
  changed_.clear();
}

void ScaledWindowItem::Render(const QRegion& parts) {
  QWidget* held = widget();
  if (!held || parts.isEmpty()) return;
  {
    QPainter painter(&frame_);
    held->render(&painter, parts.boundingRect().topLeft(), parts);
  }
  for (const QRect& part : parts) scaled_->Update(frame_, part, changed_);
}

// The scene hands every part that the window repaints to the item's cache,
// each part apart; it paints the cache's exposed parts when the item is
// drawn. Drawing the item into one pixel of nowhere has that happen now.
std::vector<QRect> ScaledWindowItem::Refresh() {
  if (!scene() || !scaled_) return {};
  QImage nowhere(1, 1, QImage::Format_RGB32);
  {
    QPainter painter(&nowhere);
    scene()->render(&painter, QRectF(0, 0, 1, 1), QRectF(scenePos(), QSizeF(1, 1)));
  }
  return std::exchange(changed_, {});
}

// The painter's clip is the cache's exposed parts, in the window's pixels;
// the option's exposed rectangle is the bounding box of the parts exactly as
// the window asked for them. Both hold every pixel to repaint.
void ScaledWindowItem::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget*) {
  if (!widget() || !scaled_) return;
  const QRect asked = option->exposedRect.toAlignedRect() & frame_.rect();
  const QRegion parts = painter->hasClipping() ? painter->clipRegion() & asked : QRegion(asked);
  Render(parts);
}

// An event's position is the top-left corner of the pixel under the
// pointer; its centre lies in the block of exactly one layout pixel, and the
// window gets that pixel's whole coordinates.
QPointF ScaledWindowItem::LayoutPixel(QPointF position) const {
  const QTransform scale = transform();
  return QPointF(std::floor(position.x() + 0.5 / scale.m11()), std::floor(position.y() + 0.5 / scale.m22()));
}

void ScaledWindowItem::mousePressEvent(QGraphicsSceneMouseEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QWidget* held = widget();
  QWidget* focus = held ? held->focusWidget() : nullptr;
  QGraphicsProxyWidget::mousePressEvent(event);
  if (held && held->focusWidget() != focus) MarkFocusChange(*held, false);
}

bool ScaledWindowItem::focusNextPrevChild(bool next) {
  const bool moved = QGraphicsProxyWidget::focusNextPrevChild(next);
  if (moved && widget()) MarkFocusChange(*widget(), true);
  return moved;
}

// What Qt records on a window of its own when its focus moves: whether the
// keyboard moved it. The control with the focus paints itself again.
void ScaledWindowItem::MarkFocusChange(QWidget& held, bool byKeyboard) {
  if (held.testAttribute(Qt::WA_KeyboardFocusChange) == byKeyboard) return;
  held.setAttribute(Qt::WA_KeyboardFocusChange, byKeyboard);
  if (QWidget* focus = held.focusWidget()) focus->update();
}

void ScaledWindowItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::mouseMoveEvent(event);
}

void ScaledWindowItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::mouseReleaseEvent(event);
}

void ScaledWindowItem::mouseDoubleClickEvent(QGraphicsSceneMouseEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::mouseDoubleClickEvent(event);
}

void ScaledWindowItem::hoverMoveEvent(QGraphicsSceneHoverEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::hoverMoveEvent(event);
}

void ScaledWindowItem::wheelEvent(QGraphicsSceneWheelEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::wheelEvent(event);
}

void ScaledWindowItem::contextMenuEvent(QGraphicsSceneContextMenuEvent* event) {
  event->setPos(LayoutPixel(event->pos()));
  QGraphicsProxyWidget::contextMenuEvent(event);
}

PresentationStage::PresentationStage() : item_(new ScaledWindowItem) {
  setScene(new QGraphicsScene(this));
  scene()->setItemIndexMethod(QGraphicsScene::NoIndex);
  scene()->addItem(item_);
  setFrameShape(QFrame::NoFrame);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setTransformationAnchor(QGraphicsView::NoAnchor);
  setResizeAnchor(QGraphicsView::NoAnchor);
  setOptimizationFlags(QGraphicsView::DontSavePainterState | QGraphicsView::DontAdjustForAntialiasing);
  // The stage paints itself, the parts the held window repainted.
  setViewportUpdateMode(QGraphicsView::NoViewportUpdate);
  connect(scene(), &QGraphicsScene::changed, this, [this] {
    if (refreshQueued_) return;
    refreshQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          refreshQueued_ = false;
          Refresh();
        },
        Qt::QueuedConnection);
  });
  // The margins and the scaled window together cover every pixel.
  viewport()->setAutoFillBackground(false);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // Closing the stage is a request that OnClose answers.
  setAttribute(Qt::WA_QuitOnClose, false);
}

PresentationStage::~PresentationStage() {
  // The scene would delete a window it still held.
  Release();
}

void PresentationStage::Hold(QWidget& window, QSize layout) {
  if (Held() == &window) return;
  Release();
  // Holding a window clears this; it is the window's own again once released.
  quitOnClose_ = window.testAttribute(Qt::WA_QuitOnClose);
  layout_ = layout;
  if (!item_) {
    item_ = new ScaledWindowItem;
    scene()->addItem(item_);
  }
  item_->setWidget(&window);
  window.resize(layout);
  window.show();
  Relayout();
}

void PresentationStage::Release() {
  QWidget* window = Held();
  if (!window) return;
  window->hide();
  item_->setWidget(nullptr);
  window->setAttribute(Qt::WA_QuitOnClose, quitOnClose_);
  layout_ = QSize();
}

QWidget* PresentationStage::Held() const { return item_ ? item_->widget() : nullptr; }

void PresentationStage::resizeEvent(QResizeEvent* event) {
  QGraphicsView::resizeEvent(event);
  Relayout();
}

// The largest factor that fits, the same across and down, and the layout
// centred in whole device pixels.
void PresentationStage::Relayout() {
  const QSize view = viewport()->size();
  scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(view)));
  if (!item_ || layout_.isEmpty() || view.isEmpty()) return;
  const qreal ratio = viewport()->devicePixelRatioF();
  const QSize device(qRound(view.width() * ratio), qRound(view.height() * ratio));
  const double factor = std::min(static_cast<double>(device.width()) / layout_.width(),
                                 static_cast<double>(device.height()) / layout_.height());
  const QSize target(std::min(device.width(), static_cast<int>(std::lround(layout_.width() * factor))),
                     std::min(device.height(), static_cast<int>(std::lround(layout_.height() * factor))));
  if (target.isEmpty()) return;
  const QPoint origin((device.width() - target.width()) / 2, (device.height() - target.height()) / 2);
  item_->Place(layout_, QRect(origin, target), ratio);
  viewport()->update();
}

void PresentationStage::Refresh() {
  if (!Held()) return;
  const std::vector<QRect> parts = item_->Refresh();
  const ScaledFrame* scaled = item_->Scaled();
  if (parts.empty() || !scaled) return;
  const qreal ratio = viewport()->devicePixelRatioF();
  // Nearby rectangles are merged where that adds few pixels: the region Qt
  // makes of them costs more for every rectangle it holds.
  const auto area = [](const QRect& r) { return static_cast<qint64>(r.width()) * r.height(); };
  std::vector<QRect> merged;
  for (const QRect& part : parts) {
    const QRect device = scaled->Scaling().TargetOf(part).translated(Content().topLeft());
    const auto joins = std::find_if(merged.begin(), merged.end(), [&](const QRect& m) {
      return area(m.united(device)) - area(m) - area(device) <= kWasteMerged;
    });
    if (joins == merged.end()) {
      merged.push_back(device);
    } else {
      *joins = joins->united(device);
    }
  }
  // In the view's own pixels.
  for (QRect& rect : merged) {
    rect = QRectF(QPointF(rect.topLeft()) / ratio, QSizeF(rect.size()) / ratio).toAlignedRect();
  }
  viewport()->update(Union(merged.data(), merged.size()));
}

namespace {

// The pixels a painter on a widget paints into, where they are the 32-bit
// pixels of an image (the window's backing store) at one pixel for each of
// the widget's, shifted by whole pixels: where the widget's pixel (0, 0) is;
// null where they are not.
struct DevicePixels {
  std::uint8_t* origin = nullptr;
  qsizetype stride = 0;
};

DevicePixels StraightPixels(QPainter& painter) {
  QImage* image = controls::PaintedImage(painter);
  if (!image) return {};
  const QImage::Format format = image->format();
  if (format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) return {};
  const QTransform shift = painter.deviceTransform();
  if (shift.type() > QTransform::TxTranslate || shift.dx() != std::floor(shift.dx()) ||
      shift.dy() != std::floor(shift.dy())) {
    return {};
  }
  return DevicePixels{image->bits() + static_cast<qsizetype>(shift.dy()) * image->bytesPerLine() +
                          static_cast<qsizetype>(shift.dx()) * 4,
                      image->bytesPerLine()};
}

}  // namespace

// The view's pixels in the region: the margins in their colour, the rest
// scaled from the held window's frame, written straight into the pixels
// the view paints into where it can.
void PresentationStage::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  const qreal ratio = viewport()->devicePixelRatioF();
  const ScaledFrame* scaled = Held() ? item_->Scaled() : nullptr;
  const QRect content = scaled ? Content() : QRect();
  const auto logical = [ratio](const QRect& device) {
    return QRectF(QPointF(device.topLeft()) / ratio, QSizeF(device.size()) / ratio);
  };
  const DevicePixels straight = ratio == 1.0 ? StraightPixels(painter) : DevicePixels{};
  for (const QRect& part : event->region()) {
    const QRect device = QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio).toAlignedRect();
    if (!content.contains(device)) {
      for (const QRect& margin : QRegion(device) - QRegion(content)) {
        painter.fillRect(logical(margin), kMargin);
      }
    }
    const QRect shown = device & content;
    if (shown.isEmpty()) continue;
    const QRect box = shown.translated(-content.topLeft());
    if (straight.origin) {
      scaled->Write(box, straight.origin + shown.top() * straight.stride + shown.left() * 4, straight.stride);
      continue;
    }
    if (scaled_.width() < box.width() || scaled_.height() < box.height()) {
      scaled_ = QImage(scaled_.size().expandedTo(box.size()), QImage::Format_RGB32);
    }
    scaled->Write(box, scaled_.bits(), scaled_.bytesPerLine());
    painter.drawImage(logical(shown), scaled_, QRect(QPoint(0, 0), box.size()));
  }
}

void PresentationStage::mouseDoubleClickEvent(QMouseEvent* event) {
  QGraphicsView::mouseDoubleClickEvent(event);
  const QPointF device = event->position() * viewport()->devicePixelRatioF();
  if (!Content().contains(device.toPoint()) && OnMarginDoubleClick) {
    event->accept();
    OnMarginDoubleClick();
  }
}

void PresentationStage::closeEvent(QCloseEvent* event) {
  if (!OnClose) {
    QGraphicsView::closeEvent(event);
    return;
  }
  event->ignore();
  OnClose();
}

}  // namespace tamsel::window
