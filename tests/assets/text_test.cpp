// The text helper that sets the pictures' lettering: placement by ink,
// turning, and the two kinds of smoothing.
#include "assets/text.h"
#include "assets/raster.h"
#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

QImage Draw(const TextPiece& piece) {
  QImage image = NewCanvas(80, 80);
  DrawText(image, piece);
  return image;
}

TEST(TextPlacement, CentresTheInkInItsBox) {
  // A bold "H" at 11 pixels is about 7 x 8; in a 21 x 20 box it must sit in
  // the middle, equally far from both sides give or take a pixel.
  const InkBox box{30, 10, 50, 29};
  const QRect ink = InkBounds(Draw({{{QStringLiteral("H"), 11, false}}, box}),
                              {0, 0, 79, 79});
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_NEAR(ink.left() - box.left, box.right - ink.right(), 1);
  EXPECT_NEAR(ink.top() - box.top, box.bottom - ink.bottom(), 1);
}

// "L" turned a quarter to the left: its upright stroke becomes the bottom
// row and its foot the right-hand column.
TEST(TextTurning, CounterClockwiseReadsUpwards) {
  TextPiece piece{{{QStringLiteral("L"), 30, false}}, {10, 10, 69, 69}};
  piece.turn = Turn::kCounterClockwise;
  const QImage image = Draw(piece);
  const QRect ink = InkBounds(image, {0, 0, 79, 79}, kBlack);
  ASSERT_FALSE(ink.isEmpty());
  EXPECT_GT(ink.width(), ink.height()) << "the L lies on its side";
  int bottom_row = 0;
  int top_row = 0;
  int right_column = 0;
  int left_column = 0;
  for (int x = ink.left(); x <= ink.right(); ++x) {
    bottom_row += ColourAt(image, x, ink.bottom()) == kBlack ? 1 : 0;
    top_row += ColourAt(image, x, ink.top()) == kBlack ? 1 : 0;
  }
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    right_column += ColourAt(image, ink.right(), y) == kBlack ? 1 : 0;
    left_column += ColourAt(image, ink.left(), y) == kBlack ? 1 : 0;
  }
  EXPECT_GT(bottom_row, top_row);
  EXPECT_GT(right_column, left_column);
}

TEST(TextSmoothing, SolidTextHasOneColourOnly) {
  TextPiece piece{{{QStringLiteral("Ne"), 11, true}}, {5, 5, 60, 30}};
  piece.colour = kRed;
  piece.smoothing = Smoothing::kSolid;
  const QImage image = Draw(piece);
  int red = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = ColourAt(image, x, y);
      ASSERT_TRUE(colour == kRed || colour == kWhite)
          << "(" << x << ", " << y << ")";
      red += colour == kRed ? 1 : 0;
    }
  }
  EXPECT_GT(red, 0);
}

TEST(TextSmoothing, GreyEdgesStayWithinTheirRange) {
  const QImage image =
      Draw({{{QStringLiteral("x/\u00B5m"), 13, false}}, {5, 5, 70, 30}});
  int greys = 0;
  int blacks = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor colour = ColourAt(image, x, y);
      if (IsGrey(colour)) {
        ++greys;
        EXPECT_GE(colour.red(), 77);
        EXPECT_LE(colour.red(), 240);
      } else {
        blacks += colour == kBlack ? 1 : 0;
        EXPECT_TRUE(colour == kBlack || colour == kWhite);
      }
    }
  }
  EXPECT_GT(greys, 0);
  EXPECT_GT(blacks, 0);
}

// Black text laid over black keeps it black.
TEST(TextSmoothing, NeverLightensWhatLiesBeneath) {
  QImage image = NewCanvas(40, 20);
  FillBox(image, 0, 0, 39, 19, kBlack);
  DrawText(image, {{{QStringLiteral("0,5"), 11, false}}, {5, 5, 30, 15}});
  EXPECT_EQ(FirstMismatch(image, {0, 0, 39, 19}, kBlack), "");
}

}  // namespace
}  // namespace tamsel::assets::testing
