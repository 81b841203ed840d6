#pragma once

// A finger on a touch screen, as on an interactive whiteboard: taps and drags
// sent as Qt's touch events to the window that shows `widget`, which
// delivers them as the platform's touch screen would (and makes mouse
// events of those that no widget takes).

#include <QPoint>
#include <QPointingDevice>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWidget>
#include <vector>

#include "controls/scroll_bar.h"

namespace tamsel::window::testing {

// The touch screen, one for the whole run: Qt keeps the devices it is told
// of until the end.
inline QPointingDevice& TouchScreen() {
  static QPointingDevice* const device = QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen);
  return *device;
}

// A touch and a lift at `at`, in `widget`'s coordinates.
inline void Tap(QWidget& widget, QPoint at) {
  QTest::touchEvent(&widget, &TouchScreen()).press(0, at, &widget);
  QTest::touchEvent(&widget, &TouchScreen()).release(0, at, &widget);
}

// A touch at `from`, the finger slid through `through` in turn and lifted
// at the last point, all in `widget`'s coordinates.
inline void Drag(QWidget& widget, QPoint from, const std::vector<QPoint>& through) {
  QTest::touchEvent(&widget, &TouchScreen()).press(0, from, &widget);
  for (const QPoint& at : through) QTest::touchEvent(&widget, &TouchScreen()).move(0, at, &widget);
  QTest::touchEvent(&widget, &TouchScreen()).release(0, through.empty() ? from : through.back(), &widget);
}

// A part of `bar` (an arrow, or the thumb) as the bar's style lays it out
// with the thumb at `position`, in the bar's coordinates.
inline QRect BarPart(const controls::ScrollBar& bar, QStyle::SubControl part, int position) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.orientation = Qt::Horizontal;
  option.state |= QStyle::State_Horizontal;
  option.minimum = bar.Min();
  option.maximum = bar.Max();
  option.sliderPosition = position;
  option.sliderValue = position;
  option.singleStep = 1;
  option.pageStep = 0;  // the bar's thumb is a small square whatever its page step
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

}  // namespace tamsel::window::testing
