// A disabled control refuses every change, whoever asks; its owner's
// handlers keep their own way in.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <memory>

#include "bar_in_window.h"
#include "controls/button.h"
#include "controls/scroll_bar.h"

namespace tamsel::controls {
namespace {

QImage Look(QWidget& widget) { return widget.grab().toImage(); }

// Whatever a screen reader's bridge does with a value: set it, or step it
// as the bridge's Increase and Decrease actions do.
QAccessibleValueInterface& ValueOf(QWidget& widget) {
  // Qt keeps and owns the interface, so callers must not delete it. The widget must offer a value
  // interface, since the pointer is dereferenced unchecked.
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
  return *accessible->valueInterface();
}

class ScrollBarRefusalTest : public BarInWindowTest {
 protected:
  void SetUp() override {
    // The base SetUp creates the bar, so it has to run before the accessible value is set on it.
    BarInWindowTest::SetUp();
    bar->SetAccessibleValue(10, [](int position) { return QString::number(position); });
  }
};

// Every way in to the bar's position: the user's, an assistive
// technology's, and code's. Each is shown to move an enabled bar, so that
// its refusal while disabled means something.
struct Path {
  const char* name;
  // Must leave an enabled bar that starts at 0 somewhere else; both tests that walk the table rely
  // on this.
  std::function<void(ScrollBar&)> act;
};

void Drag(ScrollBar& bar) {
  const QPoint from = bar.ThumbRect().center();
  QTest::mousePress(&bar, Qt::LeftButton, {}, from);
  // A move changes no button, so the event's own button is NoButton, while the buttons held must
  // include the left one for the move to count as a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(40, 0)),
                   bar.mapToGlobal(QPointF(from + QPoint(40, 0))), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(&bar, &move);
  QTest::mouseRelease(&bar, Qt::LeftButton, {}, from + QPoint(40, 0));
}

void Wheel(ScrollBar& bar) {
  const QPointF at(bar.width() / 2.0, bar.height() / 2.0);
  // An angle of -120 is one notch of an ordinary wheel, turned towards the user.
  QWheelEvent wheel(at, bar.mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&bar, &wheel);
}

// One table serves the enabled and the disabled test, so a new way to move the bar needs one entry
// here to be covered by both. The entries reach the bar through its own methods, through those of
// QAbstractSlider, through Qt's call by name and through input events.
const Path kPaths[] = {
    {"the Right key", [](ScrollBar& bar) { QTest::keyClick(&bar, Qt::Key_Right); }},
    {"the End key", [](ScrollBar& bar) { QTest::keyClick(&bar, Qt::Key_End); }},
    {"the Home key", [](ScrollBar& bar) { QTest::keyClick(&bar, Qt::Key_Home); }},
    {"a click on the right arrow",
     [](ScrollBar& bar) { QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.width() - 4, 8)); }},
    {"a click in the groove right of the thumb",
     [](ScrollBar& bar) {
       // Four pixels past the thumb's right edge, taken from where the thumb is at the time, so
       // the click lands in the groove and not on the thumb.
       QTest::mouseClick(&bar, Qt::LeftButton, {}, QPoint(bar.ThumbRect().right() + 4, 8));
     }},
    {"a drag of the thumb", Drag},
    {"the wheel", Wheel},
    {"SetPosition", [](ScrollBar& bar) { bar.SetPosition(3); }},
    {"QAbstractSlider::setValue", [](ScrollBar& bar) { static_cast<QAbstractSlider&>(bar).setValue(3); }},
    {"QAbstractSlider::triggerAction",
     [](ScrollBar& bar) { bar.triggerAction(QAbstractSlider::SliderToMaximum); }},
    {"QAbstractSlider::setSliderPosition", [](ScrollBar& bar) { bar.setSliderPosition(3); }},
    {"the setValue slot called by name",
     [](ScrollBar& bar) { QMetaObject::invokeMethod(&bar, "setValue", Q_ARG(int, 3)); }},
    {"an assistive technology setting the value", [](ScrollBar& bar) { ValueOf(bar).setCurrentValue(-1.0); }},
    {"an assistive technology's Increase action",
     [](ScrollBar& bar) {
       QAccessibleValueInterface& value = ValueOf(bar);
       // An increase is made of a read, an addition and a write: from 0, the value written is the
       // minimum step itself.
       value.setCurrentValue(value.currentValue().toDouble() + value.minimumStepSize().toDouble());
     }},
};

