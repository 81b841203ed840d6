#include "controls/scroll_bar.h"

#include <QKeyEvent>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionSlider>

namespace tamsel::controls {

namespace {

// The thumb is a square as high as the bar.
class SquareThumbStyle : public QProxyStyle {
 public:
  SquareThumbStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
  int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
    if (metric == PM_ScrollBarSliderMin && widget) return widget->height();
    return QProxyStyle::pixelMetric(metric, option, widget);
  }
};

}  // namespace

ScrollBar::ScrollBar(QWidget* parent, int min, int max, int position)
    : Control<QScrollBar>(Qt::Horizontal, parent) {
  auto* style = new SquareThumbStyle;
  style->setParent(this);
  setStyle(style);
  setRange(min, max);
  setSingleStep(1);
  setPageStep(1);
  setValue(position);
  setFocusPolicy(Qt::StrongFocus);
  connect(this, &QAbstractSlider::valueChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

void ScrollBar::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_PageUp:
      setValue(value() - 1);
      break;
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageDown:
      setValue(value() + 1);
      break;
    case Qt::Key_Home:
      setValue(minimum());
      break;
    case Qt::Key_End:
      setValue(maximum());
      break;
    default:
      event->ignore();
      return;
  }
  event->accept();
}

// The thumb is a small square whatever the page step, as on a bar whose
// positions are single settings rather than a view onto a document.
void ScrollBar::initStyleOption(QStyleOptionSlider* option) const {
  QScrollBar::initStyleOption(option);
  option->pageStep = 0;
}

QRect ScrollBar::ThumbRect() const {
  QStyleOptionSlider option;
  initStyleOption(&option);
  return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

}  // namespace tamsel::controls
