// START and the scroll bar on a touch screen (an interactive whiteboard) at
// the window's own size: a tap on START forms the contact, a tap on an arrow
// moves the bias one step, and a drag of the thumb moves it to where the
// thumb is let go; while the materials are apart the bar takes no touch.
#include <ostream>
#include <string>
#include <vector>

#include "touch.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

class TouchTest : public WindowTest {
 protected:
  ScrollBar& Bar() const { return *form->ScrollBar1; }

  QRect BarPart(QStyle::SubControl part, int position) const { return testing::BarPart(Bar(), part, position); }

  void ExpectBias(int position) const {
    EXPECT_EQ(Bar().Position(), position);
    EXPECT_EQ(form->model.BiasStep, position);
    EXPECT_EQ(form->model.PrevBiasStep, position) << "the change handler did not run to its end";
  }
};

TEST_F(TouchTest, ATapOnStartFormsTheContactAndATapOnStopEndsIt) {
  HoldTheTimers(*form);  // the taps let events run; the ten ticks are the test's
  Tap(*form->Button1, form->Button1->rect().center());
  EXPECT_EQ(form->Button1->Caption(), "STOP");
  EXPECT_EQ(form->model.ContactState, 1);
  EXPECT_TRUE(form->Timer2->Enabled()) << "the formation did not start";
  for (int tick = 0; tick < 10; ++tick) form->Timer2Timer(nullptr);
  EXPECT_FALSE(form->Timer2->Enabled());
  EXPECT_TRUE(Bar().Enabled()) << "the contact did not form";
  ExpectBias(0);

  Tap(*form->Button1, form->Button1->rect().center());
  EXPECT_EQ(form->Button1->Caption(), "START");
  EXPECT_EQ(form->model.ContactState, 0);
  EXPECT_FALSE(Bar().Enabled());
}

struct ArrowTap {
  std::string name;
  int from;
  QStyle::SubControl arrow;
  int to;  // one step toward the arrow, but never past the bar's end
};

void PrintTo(const ArrowTap& row, std::ostream* os) { *os << row.name; }

class ArrowTapTest : public TouchTest, public ::testing::WithParamInterface<ArrowTap> {};

TEST_P(ArrowTapTest, ATapOnAnArrowMovesTheBiasOneStep) {
  const ArrowTap& row = GetParam();
  FormContact();
  WalkTo(row.from);
  Tap(Bar(), BarPart(row.arrow, row.from).center());
  Settle();
  ExpectBias(row.to);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, ArrowTapTest,
    ::testing::Values(ArrowTap{"left_arrow_at_0_V", 0, QStyle::SC_ScrollBarSubLine, -1},
                      ArrowTap{"right_arrow_at_0_V", 0, QStyle::SC_ScrollBarAddLine, 1},
                      ArrowTap{"right_arrow_at_minus_0_5_V", -5, QStyle::SC_ScrollBarAddLine, -4},
                      ArrowTap{"left_arrow_at_minus_2_0_V", -20, QStyle::SC_ScrollBarSubLine, -20},
                      ArrowTap{"right_arrow_at_plus_0_4_V", 4, QStyle::SC_ScrollBarAddLine, 4}),
    [](const auto& info) { return info.param.name; });

struct ThumbDrag {
  std::string name;
  int from;
  std::vector<int> through;  // where the finger passes; let go at the last
};

void PrintTo(const ThumbDrag& row, std::ostream* os) { *os << row.name; }

class ThumbDragTest : public TouchTest, public ::testing::WithParamInterface<ThumbDrag> {};

TEST_P(ThumbDragTest, ADragOfTheThumbMovesTheBiasToWhereItIsLetGo) {
  const ThumbDrag& row = GetParam();
  FormContact();
  WalkTo(row.from);
  const int y = Bar().height() / 2;
  std::vector<QPoint> path;
  for (int position : row.through) path.emplace_back(BarPart(QStyle::SC_ScrollBarSlider, position).center().x(), y);
  Drag(Bar(), Bar().ThumbRect().center(), path);
  Settle();
  ExpectBias(row.through.back());
}

INSTANTIATE_TEST_SUITE_P(Thumb, ThumbDragTest,
                         ::testing::Values(ThumbDrag{"to_minus_2_0_V", 0, {-5, -12, -20}},
                                           ThumbDrag{"to_plus_0_4_V", 0, {2, 4}},
                                           ThumbDrag{"to_minus_0_7_V_and_back_to_plus_0_3_V", -2, {-7, 0, 3}},
                                           ThumbDrag{"from_minus_1_5_V_to_minus_0_1_V", -15, {-1}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(TouchTest, WhileApartTheBarTakesNoTouch) {
  const int bias = form->model.BiasStep;  // the flat bands' 3
  Tap(Bar(), BarPart(QStyle::SC_ScrollBarAddLine, 0).center());
  Tap(Bar(), BarPart(QStyle::SC_ScrollBarSubLine, 0).center());
  Drag(Bar(), Bar().ThumbRect().center(), {BarPart(QStyle::SC_ScrollBarSlider, -8).center()});
  Settle();
  EXPECT_EQ(Bar().Position(), 0);
  EXPECT_EQ(form->model.BiasStep, bias);
  EXPECT_EQ(form->model.ContactState, 0);
  EXPECT_EQ(form->Button1->Caption(), "START");
}

}  // namespace
}  // namespace tamsel::window::testing