TEST_F(ScrollBarRefusalTest, EveryPathMovesAnEnabledBar) {
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.name);
    bar->SetPosition(0);
    // Going back to 0 may itself have been reported, and that entry would hide a path that reports
    // nothing.
    changes.clear();
    path.act(*bar);
    QApplication::processEvents();
    EXPECT_NE(bar->Position(), 0);
    ASSERT_FALSE(changes.empty());
    // Only the last report is compared, since a path such as the drag may pass through several
    // positions.
    EXPECT_EQ(changes.back(), bar->Position());
  }
}

TEST_F(ScrollBarRefusalTest, ADisabledBarRefusesEveryPath) {
  bar->SetEnabled(false);
  QApplication::processEvents();
  // Taken after disabling, so that the disabled look is the reference and any later difference
  // comes from a path.
  const QImage before = Look(*bar);
  for (const Path& path : kPaths) {
    SCOPED_TRACE(path.name);
    path.act(*bar);
    QApplication::processEvents();
    // The position is not reset between paths: the bar has to stay at 0 through the whole table,
    // and a path that got through would show in its own round.
    EXPECT_EQ(bar->Position(), 0);
    // The slider's own value is checked as well, so it cannot drift away from what Position()
    // reports.
    EXPECT_EQ(bar->value(), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(bar->Enabled());
    EXPECT_EQ(Look(*bar), before) << "the bar looks as before";
  }
}

TEST_F(ScrollBarRefusalTest, TheHandlerAccessMovesADisabledBarAndLeavesItDisabled) {
  std::unique_ptr<ScrollBar::HandlerAccess> access = bar->TakeHandlerAccess();
  // Moves the bar away from 0 while it is still enabled, so that the access's move to 0 below is a
  // real change.
  bar->SetPosition(-5);
  bar->SetEnabled(false);
  changes.clear();
  bool disabledInside = false;
  bar->OnChange = [&] {
    changes.push_back(bar->Position());
    // Read from inside the handler, this shows that the bar is not enabled for the moment of the
    // change; a look after the call could not tell.
    disabledInside = !bar->Enabled();
  };
  access->SetPosition(0);
  EXPECT_EQ(changes, std::vector<int>{0}) << "OnChange ran inside the call";
  EXPECT_TRUE(disabledInside);
  EXPECT_FALSE(bar->Enabled());
  access->SetPosition(0);
  EXPECT_EQ(changes, std::vector<int>{0}) << "nothing runs for the same position";

  // The access lets one change through, not the next one from elsewhere.
  bar->setValue(2);
  // The refused setValue(2) leaves both the position and the record as the access left them.
  EXPECT_EQ(bar->Position(), 0);
  EXPECT_EQ(changes, std::vector<int>{0});
}

TEST_F(ScrollBarRefusalTest, ThereIsOneHandlerAccessPerBar) {
  // Held in a variable so that the first access still exists when the second one is asked for.
  const auto access = bar->TakeHandlerAccess();
  EXPECT_THROW(bar->TakeHandlerAccess(), std::logic_error);
}

TEST_F(ScrollBarRefusalTest, NoContextMenu) {
  // Qt's own menu of a scroll bar ("Scroll here", "Left edge", ...) moves
  // it and speaks English; a menu that opened anyway is closed again so
  // that the test fails instead of waiting.
  bool opened = false;
  // A menu run in its own event loop would block sendEvent below, but timers still fire in such a
  // loop, so this one can close the popup and note that it was there.
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    if (QWidget* popup = QApplication::activePopupWidget()) {
      opened = true;
      popup->close();
    }
  });
  closer.start(10);
  const QPoint at(bar->width() / 2, 8);
  QContextMenuEvent request(QContextMenuEvent::Mouse, at, bar->mapToGlobal(at));
  QApplication::sendEvent(bar, &request);
  // The menu is asked for in two ways, by the context menu event above and by a right click.
  QTest::mouseClick(bar, Qt::RightButton, {}, at);
  QApplication::processEvents();
  EXPECT_FALSE(opened);
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  // The right click must not have moved the bar either.
  EXPECT_TRUE(changes.empty());
}

class ButtonRefusalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 60);
    button = new Button(&window, QStringLiteral("START"));
    button->setGeometry(56, 16, 75, 25);
    // Clicks are counted in OnClick, the owner's handler, so the tests see what the owner would
    // see and not just Qt's signal.
    button->OnClick = [this] { ++clicks; };
    window.show();
    window.activateWindow();
    button->setFocus();
    QApplication::processEvents();
  }

  QWidget window;
  Button* button = nullptr;
  int clicks = 0;
};

struct ButtonPath {
  const char* name;
  // Must amount to exactly one press of an enabled button, with key or mouse let go again before
  // it returns.
  std::function<void(Button&)> act;
};

const ButtonPath kButtonPaths[] = {
    {"a click", [](Button& button) { QTest::mouseClick(&button, Qt::LeftButton); }},
    {"click()", [](Button& button) { button.click(); }},
    {"Space", [](Button& button) { QTest::keyClick(&button, Qt::Key_Space); }},
    {"Return", [](Button& button) { QTest::keyClick(&button, Qt::Key_Return); }},
    {"Enter", [](Button& button) { QTest::keyClick(&button, Qt::Key_Enter); }},
    {"the clicked signal emitted by name",
     [](Button& button) { QMetaObject::invokeMethod(&button, "clicked", Q_ARG(bool, false)); }},
};

TEST_F(ButtonRefusalTest, EveryPathPressesAnEnabledButtonOnce) {
  for (const ButtonPath& path : kButtonPaths) {
    SCOPED_TRACE(path.name);
    clicks = 0;
    path.act(*button);
    QApplication::processEvents();
    // Exactly one, so a key handled both by Qt and by the button itself would fail here with two.
    EXPECT_EQ(clicks, 1);
  }
}

TEST_F(ButtonRefusalTest, ADisabledButtonRefusesEveryPath) {
  button->setEnabled(false);
  for (const ButtonPath& path : kButtonPaths) {
    SCOPED_TRACE(path.name);
    path.act(*button);
    QApplication::processEvents();
    // The count is not reset between paths, because none of them may raise it.
    EXPECT_EQ(clicks, 0);
  }
  // An assistive technology's Press would start an animated click: the
  // button would go down at once and click a moment later.
  QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(button)->actionInterface();
  ASSERT_NE(actions, nullptr);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Checked before events are processed, because an animated click lowers the button inside the
  // call.
  EXPECT_FALSE(button->isDown());
  QApplication::processEvents();
  EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonRefusalTest, ReturnPressesAsSpaceDoesDownWhileHeldClickWhenLetGo) {
  for (Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
    SCOPED_TRACE(key);
    clicks = 0;
    // Press and release are sent apart so that the state between them can be checked: the button
    // is down, but nothing has been clicked yet.
    QTest::keyPress(button, key);
    EXPECT_TRUE(button->isDown());
    EXPECT_EQ(clicks, 0);
    QTest::keyRelease(button, key);
    EXPECT_FALSE(button->isDown());
    EXPECT_EQ(clicks, 1);
  }
}

}  // namespace
}  // namespace tamsel::controls
