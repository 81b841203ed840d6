#include <gtest/gtest.h>

#include "fake_host.h"
#include "lesson_tables.h"

namespace tamsel {
namespace {

using testing::FakeHost;

class CarriersTest : public ::testing::Test {
 protected:
  void SetUp() override { model.InitModel(); }

  // Puts the model in the given mode and step, with the bands computed.
  void Prepare(int contactState, int biasStep) {
    model.ContactState = contactState;
    model.BiasStep = biasStep;
    model.ComputeBands();
  }
  int TopOf(int particle, int left) {
    auto& sprite = static_cast<testing::FakeSprite&>(*model.Particles[particle]);
    sprite.left = left;
    sprite.top = -999;
    model.PlaceCarriers();
    return sprite.top;
  }

  FakeHost host;
  Model model{host};
};

using lesson_tables::kTopSteps;

TEST_F(CarriersTest, ElectronTopsInContact) {
  for (std::size_t s = 0; s < kTopSteps.size(); ++s) {
    Prepare(1, kTopSteps[s]);
    for (const lesson_tables::TopRow& row : lesson_tables::kElectronTops) {
      SCOPED_TRACE(::testing::Message() << "step " << kTopSteps[s] << " left " << row.left);
      // Any electron: the placement looks at nothing but the sprite's own Left.
      EXPECT_EQ(TopOf(1, row.left), row.tops[s]);
      EXPECT_EQ(TopOf(24, row.left), row.tops[s]);
    }
  }
}

TEST_F(CarriersTest, IonTopsInContact) {
  const int lastConductionY[4] = {211, 111, 70, 58};
  for (std::size_t s = 0; s < kTopSteps.size(); ++s) {
    Prepare(1, kTopSteps[s]);
    EXPECT_EQ(model.BandPoints[kLastConductionPoint].y, lastConductionY[s]);
    for (const lesson_tables::TopRow& row : lesson_tables::kIonTops) {
      SCOPED_TRACE(::testing::Message() << "step " << kTopSteps[s] << " left " << row.left);
      EXPECT_EQ(TopOf(25, row.left), row.tops[s]);
      EXPECT_EQ(TopOf(32, row.left), row.tops[s]);
    }
  }
}

TEST_F(CarriersTest, MetalThresholdInContactIs410AtEveryStep) {
  for (int step = -20; step <= 4; ++step) {
    Prepare(1, step);
    EXPECT_EQ(TopOf(18, 409), 132) << step;
    EXPECT_NE(TopOf(18, 410), 132) << step;
  }
}

TEST_F(CarriersTest, ApartEveryHeightIsOneOfThreeFixedValues) {
  for (int step : {-20, 0, 3, 4}) {
    Prepare(0, step);
    SCOPED_TRACE(step);
    EXPECT_EQ(TopOf(5, 419), 132);
    EXPECT_EQ(TopOf(5, 420), 62);
    EXPECT_EQ(TopOf(24, 0), 132);
    EXPECT_EQ(TopOf(24, 900), 62);
    EXPECT_EQ(TopOf(25, 431), 110);
    EXPECT_EQ(TopOf(29, 10), 110);
  }
}

TEST_F(CarriersTest, StartUpPlacementOfTheLayout) {
  Prepare(0, 3);
  model.PlaceCarriers();
  for (int image = 5; image <= 20; ++image) EXPECT_EQ(host.sprites[image].top, 132) << image;
  for (int image = 21; image <= 28; ++image) EXPECT_EQ(host.sprites[image].top, 62) << image;
  for (int image : {31, 40, 41, 42, 43, 44, 45, 46}) EXPECT_EQ(host.sprites[image].top, 110) << image;
}

TEST_F(CarriersTest, OtherContactStateChangesNoTop) {
  Prepare(2, 0);
  EXPECT_EQ(TopOf(5, 500), -999);
  EXPECT_EQ(TopOf(25, 500), -999);
}

TEST_F(CarriersTest, PlacementNeverMovesASpriteSideways) {
  Prepare(1, -20);
  model.PlaceCarriers();
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(model.Particles[k]->Left(), model.HomeLeft[k]) << k;
  EXPECT_EQ(host.sprites[45].left, 791);
}

}  // namespace
}  // namespace tamsel
