// Where the pointer acts on the presented window: the layout pixel under the
// centre of the screen pixel it is over, at every factor the program uses,
// probed on the screen pixels round every edge of Button1 and of the scroll
// bar's parts. The window gets each press; a filter takes it away before the
// control acts on it, so that nothing changes between probes.
#include <QMouseEvent>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "presentation_fixture.h"

namespace tamsel::presentation::testing {
namespace {

// The press a control of `window` got, in the window's coordinates.
class PressCatcher : public QObject {
 public:
  explicit PressCatcher(QWidget& window) : window_(window) {}
  bool caught = false;
  QPoint at;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!press || !widget || widget->window() != &window_) return false;
    if (event->type() == QEvent::MouseButtonPress) {
      caught = true;
      at = widget->mapTo(&window_, static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    return true;
  }

 private:
  QWidget& window_;
};

struct FactorCase {
  const char* name;
  const char* screen;  // presented full screen there; "fit" for the small screen's fit
};

void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

class PointerMappingTest : public PresentationTest, public ::testing::WithParamInterface<FactorCase> {
 protected:
  void Show(const FactorCase& c) {
    if (std::string(c.screen) == "fit") {
      presentation->FitInto(ScreenNamed("small")->availableGeometry());
      Settle();
      ASSERT_TRUE(presentation->Fitted());
      ASSERT_TRUE(QTest::qWaitForWindowExposed(Stage()));
    } else {
      PresentOn(c.screen);
    }
    SettleStage();
  }
};

// The parts whose edges are probed, in the window's coordinates: the button,
// the bar's two arrows (17 x 17 at its ends), its groove between them and the
// thumb at the bar's position.
std::vector<std::pair<std::string, QRect>> Parts(const TForm1& form) {
  return {{"Button1", kButton},
          {"left arrow", QRect(kBar.topLeft(), QSize(17, 17))},
          {"right arrow", QRect(kBar.topRight() - QPoint(16, 0), QSize(17, 17))},
          {"groove", kBar.adjusted(17, 0, -17, 0)},
          {"thumb", form.ScrollBar1->ThumbRect().translated(kBar.topLeft())}};
}

TEST_P(PointerMappingTest, EachScreenPixelActsOnTheLayoutPixelUnderItsCentre) {
  Show(GetParam());
  const QRect content = Content();
  const SharpAxis across{kLayout.width(), content.width()};
  const SharpAxis down{kLayout.height(), content.height()};
  // The layout pixel whose block holds the centre of the content's pixel d:
  // floor((d + 0.5) layout / content).
  const auto under = [](const SharpAxis& axis, int d) {
    return static_cast<int>(((2 * d + 1) * axis.source) / (2 * axis.target));
  };
  // The content's pixels whose centres lie within a few of layout line b.
  const auto near = [](const SharpAxis& axis, int b) {
    const int at = static_cast<int>((b * axis.target) / axis.source);
    std::vector<int> pixels;
    for (int d = at - 3; d <= at + 3; ++d) pixels.push_back(d);
    return pixels;
  };
  PressCatcher catcher(*form);
  qApp->installEventFilter(&catcher);
  QWindow* window = Stage()->windowHandle();
  int probes = 0;
  const auto probe = [&](const std::string& part, int dx, int dy) {
    catcher.caught = false;
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, content.topLeft() + QPoint(dx, dy));
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, content.topLeft() + QPoint(dx, dy));
    const QPoint expected(under(across, dx), under(down, dy));
    SCOPED_TRACE(::testing::Message() << part << ", content pixel (" << dx << ", " << dy << ")");
    ASSERT_TRUE(catcher.caught) << "no control got the press";
    EXPECT_EQ(catcher.at, expected);
    ++probes;
  };
  for (const auto& [part, box] : Parts(*form)) {
    const int middleX = static_cast<int>(((2 * box.center().x() + 1) * across.target) / (2 * across.source));
    const int middleY = static_cast<int>(((2 * box.center().y() + 1) * down.target) / (2 * down.source));
    for (int edge : {box.left(), box.right() + 1}) {
      for (int dx : near(across, edge)) probe(part, dx, middleY);
    }
    for (int edge : {box.top(), box.bottom() + 1}) {
      for (int dy : near(down, edge)) probe(part, middleX, dy);
    }
  }
  qApp->removeEventFilter(&catcher);
  EXPECT_EQ(probes, 5 * 4 * 7);
}

INSTANTIATE_TEST_SUITE_P(Factors, PointerMappingTest,
                         ::testing::Values(FactorCase{"full_hd_1080_over_569", "full-hd"},
                                           FactorCase{"exactly_twice", "twice"},
                                           FactorCase{"scaled_down_on_800_x_600", "fit"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel::presentation::testing
