// Every way the mouse moves the bar by a step moves it by one position: the
// arrows, a click in the groove beside the thumb (however far from it), and
// one notch of the wheel. A page is one position too.
#include <gtest/gtest.h>
#include <QApplication>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>

#include "bar_in_window.h"
#include "controls/scroll_bar.h"

namespace tamsel::controls {
namespace {

class ScrollBarStepsTest : public BarInWindowTest {
 protected:

  // A part of the bar as it is drawn now: the arrows, the groove on either
  // side of the thumb.
  QRect Part(QStyle::SubControl part) const {
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = Qt::Horizontal;
    option.state |= QStyle::State_Horizontal;
    option.minimum = bar->Min();
    option.maximum = bar->Max();
    option.sliderPosition = option.sliderValue = bar->Position();
    option.singleStep = 1;
    option.pageStep = 0;  // the thumb is drawn as a small square
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
  }

  void Wheel(int delta) {
    const QPointF at = bar->rect().center();
    QWheelEvent wheel(at, bar->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheel);
  }
};

TEST_F(ScrollBarStepsTest, EveryMouseStepIsOnePosition) {
  enum class Where {
    LeftArrow,
    RightArrow,
    GrooveLeftFar,
    GrooveLeftNear,
    GrooveRightNear,
    GrooveRightFar,
    WheelAway,
    WheelTowards
  };
  struct Row {
    const char* name;
    int from;
    Where where;
    int to;
  };
  const Row rows[] = {
      {"left arrow", 0, Where::LeftArrow, -1},
      {"right arrow", 0, Where::RightArrow, 1},
      {"right arrow at the end", 4, Where::RightArrow, 4},
      {"groove just right of the thumb", 0, Where::GrooveRightNear, 1},
      {"groove at the far right", -20, Where::GrooveRightFar, -19},
      {"groove just left of the thumb", 0, Where::GrooveLeftNear, -1},
      {"groove at the far left", 4, Where::GrooveLeftFar, 3},
      {"groove at the far left of -1.0 V", -10, Where::GrooveLeftFar, -11},
      {"wheel turned away", 0, Where::WheelAway, -1},
      {"wheel turned towards", 0, Where::WheelTowards, 1},
      {"wheel turned towards at -2.0 V", -20, Where::WheelTowards, -19},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    bar->SetPosition(row.from);
    ASSERT_EQ(bar->Position(), row.from);
    changes.clear();
    auto click = [&](QPoint at) { QTest::mouseClick(bar, Qt::LeftButton, {}, at); };
    const QRect subPage = Part(QStyle::SC_ScrollBarSubPage);
    const QRect addPage = Part(QStyle::SC_ScrollBarAddPage);
    switch (row.where) {
      case Where::LeftArrow:
        click(Part(QStyle::SC_ScrollBarSubLine).center());
        break;
      case Where::RightArrow:
        click(Part(QStyle::SC_ScrollBarAddLine).center());
        break;
      case Where::GrooveLeftFar:
        click(QPoint(subPage.left(), subPage.center().y()));
        break;
      case Where::GrooveLeftNear:
        click(QPoint(subPage.right(), subPage.center().y()));
        break;
      case Where::GrooveRightNear:
        click(QPoint(addPage.left(), addPage.center().y()));
        break;
      case Where::GrooveRightFar:
        click(QPoint(addPage.right(), addPage.center().y()));
        break;
      case Where::WheelAway:
        Wheel(120);
        break;
      case Where::WheelTowards:
        Wheel(-120);
        break;
    }
    EXPECT_EQ(bar->Position(), row.to);
    EXPECT_EQ(changes, row.to == row.from ? std::vector<int>{} : std::vector<int>{row.to});
  }
}

TEST_F(ScrollBarStepsTest, APageIsOnePosition) {
  // What the groove, the page keys and the wheel's page limit all go by.
  EXPECT_EQ(bar->pageStep(), 1);
  EXPECT_EQ(bar->singleStep(), 1);
  bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(bar->Position(), 1);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  bar->triggerAction(QAbstractSlider::SliderPageStepSub);
  EXPECT_EQ(bar->Position(), -1);
}

}  // namespace
}  // namespace tamsel::controls
