#include "user.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <map>

#include "real_window.h"
#include "touch.h"
#include "window/form.h"
#include "window/layout.h"

namespace tamsel::window::testing {

namespace {

struct KeyName {
  testing::Key key;
  Qt::Key qt;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};

constexpr KeyName kKeys[] = {
    {Key::Left, Qt::Key_Left, Qt::NoModifier, "Left"},
    {Key::Right, Qt::Key_Right, Qt::NoModifier, "Right"},
    {Key::Up, Qt::Key_Up, Qt::NoModifier, "Up"},
    {Key::Down, Qt::Key_Down, Qt::NoModifier, "Down"},
    {Key::PageUp, Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
    {Key::PageDown, Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    {Key::Home, Qt::Key_Home, Qt::NoModifier, "Home"},
    {Key::End, Qt::Key_End, Qt::NoModifier, "End"},
    {Key::Tab, Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Key::Backtab, Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Key::Space, Qt::Key_Space, Qt::NoModifier, "Space"},
    {Key::Return, Qt::Key_Return, Qt::NoModifier, "Return"},
};

const std::string kOutOfReach = "nothing: the window is too small to reach the place";

std::string At(QPoint point) {
  return "(" + std::to_string(point.x()) + ", " + std::to_string(point.y()) + ")";
}

// Where each component's box lies in the window: the offset of its parent.
std::map<QString, QPoint> ParentOffsets(const TForm1& form) {
  std::map<QString, QPoint> offsets;
  for (const ComponentSpec& row : Layout()) {
    const QString parent = QString::fromLatin1(row.parent);
    QPoint offset;
    if (parent != QLatin1String("Form1")) {
      offset = dynamic_cast<const QWidget*>(form.Component(parent))->mapTo(&form, QPoint(0, 0));
    }
    offsets[QString::fromLatin1(row.name)] = offset;
  }
  return offsets;
}

}  // namespace

User::User(TForm1& form) : form_(form) {
  for (auto [timer, number] : {std::pair{form.Timer1, 1}, std::pair{form.Timer2, 2}}) {
    originalTicks_[number - 1] = timer->OnTimer;
    timer->OnTimer = [this, number, handler = timer->OnTimer] {
      if (acceptTicks_ != number) {
        ++heldBack_;
        return;
      }
      acceptTicks_ = 0;
      TickArrived(number);
      handler();
    };
  }
  menuCloser_.setSingleShot(true);
  menuCloser_.setInterval(0);
  QObject::connect(&menuCloser_, &QTimer::timeout, [this] { AnswerMenu(); });
  offsets_ = ParentOffsets(form);
  form.activateWindow();
  Settle();
  Remember();
}

User::~User() {
  form_.Timer1->OnTimer = originalTicks_[0];
  form_.Timer2->OnTimer = originalTicks_[1];
}

void User::Settle() { QApplication::processEvents(); }

QWindow* User::Window() const { return form_.windowHandle(); }

QPoint User::InWindow(const QWidget* widget, QPoint at) const { return widget->mapTo(&form_, at); }

QRect User::BarPart(int part, int position) const {
  return testing::BarPart(*form_.ScrollBar1, static_cast<QStyle::SubControl>(part), position);
}

// A point the mouse can reach in the window as large as it is now.
bool User::Reachable(std::initializer_list<QPoint> points) const {
  return std::all_of(points.begin(), points.end(),
                     [this](QPoint at) { return form_.rect().contains(at) && !at.isNull(); });
}

void User::Mouse(QTest::MouseAction action, Qt::MouseButton button, QPoint at) {
  QTest::mouseEvent(action, Window(), button, Qt::NoModifier, at);
}

void User::TickArrived(int timer) {
  if (timer == 1) oracle_.Timer1Tick();
  if (timer == 2) oracle_.Timer2Tick();
}

std::string User::ClickButton(std::mt19937_64& random) {
  const QRect box = form_.Button1->rect().adjusted(3, 3, -3, -3);
  const QPoint inside(std::uniform_int_distribution<int>(box.left(), box.right())(random),
                      std::uniform_int_distribution<int>(box.top(), box.bottom())(random));
  const std::string caption = form_.Button1->Caption().toStdString();
  const QPoint at = InWindow(form_.Button1, inside);
  if (!Reachable({at})) return kOutOfReach;
  Mouse(QTest::MouseClick, Qt::LeftButton, at);
  oracle_.PressOn(Focus::Button1);
  oracle_.Click();
  touched_ += Panel1Box();
  return "click " + caption + " at " + At(at);
}

std::string User::PressButtonAndSlideOff(bool comeBack) {
  const QPoint centre = InWindow(form_.Button1, form_.Button1->rect().center());
  const QPoint off = InWindow(form_.Button1, QPoint(-12, form_.Button1->height() / 2));
  if (!Reachable({centre, off})) return kOutOfReach;
  Mouse(QTest::MousePress, Qt::LeftButton, centre);
  Mouse(QTest::MouseMove, Qt::NoButton, off);
  if (comeBack) Mouse(QTest::MouseMove, Qt::NoButton, centre);
  Mouse(QTest::MouseRelease, Qt::LeftButton, comeBack ? centre : off);
  oracle_.PressOn(Focus::Button1);
  if (comeBack) oracle_.Click();
  touched_ += Panel1Box();
  return comeBack ? "press Button1, slide off and back, release" : "press Button1, slide off, release";
}

std::string User::Key(testing::Key key) {
  const KeyName& name =
      *std::find_if(std::begin(kKeys), std::end(kKeys), [&](const KeyName& k) { return k.key == key; });
  QTest::keyClick(Window(), name.qt, name.modifiers);
  oracle_.Press(key);
  touched_ += Panel1Box();
  return std::string("key ") + name.name;
}

std::string User::ClickBarArrow(int direction) {
  const QRect arrow = BarPart(direction < 0 ? QStyle::SC_ScrollBarSubLine : QStyle::SC_ScrollBarAddLine, 0);
  const QPoint at = InWindow(form_.ScrollBar1, arrow.center());
  if (!Reachable({at})) return kOutOfReach;
  Mouse(QTest::MouseClick, Qt::LeftButton, at);
  oracle_.PressOn(Focus::ScrollBar1);
  oracle_.UserStepsBar(direction);
  touched_ += Panel1Box();
  return direction < 0 ? "click the bar's left arrow" : "click the bar's right arrow";
}

std::string User::ClickGroove(int direction) {
  const QRect page = BarPart(direction < 0 ? QStyle::SC_ScrollBarSubPage : QStyle::SC_ScrollBarAddPage,
                             form_.ScrollBar1->Position());
  if (page.width() < 1) return "no groove on that side of the thumb";
  // The far end of the groove: still one step.
  const QPoint inBar(direction < 0 ? page.left() : page.right(), page.center().y());
  const QPoint at = InWindow(form_.ScrollBar1, inBar);
  if (!Reachable({at})) return kOutOfReach;
  Mouse(QTest::MouseClick, Qt::LeftButton, at);
  oracle_.PressOn(Focus::ScrollBar1);
  oracle_.UserStepsBar(direction);
  touched_ += Panel1Box();
  return std::string("click the groove ") + (direction < 0 ? "left" : "right") + " of the thumb at " + At(at);
}

std::string User::MiddleClickAt(int position) {
  const QPoint inBar = BarPart(QStyle::SC_ScrollBarSlider, position).center();
  const QPoint at = InWindow(form_.ScrollBar1, inBar);
  if (!Reachable({at})) return kOutOfReach;
  // On the thumb itself the middle button takes hold of it where it stands.
  const bool onTheThumb = form_.ScrollBar1->ThumbRect().contains(inBar);
  Mouse(QTest::MouseClick, Qt::MiddleButton, at);
  oracle_.PressOn(Focus::ScrollBar1);
  if (!onTheThumb) oracle_.UserMovesBar(position);
  touched_ += Panel1Box();
  return "middle click on the bar where the thumb stands at " + std::to_string(position);
}

std::string User::DragThumb(const std::vector<int>& through) {
  const ScrollBar& bar = *form_.ScrollBar1;
  const int y = bar.height() / 2;
  const QPoint start = InWindow(&bar, bar.ThumbRect().center());
  std::vector<QPoint> path;
  for (int position : through) {
    // Past either end the mouse leaves the bar, and the thumb stays at the end.
    int x = BarPart(QStyle::SC_ScrollBarSlider, std::clamp(position, bar.Min(), bar.Max())).center().x();
    if (position < bar.Min()) x = -10;
    if (position > bar.Max()) x = bar.width() + 10;
    path.push_back(InWindow(&bar, QPoint(x, y)));
    if (!Reachable({path.back()})) return kOutOfReach;
  }
  if (!Reachable({start})) return kOutOfReach;
  Mouse(QTest::MousePress, Qt::LeftButton, start);
  oracle_.PressOn(Focus::ScrollBar1);
  std::string account = "drag the thumb";
  for (std::size_t i = 0; i < path.size(); ++i) {
    Mouse(QTest::MouseMove, Qt::NoButton, path[i]);
    oracle_.UserMovesBar(through[i]);
    account += " to " + std::to_string(through[i]);
  }
  Mouse(QTest::MouseRelease, Qt::LeftButton, path.empty() ? start : path.back());
  touched_ += Panel1Box();
  return account;
}

std::string User::Wheel(int notches, bool overBar) {
  const QPoint at = overBar ? InWindow(form_.ScrollBar1, form_.ScrollBar1->rect().center())
                            : InWindow(form_.Panel2, QPoint(400, 200));
  if (!Reachable({at})) return kOutOfReach;
  // As the window system delivers it: to the widget under the mouse, and on
  // to its parents while none takes it.
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    QWidget* target = form_.childAt(at);
    for (QWidget* widget = target ? target : &form_; widget; widget = widget->parentWidget()) {
      const QPointF local = widget->mapFrom(&form_, QPointF(at));
      QWheelEvent wheel(local, widget->mapToGlobal(local), QPoint(), QPoint(0, notches > 0 ? 120 : -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(widget, &wheel);
      if (wheel.isAccepted() || widget == &form_) break;
    }
    // Turning the wheel away from the user moves the bar to the left.
    if (overBar) oracle_.UserStepsBar(notches > 0 ? -1 : 1);
  }
  Settle();
  touched_ += Panel1Box();
  return "wheel " + std::to_string(notches) + (overBar ? " over the bar" : " over the band diagram");
}

// Picks the asked entry of a menu that opened, as the keyboard would.
void User::AnswerMenu() {
  auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
  if (!menu) return;
  QList<QAction*> entries;
  for (QAction* action : menu->actions()) {
    if (!action->isSeparator()) entries.push_back(action);
  }
  menuEntries_ = static_cast<int>(entries.size());
  if (menuChoice_ < 0 || menuChoice_ >= menuEntries_) {
    QTest::keyClick(menu, Qt::Key_Escape);
    return;
  }
  menu->setActiveAction(entries[menuChoice_]);
  QTest::keyClick(menu, Qt::Key_Return);
}

std::string User::ContextMenu(bool onBar, int position, int choice) {
  // On the bar: where the thumb's left edge stands at `position`, the place
  // its "scroll here" goes to. Elsewhere: on the button.
  const QPoint at =
      onBar ? InWindow(form_.ScrollBar1, QPoint(BarPart(QStyle::SC_ScrollBarSlider, position).left(),
                                                form_.ScrollBar1->height() / 2))
            : InWindow(form_.Button1, form_.Button1->rect().center());
  if (!Reachable({at})) return kOutOfReach;
  const bool barEnabled = form_.ScrollBar1->Enabled();
  menuChoice_ = choice;
  menuEntries_ = 0;
  menuCloser_.start();
  Mouse(QTest::MousePress, Qt::RightButton, at);
  menuCloser_.stop();
  Mouse(QTest::MouseRelease, Qt::RightButton, at);
  oracle_.PressOn(onBar ? Focus::ScrollBar1 : Focus::Button1);
  touched_ += Panel1Box();
  std::string account = std::string("right click on ") + (onBar ? "the bar" : "the button");
  if (menuEntries_ == 0) return account + ", no menu";
  account += ", a menu of " + std::to_string(menuEntries_) + " entries, entry " + std::to_string(choice);
  if (!onBar || !barEnabled || menuEntries_ != 7) {
    notes_.push_back(account + ": no such menu was expected");
    return account;
  }
  // The scroll bar's own menu: scroll here; left edge, right edge; page
  // left, page right; scroll left, scroll right.
  switch (choice) {
    case 0:
      oracle_.UserMovesBar(position);
      break;
    case 1:
      oracle_.UserMovesBar(-20);
      break;
    case 2:
      oracle_.UserMovesBar(4);
      break;
    case 3:
    case 5:
      oracle_.UserStepsBar(-1);
      break;
    case 4:
    case 6:
      oracle_.UserStepsBar(1);
      break;
    default:
      break;
  }
  return account;
}

std::string User::Hover(QPoint at) {
  if (!Reachable({at})) return kOutOfReach;
  Mouse(QTest::MouseMove, Qt::NoButton, at);
  touched_ += Panel1Box();
  return "move the mouse to " + At(at);
}

std::string User::Resize(QSize size) {
  form_.resize(size);
  Settle();
  return "resize the window to " + std::to_string(size.width()) + " x " + std::to_string(size.height());
}

std::string User::HideAndShow() {
  form_.hide();
  Settle();
  form_.show();
  form_.activateWindow();
  Settle();
  return "hide the window and show it again";
}

std::string User::Expose(const QRect& rect) {
  form_.update(rect);
  Settle();
  touched_ += rect;
  return "expose " + At(rect.topLeft()) + " to " + At(rect.bottomRight());
}

std::string User::RepaintPaintBox(int which) {
  (which == 1 ? form_.PaintBox1 : form_.PaintBox2)->Repaint();
  Settle();
  return which == 1 ? "repaint PaintBox1" : "repaint PaintBox2";
}

std::string User::DirectTick(int timer) {
  const WindowState& truth = oracle_.Raw();
  if (timer == 1 && truth.timer1On) {
    form_.Timer1Timer(nullptr);
    oracle_.Timer1Tick();
  } else if (timer == 2 && truth.timer2On) {
    form_.Timer2Timer(nullptr);
    oracle_.Timer2Tick();
  } else {
    return "no tick of Timer" + std::to_string(timer) + ": it is off";
  }
  Settle();
  return "Timer" + std::to_string(timer) + " tick";
}

std::string User::RealTick() {
  const WindowState& truth = oracle_.Raw();
  const int timer = truth.timer1On ? 1 : truth.timer2On ? 2 : 0;
  if (timer == 0) return "no real tick: both timers are off";
  const std::string name = "Timer" + std::to_string(timer);
  acceptTicks_ = timer;
  // Far beyond either interval; it ends only a hang.
  QElapsedTimer clock;
  clock.start();
  while (acceptTicks_ != 0 && clock.elapsed() < 5000) {
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  }
  if (acceptTicks_ != 0) {
    acceptTicks_ = 0;
    notes_.push_back("no real tick of " + name + " came within 5 s");
  }
  Settle();
  return "real " + name + " tick";
}

QRect User::Panel1Box() const { return QRect(InWindow(form_.Panel1, QPoint(0, 0)), form_.Panel1->size()); }

void User::Remember() {
  before_.clear();
  for (const VisualControl* control : form_.VisualComponents()) {
    before_.emplace_back(control->Bounds().translated(offsets_.at(control->Name())), control->Visible());
  }
  stateBefore_ = oracle_.Raw();
  touched_ = QRegion();
}

std::vector<std::string> User::Broken(Scope scope) {
  const bool whole = scope == Scope::Whole;
  std::vector<std::string> lines = std::move(notes_);
  notes_.clear();
  const WindowState expected = oracle_.State();
  for (std::string& line : Differences(expected, Observe(form_))) lines.push_back(std::move(line));
  for (std::string& line : TimerDifferences(form_, expected)) lines.push_back(std::move(line));

  if (scope != Scope::State && form_.isVisible()) {
    // Where the last action may have changed the picture: every box a
    // component left or now covers, and the paint boxes when what they
    // draw changed.
    QRegion region = touched_;
    const auto& components = form_.VisualComponents();
    for (std::size_t i = 0; i < components.size() && i < before_.size(); ++i) {
      const QRect now = components[i]->Bounds().translated(offsets_.at(components[i]->Name()));
      const bool shown = components[i]->Visible();
      if (now == before_[i].first && shown == before_[i].second) continue;
      if (before_[i].second) region += before_[i].first;
      if (shown) region += now;
    }
    const bool paintChanged = expected.biasStep != stateBefore_.biasStep ||
                              expected.contactState != stateBefore_.contactState ||
                              expected.position != stateBefore_.position;
    if (paintChanged) {
      for (const PaintBox* box : {form_.PaintBox1, form_.PaintBox2}) {
        region += box->Bounds().translated(offsets_.at(box->Name()));
      }
    }
    if (whole) region = form_.rect();

    const QImage screen = ScreenOf(form_);
    for (std::string& line : StaleRegion(form_, screen, region)) lines.push_back(std::move(line));
    // The rules' own pixels, where the window has its designed size.
    if (screen.width() >= 921 && screen.height() >= 569) {
      for (std::string& line : BandDifferences(screen, expected)) lines.push_back(std::move(line));
      if (whole || paintChanged) {
        for (std::string& line : MarkerDifferences(form_, screen, expected)) lines.push_back(std::move(line));
      }
    }
  }
  Remember();
  return lines;
}

}  // namespace tamsel::window::testing
