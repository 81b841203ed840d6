// START and the scroll bar by touch on an interactive whiteboard while the
// window is presented: the finger on the stage acts where the control is
// shown scaled, as it does on the window at its own size (tests/window).
#include <QStyle>
#include <ostream>
#include <string>
#include <vector>

#include "presentation_fixture.h"
#include "touch.h"

namespace tamsel::presentation::testing {
namespace {

using window::testing::BarPart;
using window::testing::Drag;
using window::testing::Tap;

struct TouchScreenCase {
  const char* name;
  const char* screen;
};

void PrintTo(const TouchScreenCase& c, std::ostream* os) { *os << c.name; }

class PresentedTouchTest : public PresentationTest, public ::testing::WithParamInterface<TouchScreenCase> {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    if (HasFatalFailure()) return;
    PresentOn(GetParam().screen);
  }
  // The stage has no frame round its view: its pixels are the view's.
  QWidget& View() const { return *Stage()->viewport(); }
  controls::ScrollBar& Bar() const { return *form->ScrollBar1; }
  // A part of the bar with the thumb at `position`, where the stage shows it.
  QPoint OnStage(QStyle::SubControl part, int position) const {
    return Scaled(kBar.topLeft() + BarPart(Bar(), part, position).center());
  }
  void ExpectBias(int position) const {
    EXPECT_EQ(Bar().Position(), position);
    EXPECT_EQ(form->model.BiasStep, position);
    EXPECT_EQ(form->model.PrevBiasStep, position) << "the change handler did not run to its end";
  }
  void TapStart() {
    Tap(View(), Scaled(kStart));
    Settle();
  }
};

TEST_P(PresentedTouchTest, ATapOnStartFormsTheContactAndATapOnStopEndsIt) {
  TapStart();
  EXPECT_EQ(form->Button1->Caption(), "STOP");
  EXPECT_EQ(form->model.ContactState, 1);
  // Timer2 really runs: on a loaded machine it may have ticked already.
  for (int tick = 0; tick < 10 && form->Timer2->Enabled(); ++tick) form->Timer2Timer(nullptr);
  EXPECT_TRUE(Bar().Enabled()) << "the contact did not form";
  // The formation ends on the layout's own pixels: electron 18 at Left 402.
  EXPECT_EQ(ImageNumber(22)->Left(), 402);
  ExpectBias(0);

  TapStart();
  EXPECT_EQ(form->Button1->Caption(), "START");
  EXPECT_EQ(form->model.ContactState, 0);
  EXPECT_FALSE(Bar().Enabled());
}

TEST_P(PresentedTouchTest, ATapOnAnArrowMovesTheBiasOneStep) {
  TapStart();
  for (int tick = 0; tick < 10 && form->Timer2->Enabled(); ++tick) form->Timer2Timer(nullptr);
  Settle();
  struct Step {
    const char* name;
    QStyle::SubControl arrow;
    int to;
  };
  for (const Step step : {Step{"left_from_0_V", QStyle::SC_ScrollBarSubLine, -1},
                          Step{"left_from_minus_0_1_V", QStyle::SC_ScrollBarSubLine, -2},
                          Step{"right_from_minus_0_2_V", QStyle::SC_ScrollBarAddLine, -1}}) {
    SCOPED_TRACE(step.name);
    Tap(View(), OnStage(step.arrow, Bar().Position()));
    Settle();
    ExpectBias(step.to);
  }
}

TEST_P(PresentedTouchTest, ADragOfTheThumbMovesTheBiasToWhereItIsLetGo) {
  TapStart();
  for (int tick = 0; tick < 10 && form->Timer2->Enabled(); ++tick) form->Timer2Timer(nullptr);
  Settle();
  ASSERT_EQ(Bar().Position(), 0);
  struct Slide {
    const char* name;
    std::vector<int> through;  // where the finger passes; let go at the last
  };
  for (const Slide& slide : {Slide{"from_0_V_to_minus_2_0_V", {-5, -12, -20}},
                             Slide{"from_minus_2_0_V_to_plus_0_4_V", {-10, 0, 4}},
                             Slide{"from_plus_0_4_V_to_minus_0_7_V", {-7}}}) {
    SCOPED_TRACE(slide.name);
    std::vector<QPoint> path;
    for (int position : slide.through) path.push_back(OnStage(QStyle::SC_ScrollBarSlider, position));
    Drag(View(), OnStage(QStyle::SC_ScrollBarSlider, Bar().Position()), path);
    Settle();
    ExpectBias(slide.through.back());
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, PresentedTouchTest,
                         ::testing::Values(TouchScreenCase{"full_hd_1080_over_569", "full-hd"},
                                           TouchScreenCase{"exactly_twice", "twice"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tamsel::presentation::testing
