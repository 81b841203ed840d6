// The oracle that the fuzz and the soak judge the window by, judged itself
// against the documented tables: the band samples, the depletion edge, the
// sprites' heights, the read-out, the marker, the formation's timeline, the
// walk of electrons 19..21 and the drift. The window is not involved.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "lesson_tables.h"
#include "oracle.h"

namespace tamsel::window::testing {
namespace {

using namespace truth;
namespace tables = lesson_tables;

// The samples lie closer together near 0, where the arctangent climbs fastest, and end at the last
// one, 50.
constexpr std::array<int, 8> kSamples = {0, 1, 5, 15, 25, 35, 45, 50};

TEST(OracleTest, BandSamplesAsTabled) {
  // Several samples fall on or beside a half, so this row also pins the summing of the abscissa.
  // At i 35 an exact 21 would give 290.5 and round to 290; the sum lies slightly above and yields
  // 291.
  const std::array<int, 8> profileX = {0, 8, 42, 124, 207, 291, 374, 415};
  for (std::size_t j = 0; j < kSamples.size(); ++j)
    EXPECT_EQ(ProfileX(kSamples[j]), profileX[j]) << "i " << kSamples[j];

  // One bias step with its three curves; entry j of each array belongs to kSamples[j].
  struct Row {
    const char* name;
    int bias;
    std::array<int, 8> profile, conduction, valence;
  };
  // The rows reach both branches of the bending: 3, 0 and -20 use the square root, 4 the plain
  // divisor. Within a row the edges are 70 and 170 less the profile, so -14 goes with 84 and 184.
  const Row rows[] = {
      {"flat at 3",
       3,
       {0, 0, 0, 0, 0, 0, 0, 0},
       {70, 70, 70, 70, 70, 70, 70, 70},
       {170, 170, 170, 170, 170, 170, 170, 170}},
      {"equilibrium at 0",
       0,
       {0, -14, -33, -39, -40, -41, -41, -41},
       {70, 84, 103, 109, 110, 111, 111, 111},
       {170, 184, 203, 209, 210, 211, 211, 211}},
      {"reverse -2.0 V",
       -20,
       {0, -49, -114, -133, -138, -139, -140, -141},
       {70, 119, 184, 203, 208, 209, 210, 211},
       {170, 219, 284, 303, 308, 309, 310, 311}},
      {"forward +0.4 V",
       4,
       {0, 4, 10, 12, 12, 12, 12, 12},
       {70, 66, 60, 58, 58, 58, 58, 58},
       {170, 166, 160, 158, 158, 158, 158, 158}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    for (std::size_t j = 0; j < kSamples.size(); ++j) {
      EXPECT_EQ(ProfileY(row.bias, kSamples[j]), row.profile[j]) << "i " << kSamples[j];
      EXPECT_EQ(ConductionEdgeY(row.bias, kSamples[j]), row.conduction[j]) << "i " << kSamples[j];
      EXPECT_EQ(ValenceEdgeY(row.bias, kSamples[j]), row.valence[j]) << "i " << kSamples[j];
    }
  }
}

TEST(OracleTest, DepletionEdgeAsTabled) {
  // The table starts at bias -20, hence the shift by 20: bias 0 is entry 20, where the formula
  // gives 445.
  for (int b = -20; b <= 4; ++b) EXPECT_EQ(DepletionEdge(b), tables::kDepletionEdge[b + 20]) << "bias " << b;
}

TEST(OracleTest, SpriteTopsAsTabled) {
  // Column j of each row of tops belongs to kTopSteps[j], so the outer loop fixes the bias and the
  // inner ones run over the sprites' places.
  for (std::size_t j = 0; j < tables::kTopSteps.size(); ++j) {
    const int bias = tables::kTopSteps[j];
    SCOPED_TRACE(::testing::Message() << "bias " << bias);
    for (const tables::TopRow& row : tables::kElectronTops)
      EXPECT_EQ(ElectronTop(1, bias, row.left), row.tops[j]) << "electron at " << row.left;
    for (const tables::TopRow& row : tables::kIonTops)
      EXPECT_EQ(IonTop(1, bias, row.left), row.tops[j]) << "ion at " << row.left;
  }
  // Apart: three fixed heights.
  EXPECT_EQ(ElectronTop(0, 3, 419), 132);
  // 419 and 420 stand on either side of the limit between the two heights used while the halves
  // are apart.
  EXPECT_EQ(ElectronTop(0, 3, 420), 62);
  EXPECT_EQ(IonTop(0, 3, 431), 110);
}

TEST(OracleTest, ReadOutChartAndMarker) {
  // The cases include both signs with a whole part of 0, where the sign cannot come from the
  // division.
  EXPECT_EQ(ReadOut(-20), "Vnější napětí: -2,0 V");
  EXPECT_EQ(ReadOut(-10), "Vnější napětí: -1,0 V");
  EXPECT_EQ(ReadOut(-5), "Vnější napětí: -0,5 V");
  EXPECT_EQ(ReadOut(0), "Vnější napětí:  0,0 V");
  EXPECT_EQ(ReadOut(1), "Vnější napětí:  0,1 V");
  EXPECT_EQ(ReadOut(4), "Vnější napětí:  0,4 V");
  // Both sides of each limit are listed: -11 and -10, -1 and 0, 2 and 3.
  const std::pair<int, int> charts[] = {{-20, 38}, {-11, 38}, {-10, 37}, {-1, 37}, {0, 33},
                                        {1, 34},   {2, 35},   {3, 36},   {4, 36}};
  for (auto [bias, chart] : charts) EXPECT_EQ(ChartFor(bias), chart) << "bias " << bias;

  for (int p = -20; p <= 4; ++p) {
    const tables::OperatingPointRow point = tables::kOperatingPoints[p + 20];
    EXPECT_EQ(OperatingPoint(p), std::make_pair(point.x, point.y)) << "position " << p;
  }
  // Each line from its first point up to, not including, its second.
  struct Line {
    int position, voltageFrom, voltageTo, currentFrom, currentTo;
  };
  // The ends are written out as numbers instead of being taken from OperatingPoint. At -20 the
  // point is (80, 115), so the vertical line stops before 119 and the horizontal one before 80. At
  // 0 the horizontal line has no pixels, as it starts where it ends.
  const Line lines[] = {{-20, 104, 119, 141, 80},
                        {-3, 104, 117, 141, 131},
                        {0, 104, 98, 141, 141},
                        {1, 104, 98, 141, 153},
                        {4, 104, 55, 141, 189}};
  for (const Line& line : lines) {
    SCOPED_TRACE(::testing::Message() << "position " << line.position);
    const auto [x, y] = OperatingPoint(line.position);
    std::vector<std::pair<int, int>> expected;
    for (int row = line.voltageFrom; row != line.voltageTo; row += line.voltageTo > row ? 1 : -1) {
      expected.emplace_back(x, row);
    }
    for (int column = line.currentFrom; column != line.currentTo;
         column += line.currentTo > column ? 1 : -1) {
      expected.emplace_back(column, y);
    }
    // MarkerPixels returns its pixels sorted and without repeats, so the expected list must be
    // brought to the same form before the two are compared.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(MarkerPixels(line.position), expected);
  }
}

// Starting point for the tests of the bar: caption STOP, bar enabled at position 0, focus on the
// button. The count of ticks must be exact, because Timer2Tick moves the electrons even after it
// has cleared its own flag.
Oracle Formed() {
  Oracle oracle;
  oracle.Click();
  for (int tick = 0; tick < 10; ++tick) oracle.Timer2Tick();
  return oracle;
}

TEST(OracleTest, FormationTimeline) {
  Oracle oracle;
  oracle.Click();
  EXPECT_EQ(oracle.Raw().caption, "STOP");
  EXPECT_TRUE(oracle.Raw().timer2On);
  // Each row is checked right after its own tick, so the rows must follow each other without gaps.
  for (const tables::TickRow& row : tables::kTimeline) {
    oracle.Timer2Tick();
    SCOPED_TRACE(::testing::Message() << "tick " << row.tick);
    EXPECT_EQ(oracle.Raw().left[18], row.image22);
    EXPECT_EQ(oracle.Raw().biasStep, row.biasStep);
    EXPECT_EQ(oracle.Raw().left[17], row.image21);
    EXPECT_EQ(oracle.Raw().shown[1], row.chargeSigns);
  }
  // The table counts from 0 and the electrons from 1.
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(oracle.Raw().left[k], tables::kFormedLeft[k - 1]) << "electron " << k;
  EXPECT_FALSE(oracle.Raw().timer2On);
  EXPECT_TRUE(oracle.Raw().barEnabled);
  EXPECT_TRUE(oracle.Raw().shown[33]);
  EXPECT_FALSE(oracle.Raw().shown[32]);
  // The two texts for zero differ by a space before the V. Finding the one without it shows that
  // ApplyBias did not run at the end of the formation.
  EXPECT_EQ(oracle.Raw().readOut, kApartReadOut) << "position 0 runs no change";
}

TEST(OracleTest, WalkDownAndBackPushesAndFollows) {
  Oracle oracle = Formed();
  for (const tables::WalkRow& row : tables::kWalk) {
    // The rows are one position apart, so a single step towards the row's position must reach it.
    // Going step by step matters, as electrons 20 and 21 depend on the direction of travel.
    oracle.UserStepsBar(row.position < oracle.Raw().position ? -1 : 1);
    SCOPED_TRACE(::testing::Message() << "at " << row.position);
    // Later rows build on this position, so a mismatch ends the test here instead of failing every
    // row that follows.
    ASSERT_EQ(oracle.Raw().position, row.position);
    EXPECT_EQ(oracle.Raw().left[19], row.image23);
    EXPECT_EQ(oracle.Raw().left[20], row.image24);
    EXPECT_EQ(oracle.Raw().left[21], row.image25);
  }
}

TEST(OracleTest, SignsBatteryStripsAndTimerFollowTheBias) {
  // One oracle goes through all the positions in turn, so each check also covers what the former
  // position left behind.
  Oracle oracle = Formed();
  oracle.UserMovesBar(-1);
  EXPECT_TRUE(oracle.Raw().shown[30] && oracle.Raw().shown[29] && oracle.Raw().shown[69]);
  oracle.UserMovesBar(0);
  for (int number : {29, 30, 3, 4, 69}) EXPECT_FALSE(oracle.Raw().shown[number]) << "Image" << number;
  oracle.UserMovesBar(1);
  EXPECT_TRUE(oracle.Raw().shown[3] && oracle.Raw().shown[4]);
  // This jump from 1 passes 2, where the electrons are gathered, before the drift starts at 3.
  oracle.UserMovesBar(3);
  EXPECT_TRUE(oracle.Raw().timer1On);
  EXPECT_EQ(oracle.Raw().timer1Interval, 120);
  for (int number : kStripImages) EXPECT_TRUE(oracle.Raw().shown[number]) << "Image" << number;
  EXPECT_FALSE(oracle.Raw().shown[1]);
  oracle.UserMovesBar(4);
  EXPECT_EQ(oracle.Raw().timer1Interval, 70);
  // Coming down from 4 passes 3 first, which keeps the timer on; step 2 must then turn it off and
  // bring the charge signs back.
  oracle.UserMovesBar(2);
  EXPECT_FALSE(oracle.Raw().timer1On);
  EXPECT_TRUE(oracle.Raw().shown[1] && oracle.Raw().shown[2]);
}

TEST(OracleTest, DriftAndStrips) {
  Oracle oracle = Formed();
  oracle.UserMovesBar(4);
  // Phase 1 and phase 8, then phase 1 again.
  oracle.Timer1Tick();
  EXPECT_EQ(oracle.Raw().strips, (std::array<int, 12>{14, 21, 107, 21, 117, 139, 31, 139, 14, 36, 174, 23}));
  // Seven more ticks bring the phase to 8: Image58 stands at 12 + 16 = 28 and Image67 at 119 - 16
  // = 103.
  for (int tick = 2; tick <= 8; ++tick) oracle.Timer1Tick();
  EXPECT_EQ(oracle.Raw().strips, (std::array<int, 12>{28, 21, 121, 21, 103, 139, 17, 139, 14, 22, 174, 37}));
  // The ninth tick wraps the phase to 1, and since the strips are computed from the phase alone
  // they return to their first places.
  oracle.Timer1Tick();
  EXPECT_EQ(oracle.Raw().flowPhase, 1);
  EXPECT_EQ(oracle.Raw().strips[0], 14);

  // Electron 1 starts at 23, in the metal: two pixels a tick, and once below
  // 10 it comes back at 810, where it moves six a tick.
  Oracle single = Formed();
  single.UserMovesBar(3);
  // From 11 the step would give 9, which is below 10, so 810 follows directly and no smaller value
  // is ever seen.
  const int electron1[] = {21, 19, 17, 15, 13, 11, 810, 804};
  for (int expected : electron1) {
    single.Timer1Tick();
    EXPECT_EQ(single.Raw().left[1], expected);
  }
  // Electron 23 at 728 reaches exactly 410 after 53 ticks, then moves by 2.
  Oracle far = Formed();
  far.UserMovesBar(3);
  // 728 - 410 = 318, and 318 / 6 = 53. Landing on 410 itself tests that the limit belongs to the
  // slow side.
  for (int tick = 0; tick < 53; ++tick) far.Timer1Tick();
  EXPECT_EQ(far.Raw().left[23], 410);
  far.Timer1Tick();
  EXPECT_EQ(far.Raw().left[23], 408);
  // The height is read through State, because Raw leaves the tops at 0. At 408 the electron is
  // left of 410 and takes the fixed height.
  EXPECT_EQ(far.State().top[23], 132);
}

TEST(OracleTest, JumpFromTheDriftAndStopKeepsThePosition) {
  Oracle jumped = Formed();
  jumped.UserMovesBar(4);
  // Electron 1 needs 7 ticks to reach 810 and then moves 23 times by 6, which puts it at 672, far
  // from its start at 23.
  for (int tick = 0; tick < 30; ++tick) jumped.Timer1Tick();
  // Without drift the jump below would have nothing to gather and would prove little, so the test
  // stops here if none took place.
  ASSERT_NE(jumped.Raw().left[1], 23) << "the electrons have drifted";
  jumped.UserMovesBar(-20);
  // Gathered on the way through +0.2 V, then 19..21 pushed as the layer widened.
  for (int k = 1; k <= 24; ++k) {
    // The depletion edge at -20 is 524, so electron 19 stands at 539; the other two are pushed 30
    // apart.
    const int expected = k == 19 ? 539 : k == 20 ? 569 : k == 21 ? 599 : tables::kContactLeft[k - 1];
    EXPECT_EQ(jumped.Raw().left[k], expected) << "electron " << k;
  }
  EXPECT_FALSE(jumped.Raw().timer1On);

  jumped.Click();
  EXPECT_EQ(jumped.Raw().caption, "START");
  EXPECT_EQ(jumped.Raw().position, -20);
  EXPECT_TRUE(jumped.Raw().shown[69]) << "the reversed battery stays until the next formation ends";
  EXPECT_EQ(jumped.Raw().readOut, kApartReadOut);
  // The request differs from the kept position, so only the disabled bar can explain that nothing
  // moves.
  jumped.UserMovesBar(0);
  EXPECT_EQ(jumped.Raw().position, -20) << "a disabled bar ignores the user";
  jumped.Click();
  // The last of these ticks walks the bar from -20 back to 0. This time ApplyBias does run, which
  // clears Image69 at 0 and writes the read-out with the space before the V.
  for (int tick = 0; tick < 10; ++tick) jumped.Timer2Tick();
  EXPECT_EQ(jumped.Raw().position, 0);
  EXPECT_FALSE(jumped.Raw().shown[69]);
  EXPECT_EQ(jumped.Raw().readOut, "Vnější napětí:  0,0 V");
  EXPECT_EQ(jumped.Raw().prevBiasStep, 0);
}

TEST(OracleTest, FocusGoesBetweenTheButtonAndTheEnabledBar) {
  Oracle oracle;
  oracle.Press(Key::Tab);
  EXPECT_EQ(oracle.Raw().focus, Focus::Button1) << "the bar is disabled";
  oracle.Press(Key::Space);
  EXPECT_EQ(oracle.Raw().caption, "STOP");
  // A fresh oracle also puts the focus back on the button, so the next Tab goes to the bar, now
  // enabled.
  oracle = Formed();
  oracle.Press(Key::Tab);
  EXPECT_EQ(oracle.Raw().focus, Focus::ScrollBar1);
  oracle.Press(Key::End);
  EXPECT_EQ(oracle.Raw().position, 4);
  oracle.Press(Key::Space);
  EXPECT_EQ(oracle.Raw().caption, "STOP") << "Space on the bar presses nothing";
  oracle.Press(Key::Backtab);
  EXPECT_EQ(oracle.Raw().focus, Focus::Button1);
  // The caption is still STOP at this point, so the press takes the stopping branch of Click and
  // disables the bar.
  oracle.Press(Key::Return);
  EXPECT_EQ(oracle.Raw().caption, "START") << "Return presses the button as Space does";
}

}  // namespace
}  // namespace tamsel::window::testing
