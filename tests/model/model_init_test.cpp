#include <gtest/gtest.h>

#include "fake_host.h"
#include "lesson_tables.h"

namespace tamsel {
namespace {

using testing::FakeHost;

class InitModelTest : public ::testing::Test {
 protected:
  FakeHost host;
  Model model{host};
};

TEST_F(InitModelTest, SetsStartValuesAndLeavesDerivedStateUntouched) {
  model.PrevBiasStep = -7;
  model.FlowPhase = 5;
  model.InitModel();

  EXPECT_EQ(model.ContactState, 0);
  EXPECT_EQ(model.BiasStep, 3);
  EXPECT_EQ(model.PrevBiasStep, -7);
  EXPECT_EQ(model.FlowPhase, 5);
  EXPECT_EQ(model.HalfWidth, 0);
  EXPECT_EQ(model.HalfHeight, 0);
  EXPECT_EQ(model.Origin, (Point{0, 0}));
  for (int i = 0; i <= 203; ++i) EXPECT_EQ(model.BandPoints[i], (Point{0, 0})) << i;
}

TEST_F(InitModelTest, ParticlesAreTheElectronsThenTheIonsRightmostFirst) {
  model.InitModel();
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(model.Particles[k], &host.sprites[k + 4]) << k;
  for (int k = 25; k <= 32; ++k) {
    EXPECT_EQ(model.Particles[k], &host.sprites[lesson_tables::kIons[static_cast<std::size_t>(k - 25)].image]) << k;
  }
}

TEST_F(InitModelTest, HomeLeftIsReadFromTheSpritesAndContactLeftIsFixed) {
  host.sprites[17].left = 300;  // a changed layout moves HomeLeft, not ContactLeft
  model.InitModel();
  for (int k = 1; k <= 24; ++k) {
    SCOPED_TRACE(k);
    const auto i = static_cast<std::size_t>(k - 1);
    EXPECT_EQ(model.HomeLeft[k], k == 13 ? 300 : lesson_tables::kHomeLeft[i]);
    EXPECT_EQ(model.ContactLeft[k], lesson_tables::kContactLeft[i]);
  }
}

TEST_F(InitModelTest, OperatingPointsForEveryStep) {
  model.InitModel();
  const Point expected[25] = {{80, 115},  {83, 115},  {86, 115},  {89, 115},  {92, 115},
                              {95, 115},  {98, 115},  {101, 115}, {104, 115}, {107, 115},
                              {110, 115}, {113, 115}, {116, 115}, {119, 115}, {122, 115},
                              {125, 115}, {128, 115}, {131, 113}, {134, 112}, {137, 106},
                              {141, 102}, {153, 102}, {165, 102}, {177, 97},  {189, 59}};
  for (int i = -20; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(model.OperatingPoints[i], expected[i + 20]);
  }
}

}  // namespace
}  // namespace tamsel
