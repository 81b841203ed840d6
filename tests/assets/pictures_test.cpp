// What holds for every picture: its size, its pixel format, its bottom-left
// pixel (the transparent colour of the transparent ones) and its colours.
#include <QFont>
#include <QFontInfo>

#include <functional>
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

// One bit for each kind of colour, so that a picture's set is an OR of them. White is 0 because it
// is allowed in every picture and needs no permission.
enum Palette : unsigned {
  kWhiteOnly = 0,
  kBlackInk = 1u << 0,
  kRedInk = 1u << 1,
  kOrangeInk = 1u << 2,
  kGreyEdges = 1u << 3,
};

// The palette is a plain unsigned since an OR of these enumerators is a number, not a Palette.
struct PictureFacts {
  PictureId id;
  int width;
  int height;
  QColor bottom_left;
  unsigned palette;
};

// gtest finds this by the argument's type, so it has to stay in the namespace of PictureFacts.
void PrintTo(const PictureFacts& facts, std::ostream* out) {
  *out << PictureName(facts.id);
}

// Enumerator names are already valid in test names, so they need no cleaning by TestName. They
// must differ from one another, or gtest refuses the instantiation.
std::string PictureFactsName(
    const ::testing::TestParamInfo<PictureFacts>& info) {
  return PictureName(info.param.id);
}

// Kept in the order of the PictureId values from 0 on, without gaps; the catalogue test below
// fails if a row is missing, repeated or out of place.
const std::vector<PictureFacts> kPictures{
    {PictureId::Electron, 12, 12, kWhite, kBlackInk | kOrangeInk},
    {PictureId::DonorIon, 12, 12, kBlack, kBlackInk},
    {PictureId::ChargePlus, 39, 39, kWhite, kBlackInk},
    {PictureId::ChargeMinus, 39, 39, kWhite, kBlackInk},
    {PictureId::PolarityPlus, 39, 39, kWhite, kBlackInk},
    {PictureId::PolarityMinus, 39, 39, kWhite, kBlackInk},
    {PictureId::ChartApart, 303, 219, kWhite, kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartZero, 303, 219, kWhite, kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartForward1, 303, 219, kWhite,
     kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartForward2, 303, 219, kWhite,
     kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartForward34, 303, 219, kWhite,
     kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartReverse1to10, 303, 219, kWhite,
     kBlackInk | kRedInk | kGreyEdges},
    {PictureId::ChartReverse11to20, 303, 219, kWhite,
     kBlackInk | kRedInk | kGreyEdges},
    {PictureId::Characteristic, 251, 218, kWhite, kBlackInk | kGreyEdges},
    {PictureId::Circuit, 190, 176, kWhite, kBlackInk},
    {PictureId::ReversedBattery, 47, 52, kWhite, kBlackInk},
    {PictureId::HorizontalStripes, 3000, 15, kWhite, kRedInk},
    {PictureId::VerticalStripes, 15, 1552, kWhite, kRedInk},
};

class PictureTest : public ::testing::TestWithParam<PictureFacts> {};

TEST_P(PictureTest, HasItsSizeAndFormat) {
  const PictureFacts& facts = GetParam();
  const QImage& image = Picture(facts.id);
  EXPECT_EQ(image.width(), facts.width);
  EXPECT_EQ(image.height(), facts.height);
  EXPECT_EQ(image.format(), QImage::Format_RGB888);
}

TEST_P(PictureTest, BottomLeftPixelIsItsTransparentColour) {
  const PictureFacts& facts = GetParam();
  const QImage& image = Picture(facts.id);
  // Stops here if the height is wrong, as the row read next could then lie outside the picture.
  // Rows count downwards, so height - 1 is the bottom one.
  ASSERT_EQ(image.height(), facts.height);
  EXPECT_EQ(ColourAt(image, 0, facts.height - 1), facts.bottom_left);
}

// White and the picture's own colours only; greys only as the smoothed
// edges of black texts, from (77, 77, 77) to (240, 240, 240).
TEST_P(PictureTest, UsesOnlyItsColours) {
  const PictureFacts& facts = GetParam();
  const QImage& image = Picture(facts.id);
  std::vector<std::pair<unsigned, int>> used{
      {kBlackInk, 0}, {kRedInk, 0}, {kOrangeInk, 0}, {kGreyEdges, 0}};
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = ColourAt(image, x, y);
      // White falls through all the branches below and keeps this 0.
      unsigned kind = kWhiteOnly;
      if (colour == kBlack) {
        kind = kBlackInk;
      } else if (colour == kRed) {
        kind = kRedInk;
      } else if (colour == kOrange) {
        // A grey outside 77 to 240, such as (60, 60, 60), fails this condition and is reported as
        // foreign by the next branch.
        kind = kOrangeInk;
      } else if (IsGrey(colour) && colour.red() >= 77 && colour.red() <= 240) {
        kind = kGreyEdges;
      } else if (colour != kWhite) {
        ADD_FAILURE() << "(" << x << ", " << y << ") has a foreign colour ("
                      << colour.red() << ", " << colour.green() << ", "
                      << colour.blue() << ")";
        // One foreign pixel ends the test; a wrongly coloured picture of 3000 x 15 would otherwise
        // give up to 45000 failures.
        return;
      }
      // A red pixel in the donor ion has kind 2 against a palette of 1; 2 & 1 is 0, so the
      // assertion fails.
      ASSERT_TRUE(kind == kWhiteOnly || (facts.palette & kind) != 0)
          << "(" << x << ", " << y << ") has a colour the picture lacks";
      // White, being 0, equals none of the four entries and is not counted.
      for (auto& [ink, count] : used) {
        count += ink == kind ? 1 : 0;
      }
    }
  }
  // The reverse check: a colour that the palette grants must also occur, so the table cannot list
  // more than the picture uses.
  for (const auto& [ink, count] : used) {
    if ((facts.palette & ink) != 0) {
      EXPECT_GT(count, 0) << "colour kind " << ink << " never used";
    }
  }
}

TEST_P(PictureTest, IsTheSameEveryTimeItIsDrawn) {
  const PictureFacts& facts = GetParam();
  // Two separate drawings are compared even if this test runs first, since the cache makes its
  // own. QImage's == looks at size and pixels, not at identity.
  EXPECT_TRUE(DrawPicture(facts.id) == Picture(facts.id));
}

INSTANTIATE_TEST_SUITE_P(AllPictures, PictureTest,
                         ::testing::ValuesIn(kPictures), PictureFactsName);

TEST(PictureCatalogue, ListsEveryPictureOnce) {
  // Must stop the test on failure, because the loop below indexes the table up to kPictureCount.
  // With equal lengths, finding id i in place i shows that the values from 0 to kPictureCount - 1
  // occur once each.
  ASSERT_EQ(static_cast<int>(kPictures.size()), kPictureCount);
  for (int i = 0; i < kPictureCount; ++i) {
    EXPECT_EQ(static_cast<int>(kPictures[i].id), i);
  }
}

// The texts are measured against their boxes in Liberation Sans; a
// substituted font would move them.
TEST(PictureFonts, LiberationSansIsInstalled) {
  // QFontInfo tells which font was really matched, whereas QFont would only repeat the family
  // asked for. The italic is asked for separately, as a family may be installed without it.
  QFont font(QStringLiteral("Liberation Sans"));
  font.setBold(true);
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
  font.setItalic(true);
  EXPECT_TRUE(QFontInfo(font).italic());
  EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Liberation Sans"));
}

}  // namespace
}  // namespace tamsel::assets::testing
