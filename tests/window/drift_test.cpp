// Timer1's ticks in the window: the current strips where their phase puts
// them, the electrons' heights as they drift, and Timer1 stopped and started
// again. The ticks are called directly; the drift's own rules are the
// lesson's, tested with the model.
#include <array>
#include <functional>
#include <vector>

#include "lesson_tables.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using namespace lesson_tables;

class DriftTest : public WindowTest {
 protected:
  void Tick() { form->Timer1Timer(nullptr); }

  // In contact at `position` (3 or 4), the current flowing.
  void FlowAt(int position) {
    FormContact();
    WalkTo(position);
    ASSERT_EQ(form->model.BiasStep, position);
  }

  void FreshWindowFlowingAt(int position) {
    WindowTest::SetUp();
    FlowAt(position);
  }

  void ExpectStripsAtPhase(int phase) {
    for (const StripRow& strip : kStrips) {
      Image* image = ImageNumber(strip.image);
      EXPECT_EQ(strip.movesLeft ? image->Left() : image->Top(), StripAtPhase(strip, phase))
          << "Image" << strip.image;
      EXPECT_EQ(strip.movesLeft ? image->Top() : image->Left(), strip.fixed) << "Image" << strip.image;
    }
  }
};

TEST_F(DriftTest, StripsCreepTwoPixelsAPhase) {
  FlowAt(3);
  for (int tick = 1; tick <= 9; ++tick) {
    Tick();
    SCOPED_TRACE(::testing::Message() << "after tick " << tick);
    ExpectStripsAtPhase(tick == 9 ? 1 : tick);
  }
}

TEST_F(DriftTest, ElectronAtTheMetalsEdgeRidesTheBandThenDrops) {
  struct Row {
    int position;
    int topOnTheEdge;
  };
  for (const Row row : {Row{3, 62}, Row{4, 68}}) {
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    FreshWindowFlowingAt(row.position);
    form->Image22->SetLeft(416);
    Tick();
    EXPECT_EQ(form->Image22->Left(), 410);
    EXPECT_EQ(form->Image22->Top(), row.topOnTheEdge);
    Tick();
    EXPECT_EQ(form->Image22->Left(), 408);
    EXPECT_EQ(form->Image22->Top(), 132);
  }
}

TEST_F(DriftTest, PhaseGoesOnAfterTimer1StopsAndStartsAgain) {
  struct Row {
    const char* name;
    std::function<void()> stopAndRestart;
  };
  const std::vector<Row> rows = {
      {"down to +0.2 V and up again",
       [this] {
         WalkTo(2);
         ASSERT_FALSE(form->Timer1->Enabled());
         WalkTo(3);
       }},
      {"STOP, a new formation and up to +0.4 V",
       [this] {
         form->Button1Click(form->Button1);
         ASSERT_FALSE(form->Timer1->Enabled());
         FormContact();
         WalkTo(4);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FreshWindowFlowingAt(3);
    for (int i = 0; i < 5; ++i) Tick();
    ASSERT_EQ(form->model.FlowPhase, 5);
    row.stopAndRestart();
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->model.FlowPhase, 5);
    Tick();
    EXPECT_EQ(form->model.FlowPhase, 6);
    ExpectStripsAtPhase(6);
  }
}

}  // namespace
}  // namespace tamsel::window::testing
