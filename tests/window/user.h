#pragma once

// A user at the real window: mouse presses, moves, releases and wheel turns,
// keys sent to the window and delivered to whatever has the focus, context
// menus, resizes, hiding and showing, and the timers' ticks, real or called
// directly. Every action also tells the oracle what it did, so that after it
// the whole window can be judged against the rules.

#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QString>
#include <QTest>
#include <QTimer>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "oracle.h"

namespace tamsel::window {
class TForm1;
}

namespace tamsel::window::testing {

class User {
 public:
  // Takes over the form's timers' ticks: a real tick reaches the window only
  // while RealTick waits for it. Ticks that fall due at other moments are
  // held back, as a slower clock would, so that a run replays the same.
  explicit User(TForm1& form);
  ~User();
  User(const User&) = delete;
  User& operator=(const User&) = delete;

  const Oracle& Truth() const { return oracle_; }

  // Each action returns what it did, for a failure's account.
  std::string ClickButton(std::mt19937_64& random);
  std::string PressButtonAndSlideOff(bool comeBack);
  std::string Key(testing::Key key);
  std::string ClickBarArrow(int direction);
  std::string ClickGroove(int direction);
  std::string MiddleClickAt(int position);
  std::string DragThumb(const std::vector<int>& through);
  std::string Wheel(int notches, bool overBar);
  // A right click; on the bar where its thumb's left edge stands at
  // `position`. If a menu opens, `choice` -1 dismisses it and 0.. picks that
  // entry.
  std::string ContextMenu(bool onBar, int position, int choice);
  std::string Hover(QPoint at);
  std::string Resize(QSize size);
  std::string HideAndShow();
  std::string Expose(const QRect& rect);
  std::string RepaintPaintBox(int which);
  std::string DirectTick(int timer);
  std::string RealTick();

  // How much of the window Broken looks at.
  enum class Scope {
    State,    // every fact of the state and the real timers
    Touched,  // also the pixels the last action touched, against a fresh render
    Whole,    // also every pixel of the window, and both paint boxes against the rules
  };
  // What is broken after the last action, one line per fault.
  std::vector<std::string> Broken(Scope scope);

  // Lets the window carry out the repaints it asked for.
  static void Settle();

  // How many real ticks came while not waited for, and were held back.
  int HeldBackTicks() const { return heldBack_; }

 private:
  QWindow* Window() const;
  QPoint InWindow(const QWidget* widget, QPoint at) const;
  QRect BarPart(int part, int position) const;  // a QStyle::SubControl of the bar at a position
  QRect Panel1Box() const;
  bool Reachable(std::initializer_list<QPoint> points) const;
  void Mouse(QTest::MouseAction action, Qt::MouseButton button, QPoint at);
  void AnswerMenu();
  void Remember();
  void TickArrived(int timer);

  TForm1& form_;
  Oracle oracle_;
  std::function<void()> originalTicks_[2];
  std::map<QString, QPoint> offsets_;  // each component's parent, in the window
  std::vector<std::string> notes_;     // what went wrong during the last action
  int acceptTicks_ = 0;                // 1 or 2: the timer whose next real tick is awaited
  int heldBack_ = 0;
  bool tickArrived_ = false;
  // What the last action may have changed on screen.
  std::vector<std::pair<QRect, bool>> before_;
  QRegion touched_;
  WindowState stateBefore_;
  QTimer menuCloser_;
  int menuChoice_ = -1;
  int menuEntries_ = 0;  // entries of the menu that last opened
};

}  // namespace tamsel::window::testing
