// How the pictures compose in the window: transparent white, opaque boxes,
// pictures cut off by their controls' boxes.
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

constexpr QRgb kOrange = 0xfd871c;

class CompositionTest : public WindowTest {
 protected:
  static QRgb InPanel2(const QImage& shot, int x, int y) { return At(shot, 40 + x, y); }
  static QRgb InPanel3(const QImage& shot, int x, int y) { return At(shot, 48 + x, 400 + y); }
};

TEST_F(CompositionTest, ElectronShowsTheDepletionFillThroughItsCornersOnly) {
  FormContact();  // at 0 V the fill covers Panel2 columns 424..452
  form->Image5->SetLeft(428);
  form->Image5->SetTop(280);
  const QImage shot = Screen();
  for (auto [x, y] : {std::pair{0, 0}, {11, 0}, {0, 11}, {11, 11}, {1, 1}}) {
    EXPECT_EQ(InPanel2(shot, 428 + x, 280 + y), kMoneyGreen) << "corner pixel " << x << "," << y;
  }
  EXPECT_EQ(InPanel2(shot, 428 + 5, 280 + 0), kBlack) << "rim";
  EXPECT_EQ(InPanel2(shot, 428 + 5, 280 + 5), kBlack) << "minus bar";
  EXPECT_EQ(InPanel2(shot, 428 + 5, 280 + 3), kOrange) << "body";
  EXPECT_EQ(InPanel2(shot, 428 + 14, 280 + 5), kMoneyGreen) << "the control's 5 columns beyond the picture";
  EXPECT_EQ(InPanel2(shot, 428 + 5, 280 + 14), kMoneyGreen) << "the control's 5 rows beyond the picture";
}

TEST_F(CompositionTest, IonCoversAnElectronBeneathIt) {
  Image* ion = form->Image46;
  form->Image21->SetLeft(ion->Left());
  form->Image21->SetTop(ion->Top());
  const QImage shot = Screen();
  EXPECT_EQ(InPanel2(shot, ion->Left() + 4, ion->Top() + 4), kWhite)
      << "the ion's white, not the electron's orange";
  EXPECT_EQ(InPanel2(shot, ion->Left(), ion->Top()), kBlack) << "the ion's frame is opaque";
  EXPECT_EQ(InPanel2(shot, ion->Left() + 5, ion->Top() + 4), kBlack) << "the plus sign";
}

TEST_F(CompositionTest, CharacteristicBoxIsWiderAndShorterThanItsPicture) {
  const QImage shot = Render();
  // The vertical axis, picture column 143, ends at picture row 208 in the box.
  EXPECT_EQ(At(shot, 310 + 143, 353 + 200), kBlack);
  EXPECT_EQ(At(shot, 310 + 143, 353 + 208), kBlack);
  EXPECT_EQ(At(shot, 310 + 143, 353 + 209), kWhite) << "the picture's bottom rows are cut off";
  for (int x = 251; x <= 272; ++x) EXPECT_EQ(At(shot, 310 + x, 353 + 112), kWhite) << "box column " << x;
  EXPECT_EQ(At(shot, 310 + 240, 353 + 112), kBlack) << "the voltage axis reaches column 240";
}

TEST_F(CompositionTest, ReversedBatteryHidesTheCircuitsOwnBattery) {
  FormContact();
  EXPECT_EQ(InPanel3(Screen(), 99, 140), kBlack) << "the circuit's short plate";
  EXPECT_EQ(InPanel3(Screen(), 85, 122), kBlack) << "the circuit's plus";
  WalkTo(-1);
  const QImage shot = Screen();
  EXPECT_EQ(InPanel3(shot, 99, 140), kWhite);
  EXPECT_EQ(InPanel3(shot, 85, 122), kWhite);
  EXPECT_EQ(InPanel3(shot, 84, 140), kBlack) << "its own short plate, left of the long one";
  EXPECT_EQ(InPanel3(shot, 92, 140), kBlack) << "the long plates coincide";
  EXPECT_EQ(InPanel3(shot, 100, 142), kBlack) << "its wire lies on the circuit's";
  // Only picture columns 0..40 show: column 41 is the circuit's again.
  EXPECT_EQ(InPanel3(shot, 113, 125), kWhite);
}

TEST_F(CompositionTest, CurrentStripsShowRedDashesWithTransparentGaps) {
  HoldTheTimers(*form);  // the dashes where the first phase puts them
  FormContact();
  WalkTo(3);
  const QImage shot = Screen();
  // Image58 at Panel3 (14, 21), Image57 at (174, 21).
  for (int x = 14; x <= 21; ++x) EXPECT_EQ(InPanel3(shot, x, 22), kRed) << x;
  for (int x = 22; x <= 29; ++x) EXPECT_EQ(InPanel3(shot, x, 22), kWhite) << x;
  EXPECT_EQ(InPanel3(shot, 30, 23), kRed);
  EXPECT_EQ(InPanel3(shot, 14, 24), kWhite) << "three pixels thick";
  for (int y = 21; y <= 28; ++y) EXPECT_EQ(InPanel3(shot, 175, y), kRed) << y;
  EXPECT_EQ(InPanel3(shot, 175, 29), kWhite);
  EXPECT_EQ(InPanel3(shot, 177, 29), kBlack) << "the right wire shows beside the strip";
}

}  // namespace
}  // namespace tamsel::window::testing
