// The presented picture's blend against the sharp-bilinear definition
// (presentation_fixture.h), column by column and row by row. A window of
// stripes one layout pixel wide, alternately white and black, is held on a
// stage of the size of each screen the program is presented on; every pixel
// of the screen that mixes two stripes shows the weight it mixes them with.
//
// Tolerance: Qt's smooth transformation keeps a weight in 8 bits, rounded
// down, and rounds the mix down. So each such pixel must be exactly
// floor(a (1 - q) + b q), where a and b are the two stripes' grey levels and
// q = floor(256 w) / 256 for the definition's weight w; a pixel that shows
// one stripe alone is that stripe's grey. Where 256 w lies within 1/8 of a
// whole number, Qt's 16.16 fixed-point positions (exact at the start of each
// strip of 32 pixels the stage draws, then drifting a little) may tip the
// rounding either way (at w = 0 exactly they always tip it to the
// pixels before, by Qt's 1/65536 nudge): such a pixel mixing two stripes is
// left out, and one showing a stripe may be a level off. A weight one 1/256
// off fails.
#include <QPainter>
#include <QTest>
#include <cmath>
#include <ostream>
#include <string>

#include "presentation_fixture.h"

namespace tamsel::presentation::testing {
namespace {

// Stripes one pixel wide, across or down, white first.
class Stripes : public QWidget {
 public:
  explicit Stripes(bool across) : across_(across) { setAttribute(Qt::WA_OpaquePaintEvent); }

  static int Grey(int stripe) { return stripe % 2 == 0 ? 255 : 0; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int count = across_ ? width() : height();
    for (int i = 0; i < count; ++i) {
      const QColor colour = QColor(Grey(i), Grey(i), Grey(i));
      painter.fillRect(across_ ? QRect(i, 0, 1, height()) : QRect(0, i, width(), 1), colour);
    }
  }

 private:
  bool across_;
};

struct BlendCase {
  const char* name;
  QSize stage;
};

void PrintTo(const BlendCase& c, std::ostream* os) { *os << c.name; }

class BlendWeightsTest : public ::testing::TestWithParam<BlendCase> {};

TEST_P(BlendWeightsTest, EachMixedPixelHasTheDefinitionsWeight) {
  const BlendCase& c = GetParam();
  for (const bool across : {true, false}) {
    SCOPED_TRACE(across ? "columns" : "rows");
    PresentationStage stage;
    stage.setScreen(ScreenNamed("full-hd"));
    stage.setGeometry(QRect(ScreenNamed("full-hd")->geometry().topLeft(), c.stage));
    Stripes stripes(across);
    stage.Hold(stripes, kLayout);
    stage.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&stage));
    for (int hop = 0; hop < 8; ++hop) tamsel::scenario::Settle();
    const QImage shot =
        stage.screen()->grabWindow(stage.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QRect content = stage.Content();
    ASSERT_FALSE(content.isEmpty());
    const SharpAxis axis = across ? SharpAxis{kLayout.width(), content.width()}
                                  : SharpAxis{kLayout.height(), content.height()};
    const int length = across ? content.width() : content.height();

    int mixed = 0;
    int wrong = 0;
    for (int d = 0; d < length; ++d) {
      const SharpAxis::Tap tap = axis.At(d);
      const QPoint at = content.topLeft() + (across ? QPoint(d, content.height() / 2) : QPoint(content.width() / 2, d));
      const int shown = qGreen(shot.pixel(at));
      const int a = Stripes::Grey(tap.first);
      const int b = Stripes::Grey(tap.second);
      // Where 256 w is all but whole, Qt's 16.16 positions may tip its
      // rounding to the pair of pixels before: such a pixel is judged only
      // where it shows one stripe, and then within a level.
      const bool tipping = std::abs(tap.weight256 - std::round(tap.weight256)) < 1.0 / 8;
      if (a == b) {
        // One stripe alone: its own grey, crisp.
        if (std::abs(shown - a) > (tipping ? 1 : 0)) {
          ++wrong;
          ADD_FAILURE() << "pixel " << d << ": shows " << shown << " for the stripe " << tap.first << " alone";
        }
        continue;
      }
      if (tipping) continue;
      const double q = std::floor(tap.weight256) / 256;
      const int expected = static_cast<int>(std::floor(a * (1 - q) + b * q));
      if (shown != expected) {
        ++wrong;
        ADD_FAILURE() << "pixel " << d << ": shows " << shown << ", the definition's weight " << tap.weight
                      << " gives " << expected;
      }
      ++mixed;
      if (wrong > 10) break;
    }
    EXPECT_EQ(wrong, 0);
    // Below twice, about every other pixel of the result mixes two stripes.
    EXPECT_GT(mixed, length / 4) << "too few mixed pixels to judge";
    stage.Release();
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BlendWeightsTest,
                         ::testing::Values(BlendCase{"full_hd_1080_over_569", QSize(1920, 1080)},
                                           BlendCase{"about_1_76", QSize(1920, 1002)},
                                           BlendCase{"scaled_down_800_x_494", QSize(800, 494)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel::presentation::testing
