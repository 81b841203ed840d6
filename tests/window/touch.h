#pragma once

// A finger on a touch screen, as on an interactive whiteboard: taps and drags
// sent as Qt's touch events to the window that shows `widget`, which
// delivers them as the platform's touch screen would (and makes mouse
// events of those that no widget takes).

#include <QPoint>
#include <QPointingDevice>
#include <QTest>
#include <QWidget>
#include <vector>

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

}  // namespace tamsel::window::testing
