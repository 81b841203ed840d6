// A picture control that moves must have its parent repaint the box it left
// as well as the one it now covers: otherwise the screen keeps a trail of it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QPainter>
#include <QScreen>

#include "controls/graphic_control.h"
#include "controls/image.h"

namespace tamsel::controls {
namespace {

// Shows a window, moves picture controls in it and reads the pixels back from the screen, so that
// the tests judge the painting that took place and not a fresh drawing. The container paints plain
// green and the pictures are solid red, so red left in a box the picture has gone from is a trail.
// Both tests let the first painting finish before anything moves, and grab the window again only
// after the last change.
class GreenContainer : public GraphicContainer {
 protected:
  void PaintBackground(QPainter& painter, const QRect& dirty) override { painter.fillRect(dirty, Qt::green); }
};

// A 12 x 12 red picture in a 17 x 17 box, as the electron sprites are.
QImage RedSquare() {
  QImage picture(12, 12, QImage::Format_RGB32);
  picture.fill(Qt::red);
  return picture;
}

// Pending events run first, so that repaints requested by a move are done before the grab. One
// pixel format lets whole images be compared.
QImage OnScreen(QWidget& window) {
  QApplication::processEvents();
  return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

TEST(RepaintOnMoveTest, TheBoxAControlLeftShowsWhatLiesBeneath) {
  struct Row {
    const char* name;
    QPoint by;
    bool alsoMoveAnother;  // a second control moves before the window paints
  };
  const Row rows[] = {
      {"six pixels left, as a drift tick", {-6, 0}, false},
      {"six pixels left with another moving elsewhere", {-6, 0}, true},
      {"six pixels right", {6, 0}, false},
      {"five pixels up", {0, -5}, false},
      {"five pixels down", {0, 5}, false},
      {"far away, no overlap", {60, 40}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    GreenContainer window;
    window.resize(160, 120);
    const QPoint start(40, 40);
    Image* moved = window.Add<Image>(QStringLiteral("moved"), QRect(start, QSize(17, 17)), RedSquare);
    Image* other = window.Add<Image>(QStringLiteral("other"), QRect(5, 95, 17, 17), RedSquare);
    window.show();
    // Unless the picture was red here before the move, a green box afterwards would prove nothing.
    // The mask drops the alpha byte.
    ASSERT_EQ(OnScreen(window).pixel(start + QPoint(11, 11)) & 0xffffff, 0xff0000u) << "the picture is shown";

    const QPoint target = start + row.by;
    moved->SetLeft(target.x());
    moved->SetTop(target.y());
    // No events run between the moves, so the window has to cope with both changes at once.
    if (row.alsoMoveAnother) other->SetLeft(10);
    const QImage screen = OnScreen(window);

    const QRect before(start, QSize(12, 12));
    const QRect after(target, QSize(12, 12));
    for (int y = before.top(); y <= before.bottom(); ++y) {
      for (int x = before.left(); x <= before.right(); ++x) {
        // Where the old and new places overlap, red is right. Six left covers columns 34 to 45
        // after 40 to 51, so only 46 to 51 are checked.
        if (after.contains(x, y)) continue;
        ASSERT_EQ(screen.pixel(x, y) & 0xffffff, 0x00ff00u) << "a trail at (" << x << ", " << y << ")";
      }
    }
    EXPECT_EQ(screen.pixel(target + QPoint(11, 11)) & 0xffffff, 0xff0000u) << "the picture at its new place";
    // grab() renders the widget anew, so this also finds stale pixels outside the box checked
    // above, such as around the other control.
    EXPECT_EQ(screen, window.grab().toImage().convertToFormat(QImage::Format_RGB32))
        << "the screen is what a full repaint gives";
  }
}

TEST(RepaintOnMoveTest, AHiddenControlMovesWithoutATrailWhenShownAgain) {
  GreenContainer window;
  window.resize(100, 80);
  Image* image = window.Add<Image>(QStringLiteral("image"), QRect(20, 20, 17, 17), RedSquare);
  window.show();
  OnScreen(window);
  image->SetVisible(false);
  image->SetLeft(50);
  image->SetVisible(true);
  const QImage screen = OnScreen(window);
  // Column 25 lies in the old place (20 to 31) and column 55 in the new one (50 to 61).
  EXPECT_EQ(screen.pixel(25, 25) & 0xffffff, 0x00ff00u);
  EXPECT_EQ(screen.pixel(55, 25) & 0xffffff, 0xff0000u);
}

}  // namespace
}  // namespace tamsel::controls
