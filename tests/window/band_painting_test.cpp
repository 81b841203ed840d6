#include <QPainter>
#include <algorithm>

#include "../model/fake_host.h"
#include "controls/canvas.h"
#include "oracle.h"
#include "window/band_diagram.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// The diagram alone, painted into an image of PaintBox1's size: the state
// set through a model of its own, the scroll bar's position given.
class BandPaintingTest : public ::testing::Test {
 protected:
  QImage Diagram(int contactState, int biasStep, int position) {
    m.InitModel();
    m.ContactState = contactState;
    m.BiasStep = biasStep;
    m.ComputeBands();
    QImage image(host.width, host.height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    controls::Canvas canvas;
    canvas.Begin(&painter);
    PaintBandDiagram(canvas, m, position);
    canvas.End();
    return image;
  }
  // Around the paint box its panel is white.
  static QRgb InPaintBox1(const QImage& image, int x, int y) {
    return image.valid(x, y) ? image.pixel(x, y) & 0xffffff : kWhite;
  }
  // Runs of black along a row of the paint box, between two columns.
  static int BlackRuns(const QImage& shot, int y, int fromX, int toX) {
    int runs = 0;
    bool inRun = false;
    for (int x = fromX; x <= toX; ++x) {
      const bool black = InPaintBox1(shot, x, y) == kBlack;
      runs += black && !inRun;
      inRun = black;
    }
    return runs;
  }

  tamsel::testing::FakeHost host;
  Model m{host};
};

TEST_F(BandPaintingTest, ApartShowsStraightFixedLinesWhateverTheState) {
  for (auto [biasStep, position] : {std::pair{3, 0}, std::pair{-20, -20}, std::pair{4, 4}}) {
    SCOPED_TRACE(biasStep);
    const QImage shot = Diagram(0, biasStep, position);
    for (int y : {1, 60, 150, 230, 319}) {
      EXPECT_EQ(InPaintBox1(shot, 410, y), kBlack) << "metal surface, row " << y;
      EXPECT_EQ(InPaintBox1(shot, 423, y), kBlack) << "semiconductor surface, row " << y;
      EXPECT_EQ(InPaintBox1(shot, 416, y), kWhite) << "the gap between them, row " << y;
    }
    for (int x : {140, 300, 408}) EXPECT_EQ(InPaintBox1(shot, x, 140), kBlack) << "metal Fermi level";
    EXPECT_EQ(InPaintBox1(shot, 300, 120), kWhite);
    for (int x : {430, 600, 831}) {
      EXPECT_EQ(InPaintBox1(shot, x, 70), kBlack) << "conduction band edge";
      EXPECT_EQ(InPaintBox1(shot, x, 170), kBlack) << "valence band edge";
      EXPECT_EQ(InPaintBox1(shot, x, 140), kWhite) << "no metal level in the semiconductor";
    }
    // 23 dashes of the semiconductor's Fermi level at a pitch of 18.
    EXPECT_EQ(BlackRuns(shot, 100, 424, 832), 23);
    for (int k = 0; k <= 22; ++k) {
      EXPECT_EQ(InPaintBox1(shot, 429 + 18 * k, 100), kBlack) << "dash " << k;
      EXPECT_EQ(InPaintBox1(shot, 439 + 18 * k, 100), kWhite) << "gap after dash " << k;
    }
    EXPECT_EQ(InPaintBox1(shot, 500, 200), kWhite) << "no depletion fill apart";
  }
}

TEST_F(BandPaintingTest, DepletionFillFollowsTheBiasStepAndTheScrollBar) {
  struct Case {
    const char* name;
    int biasStep, position;
    int lastFilledColumn;  // -1: no fill
  };
  const Case cases[] = {{"-2.0 V", -20, -20, 523}, {"0 V", 0, 0, 444},
                        {"-0.5 V", -5, -5, 475},   {"stage 3 of the formation", 3, 0, 423},
                        {"stage 2", 2, 0, 430},    {"+0.3 V", 3, 3, -1},
                        {"+0.4 V", 4, 4, -1},      {"formation after +0.4 V", 0, 4, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QImage shot = Diagram(1, c.biasStep, c.position);
    if (c.lastFilledColumn < 0) {
      for (int x : {418, 420, 423, 430}) EXPECT_EQ(InPaintBox1(shot, x, 316), kWhite) << x;
      continue;
    }
    // Columns from the junction up to one before the edge, rows 2..317.
    EXPECT_EQ(InPaintBox1(shot, 418, 316), kMoneyGreen);
    EXPECT_EQ(InPaintBox1(shot, c.lastFilledColumn, 317), kMoneyGreen);
    EXPECT_EQ(InPaintBox1(shot, c.lastFilledColumn, 2), kMoneyGreen);
    EXPECT_EQ(InPaintBox1(shot, c.lastFilledColumn + 1, 316), kWhite);
    EXPECT_EQ(InPaintBox1(shot, c.lastFilledColumn, 318), kWhite);
    EXPECT_EQ(InPaintBox1(shot, c.lastFilledColumn, 1), kWhite);
    // The junction line is drawn last, over the fill.
    EXPECT_EQ(InPaintBox1(shot, 416, 316), kBlack);
  }
}

// The fill's right end at every position of the bar, against its definition:
// FillRect(Origin.X, 2, DepletionEdge, 318) leaves out its right column, so
// the last filled column is DepletionEdge - 1, rows 2..317, and no column
// past it holds fill; at +0.3 V and +0.4 V there is none. The edges come
// from the formula written out again for the tests, not from the model.
// Only black lines may cross the fill.
TEST_F(BandPaintingTest, DepletionFillEndsJustBeforeTheEdgeAtEveryBias) {
  for (int position = -20; position <= 4; ++position) {
    SCOPED_TRACE(::testing::Message() << "bias and bar at " << position);
    const QImage shot = Diagram(1, position, position);
    if (position >= 3) {
      for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x)
          ASSERT_NE(InPaintBox1(shot, x, y), kMoneyGreen) << x << "," << y;
      }
      continue;
    }
    const int last = truth::DepletionEdge(position) - 1;
    EXPECT_EQ(InPaintBox1(shot, last, 2), kMoneyGreen) << "the last column's top row";
    EXPECT_EQ(InPaintBox1(shot, last, 317), kMoneyGreen) << "the last column's bottom row";
    int filled = 0;
    for (int y = 0; y <= 320; ++y) {
      const QRgb colour = InPaintBox1(shot, last, y);
      if (y < 2 || y > 317) {
        EXPECT_NE(colour, kMoneyGreen) << "column " << last << ", row " << y << " is outside the fill";
      } else {
        EXPECT_TRUE(colour == kMoneyGreen || colour == kBlack)
            << "column " << last << ", row " << y << ": " << std::hex << colour;
        filled += colour == kMoneyGreen;
      }
      for (int x = last + 1; x <= last + 3; ++x) {
        EXPECT_NE(InPaintBox1(shot, x, y), kMoneyGreen)
            << "column " << x << ", row " << y << " is past the fill";
      }
    }
    // The curves cross the column in a few rows only.
    EXPECT_GT(filled, 316 - 16);
  }
}

