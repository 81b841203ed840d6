#include <gtest/gtest.h>

#include "fake_host.h"
#include "lesson_tables.h"

namespace tamsel {
namespace {

using testing::FakeHost;

class BandGeometryTest : public ::testing::Test {
 protected:
  void ComputeAt(int biasStep) {
    model.InitModel();
    model.BiasStep = biasStep;
    model.ComputeBands();
  }
  FakeHost host;
  Model model{host};
};

constexpr int kSampleIndices[8] = {0, 1, 5, 15, 25, 35, 45, 50};

TEST_F(BandGeometryTest, DerivedValuesFollowThePaintBox) {
  ComputeAt(3);
  EXPECT_EQ(model.HalfWidth, 415);
  EXPECT_EQ(model.HalfHeight, 159);
  EXPECT_EQ(model.Origin, (Point{416, 140}));

  host.width = 500;
  host.height = 200;
  model.ComputeBands();
  EXPECT_EQ(model.HalfWidth, 249);
  EXPECT_EQ(model.HalfHeight, 99);
  EXPECT_EQ(model.Origin, (Point{250, 140}));
}

// The x of the samples is the same at every step. At i = 5 the value is
// exactly 41.5 (tie to even gives 42); at 15 and 25 t lies just below 9 and 15,
// at 35 and 45 just above 21 and 27: exact 0.6 * i or halves rounded up would
// give other pixels.
TEST_F(BandGeometryTest, SampleAbscissaeAtEveryStep) {
  const int profileX[8] = {0, 8, 42, 124, 207, 291, 374, 415};
  for (int step = -20; step <= 4; ++step) {
    ComputeAt(step);
    for (int s = 0; s < 8; ++s) {
      const int i = kSampleIndices[s];
      SCOPED_TRACE(::testing::Message() << "step " << step << " i " << i);
      EXPECT_EQ(model.BandPoints[kProfile + i].x, profileX[s]);
      EXPECT_EQ(model.BandPoints[kConductionEdge + i].x, profileX[s] + 416);
      EXPECT_EQ(model.BandPoints[kValenceEdge + i].x, profileX[s] + 416);
      EXPECT_EQ(model.BandPoints[kFermiCurve + i].x, profileX[s] + 416);
    }
  }
}

struct OrdinateCase {
  const char* name;
  int biasStep;
  int profile[8];
  int conduction[8];
  int valence[8];
  int fermi[8];
  friend void PrintTo(const OrdinateCase& c, std::ostream* os) { *os << c.name; }
};

class BandOrdinates : public ::testing::TestWithParam<OrdinateCase> {};

TEST_P(BandOrdinates, AtTheSampleIndices) {
  const OrdinateCase& c = GetParam();
  FakeHost host;
  Model model{host};
  model.InitModel();
  model.BiasStep = c.biasStep;
  model.ComputeBands();
  for (int s = 0; s < 8; ++s) {
    const int i = kSampleIndices[s];
    SCOPED_TRACE(i);
    EXPECT_EQ(model.BandPoints[kProfile + i].y, c.profile[s]);
    EXPECT_EQ(model.BandPoints[kConductionEdge + i].y, c.conduction[s]);
    EXPECT_EQ(model.BandPoints[kValenceEdge + i].y, c.valence[s]);
    EXPECT_EQ(model.BandPoints[kFermiCurve + i].y, c.fermi[s]);
  }
}

INSTANTIATE_TEST_SUITE_P(Steps, BandOrdinates,
                         ::testing::Values(OrdinateCase{"flat_bands_at_3",
                                                        3,
                                                        {0, 0, 0, 0, 0, 0, 0, 0},
                                                        {70, 70, 70, 70, 70, 70, 70, 70},
                                                        {170, 170, 170, 170, 170, 170, 170, 170},
                                                        {140, 126, 107, 101, 100, 99, 99, 99}},
                                           OrdinateCase{"equilibrium_at_0",
                                                        0,
                                                        {0, -14, -33, -39, -40, -41, -41, -41},
                                                        {70, 84, 103, 109, 110, 111, 111, 111},
                                                        {170, 184, 203, 209, 210, 211, 211, 211},
                                                        {140, 140, 141, 141, 141, 141, 141, 141}},
                                           OrdinateCase{"reverse_2_0_V",
                                                        -20,
                                                        {0, -49, -114, -133, -138, -139, -140, -141},
                                                        {70, 119, 184, 203, 208, 209, 210, 211},
                                                        {170, 219, 284, 303, 308, 309, 310, 311},
                                                        {140, 176, 224, 238, 241, 243, 243, 244}},
                                           OrdinateCase{"forward_0_4_V",
                                                        4,
                                                        {0, 4, 10, 12, 12, 12, 12, 12},
                                                        {70, 66, 60, 58, 58, 58, 58, 58},
                                                        {170, 166, 160, 158, 158, 158, 158, 158},
                                                        {140, 121, 97, 89, 88, 87, 87, 87}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BandGeometryTest, EquilibriumFermiCurveIsFlatAtTheMetalLevel) {
  ComputeAt(0);
  for (int i = 0; i < kRunLength; ++i) {
    const int y = model.BandPoints[kFermiCurve + i].y;
    EXPECT_TRUE(y == 140 || y == 141) << i << ": " << y;
  }
}

TEST_F(BandGeometryTest, ComputingTwiceGivesIdenticalTables) {
  for (int step : {-20, -7, 0, 2, 3, 4}) {
    ComputeAt(step);
    const auto first = model.BandPoints;
    model.ComputeBands();
    EXPECT_EQ(model.BandPoints, first) << step;
  }
}

TEST_F(BandGeometryTest, DepletionEdgeForEveryStep) {
  ComputeAt(0);
  for (int b = -20; b <= 4; ++b) EXPECT_EQ(model.DepletionEdge(b), lesson_tables::kDepletionEdge[b + 20]) << b;
}

TEST_F(BandGeometryTest, DepletionWidthDoesNotScaleWithThePaintBox) {
  host.width = 633;
  ComputeAt(0);
  EXPECT_EQ(model.Origin.x, 316);
  EXPECT_EQ(model.DepletionEdge(0), 345);
  EXPECT_EQ(model.DepletionEdge(-20), 424);
}

}  // namespace
}  // namespace tamsel
