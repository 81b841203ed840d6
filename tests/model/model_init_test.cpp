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
  for (int i = -20; i <= 4; ++i) {
    SCOPED_TRACE(i);
    const lesson_tables::OperatingPointRow expected = lesson_tables::kOperatingPoints[i + 20];
    EXPECT_EQ(model.OperatingPoints[i], (Point{expected.x, expected.y}));
  }
}

}  // namespace
}  // namespace tamsel