// The same end in the window, where the diagram is kept as pictures per
// state: each of the 25 positions reached by the keys' steps, down from 0 V
// to -2.0 V and up to +0.4 V, on the rows where no sprite or sign lies.
TEST_F(WindowTest, DepletionFillEndsJustBeforeTheEdgeAtEveryBarPosition) {
  FormContact();
  auto check = [&](int position) {
    SCOPED_TRACE(::testing::Message() << "bar at " << position);
    WalkTo(position);
    ASSERT_EQ(form->ScrollBar1->Position(), position);
    const QImage shot = Render();
    if (position >= 3) {
      for (int x = 417; x <= 530; ++x) EXPECT_NE(InPaintBox1(shot, x, 317), kMoneyGreen) << x;
      return;
    }
    const int last = truth::DepletionEdge(position) - 1;
    for (int y : {2, 3, 316, 317}) {
      EXPECT_EQ(InPaintBox1(shot, last, y), kMoneyGreen) << "column " << last << ", row " << y;
      EXPECT_EQ(InPaintBox1(shot, last + 1, y), kWhite) << "column " << last + 1 << ", row " << y;
    }
  };
  for (int position = 0; position >= -20; --position) check(position);
  for (int position = -19; position <= 4; ++position) check(position);
}

TEST_F(BandPaintingTest, CurvesRunThroughTheirComputedEnds) {
  for (int step : {-20, -10, 0, 2, 4}) {
    SCOPED_TRACE(step);
    const QImage shot = Diagram(1, step, step);
    const Point conductionEnd = m.BandPoints[101];
    const Point valenceEnd = m.BandPoints[152];
    EXPECT_EQ(conductionEnd.x, 831);
    EXPECT_EQ(InPaintBox1(shot, 831, conductionEnd.y), kBlack);
    EXPECT_EQ(InPaintBox1(shot, 831, valenceEnd.y), kBlack);
    EXPECT_EQ(InPaintBox1(shot, 416, 70), kBlack) << "the conduction edge starts 70 above the origin";
    // The metal's Fermi level ends one pixel left of the junction.
    EXPECT_EQ(InPaintBox1(shot, 300, 140), kBlack);
    // Nothing beyond the curves' ends: the paint box ends at 832.
    EXPECT_EQ(InPaintBox1(shot, 832, conductionEnd.y - 5), kWhite);
    // 25 dashes: 1-2 drawn, 2-3 a gap, and so on.
    for (int k = 1; k <= 25; ++k) {
      const Point a = m.BandPoints[kFermiCurve + 2 * k - 1];
      const Point b = m.BandPoints[kFermiCurve + 2 * k];
      const Point next = m.BandPoints[std::min(kFermiCurve + 2 * k + 1, kFermiCurve + kRunLength - 1)];
      EXPECT_EQ(InPaintBox1(shot, (a.x + b.x) / 2, (a.y + b.y) / 2), kBlack) << "dash " << k;
      if (k < 25) {
        const int gapX = (b.x + next.x) / 2;
        const int gapY = (b.y + next.y) / 2;
        EXPECT_NE(InPaintBox1(shot, gapX, gapY), kBlack) << "gap after dash " << k;
      }
    }
  }
}

TEST_F(BandPaintingTest, EquilibriumFermiLevelHasTwentyFiveDashes) {
  const QImage shot = Diagram(1, 0, 3);  // at position 3 no fill is drawn
  // Flat at y 140 or 141; the dashes are 2 pixels thick, so row 140 crosses each.
  EXPECT_EQ(BlackRuns(shot, 140, 420, 832), 25);
}

TEST_F(WindowTest, ControlPanelCoversTheDiagramsLowerLeftCorner) {
  const QImage shot = Render();
  EXPECT_EQ(InPaintBox1(shot, 120, 300), kSkyBlue);
  EXPECT_EQ(InPaintBox1(shot, 130, 235), kSkyBlue);
  EXPECT_EQ(InPaintBox1(shot, 140, 300), kWhite) << "right of the panel the diagram shows";
}

}  // namespace
}  // namespace tamsel::window::testing
