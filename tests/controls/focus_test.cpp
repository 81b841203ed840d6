// The keyboard focus shows on the button and the scroll bar when the
// keyboard put it there, and nowhere else.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>

#include "controls/button.h"
#include "controls/scroll_bar.h"

namespace tamsel::controls {
namespace {

// One common pixel format lets pictures be compared with == and pixel by pixel.
QImage Look(QWidget& widget) { return widget.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The box round every pixel in which two pictures of one size differ.
QRect Difference(const QImage& a, const QImage& b) {
  // Starts empty and grows by one pixel's box at a time, so equal pictures give an empty box.
  // Differences at (3, 4) and (7, 5) alone would give the box from (3, 4) to (7, 5). Both pictures
  // must have the same size, because the loops follow the first.
  QRect box;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    }
  }
  return box;
}

// A box without its outermost ring of pixels.
QRect Inside(const QRect& box) { return box.adjusted(1, 1, -1, -1); }

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 120);
    button = new Button(&window, QStringLiteral("START"));
    button->setGeometry(56, 16, 75, 25);
    bar = new ScrollBar(&window, -20, 4, 0);
    bar->setGeometry(32, 88, 121, 17);
    // Tab on the button has to lead to the bar, and Shift+Tab back again, for the keyboard tests
    // below.
    QWidget::setTabOrder(button, bar);
    window.show();
    QApplication::processEvents();
    // These pictures are the reference for "shows nothing", so they are taken before any test
    // gives a control the focus.
    buttonUnfocused = Look(*button);
    barUnfocused = Look(*bar);
    window.activateWindow();
    QApplication::processEvents();
  }

  QWidget window;
  Button* button = nullptr;
  ScrollBar* bar = nullptr;
  QImage buttonUnfocused;
  QImage barUnfocused;
};

TEST_F(FocusTest, FocusNotGivenByTheKeyboardShowsNothing) {
  // As when the window opens and the button gets the focus, or a click puts it there.
  for (Qt::FocusReason reason : {Qt::ActiveWindowFocusReason, Qt::MouseFocusReason, Qt::OtherFocusReason}) {
    SCOPED_TRACE(reason);
    button->setFocus(reason);
    QApplication::processEvents();
    // Without this check, a button that failed to get the focus would pass as one that hides it.
    ASSERT_TRUE(button->hasFocus());
    EXPECT_FALSE(button->ShowsFocus());
    EXPECT_EQ(Look(*button), buttonUnfocused);
    // This also takes the focus from the button, so the next round's setFocus is a real change
    // that arrives with its own reason.
    bar->setFocus(reason);
    QApplication::processEvents();
    ASSERT_TRUE(bar->hasFocus());
    EXPECT_FALSE(bar->ShowsFocus());
    EXPECT_EQ(Look(*bar), barUnfocused);
  }
}

TEST_F(FocusTest, TabShowsTheFocusOnTheBarAndShiftTabTakesItBackToTheButton) {
  button->setFocus(Qt::ActiveWindowFocusReason);
  QApplication::processEvents();

  QTest::keyClick(button, Qt::Key_Tab);
  QApplication::processEvents();
  ASSERT_TRUE(bar->hasFocus());
  EXPECT_TRUE(bar->ShowsFocus());
  const QImage focused = Look(*bar);
  EXPECT_NE(focused.pixel(5, 0), barUnfocused.pixel(5, 0)) << "the bar's edge is highlighted";
  // Cropping to the inside of the thumb keeps the bar's highlighted edge out of the comparison; a
  // difference here must come from the thumb itself.
  EXPECT_FALSE(Difference(focused.copy(Inside(bar->ThumbRect())), barUnfocused.copy(Inside(bar->ThumbRect())))
                   .isEmpty())
      << "and its thumb is framed";
  EXPECT_EQ(Look(*button), buttonUnfocused) << "not the button";

  // Qt reports Shift+Tab as the Backtab key with Shift held.
  QTest::keyClick(bar, Qt::Key_Backtab, Qt::ShiftModifier);
  QApplication::processEvents();
  ASSERT_TRUE(button->hasFocus());
  EXPECT_EQ(Look(*bar), barUnfocused) << "the bar's focus is gone";
  EXPECT_TRUE(button->ShowsFocus());
  EXPECT_FALSE(Difference(Look(*button), buttonUnfocused).isEmpty()) << "the focus is visible on the button";
}

TEST_F(FocusTest, TheFocusFollowsTheThumb) {
  button->setFocus(Qt::ActiveWindowFocusReason);
  QTest::keyClick(button, Qt::Key_Tab);
  ASSERT_TRUE(bar->ShowsFocus());
  for (int position : {-20, 4}) {
    SCOPED_TRACE(position);
    bar->SetPosition(position);
    const QImage focused = Look(*bar);
    // Moves the focus away without moving the bar, so the two pictures share one position and
    // differ by the focus alone.
    button->setFocus(Qt::OtherFocusReason);
    const QImage plain = Look(*bar);
    // The second round takes its focused picture without pressing Tab again, so it depends on the
    // focus coming back here.
    bar->setFocus(Qt::OtherFocusReason);
    const QRect thumb = Inside(bar->ThumbRect());
    EXPECT_FALSE(Difference(focused.copy(thumb), plain.copy(thumb)).isEmpty());
  }
}

}  // namespace
}  // namespace tamsel::controls
