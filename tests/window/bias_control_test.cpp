// The scroll bar in contact: read-out, charts, signs, current, Timer1 and the
// electrons at the edge of the depletion layer.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// Electron k (1..24) is Image(k + 4); index k - 1 here.
constexpr std::array<int, 24> kContactLeft = {23,  42,  61,  88,  107, 126, 145, 172, 191, 210, 237, 256,
                                              275, 302, 321, 348, 375, 402, 445, 504, 579, 648, 728, 792};
constexpr std::array<int, 6> kStrips = {65, 58, 57, 70, 68, 67};

// Where electrons 19, 20 and 21 stand after each position of the walk from
// the contact positions at 0 down to -20 and back up to 2. Electron 19 is 15
// pixels beyond the depletion edge of the band geometry's table (539 at -20,
// 515 at -10, 460 at 0, 453 at 1); electron 20 is pushed from -3 on (509 at
// -3, 545 at -10, 569 at -20) and electron 21 from -12 on (583, then 599 at
// -20). On the way back electron 21 is at 579 again at -11, electron 20 at
// 503 from -2 through 1, and 2 gathers both to 504 and 579.
struct WalkRow {
  int position;
  int image23;
  int image24;
  int image25;
};

constexpr WalkRow kWalk[] = {
    // down
    {-1, 466, 504, 579},
    {-2, 473, 504, 579},
    {-3, 479, 509, 579},
    {-4, 485, 515, 579},
    {-5, 491, 521, 579},
    {-6, 496, 526, 579},
    {-7, 501, 531, 579},
    {-8, 506, 536, 579},
    {-9, 511, 541, 579},
    {-10, 515, 545, 579},
    {-11, 519, 549, 579},
    {-12, 523, 553, 583},
    {-13, 526, 556, 586},
    {-14, 529, 559, 589},
    {-15, 532, 562, 592},
    {-16, 534, 564, 594},
    {-17, 536, 566, 596},
    {-18, 538, 568, 598},
    {-19, 539, 569, 599},
    {-20, 539, 569, 599},
    // and back up
    {-19, 539, 569, 599},
    {-18, 538, 568, 598},
    {-17, 536, 566, 596},
    {-16, 534, 564, 594},
    {-15, 532, 562, 592},
    {-14, 529, 559, 589},
    {-13, 526, 556, 586},
    {-12, 523, 553, 583},
    {-11, 519, 549, 579},
    {-10, 515, 545, 579},
    {-9, 511, 541, 579},
    {-8, 506, 536, 579},
    {-7, 501, 531, 579},
    {-6, 496, 526, 579},
    {-5, 491, 521, 579},
    {-4, 485, 515, 579},
    {-3, 479, 509, 579},
    {-2, 473, 503, 579},
    {-1, 466, 503, 579},
    {0, 460, 503, 579},
    {1, 453, 503, 579},
    {2, 445, 504, 579},
};

// The read-out, spelled out from its rule: the sign prefix, whole volts,
// a comma, tenths, then a blank and the unit.
QString ExpectedReadOut(int position) {
  const int magnitude = std::abs(position);
  QString text = QStringLiteral("Vnější napětí: ");
  text += position < 0 ? QChar(u'-') : QChar(u' ');
  text += QChar(u'0' + magnitude / 10);
  text += QChar(u',');
  text += QChar(u'0' + magnitude % 10);
  text += QStringLiteral(" V");
  return text;
}

// The concentration chart shown for each range of positions.
struct ChartRow {
  int from;
  int to;
  int image;
};
constexpr ChartRow kCharts[] = {{-20, -11, 38}, {-10, -1, 37}, {0, 0, 33},
                                {1, 1, 34},     {2, 2, 35},    {3, 4, 36}};

int ExpectedChart(int position) {
  for (const ChartRow& row : kCharts) {
    if (position >= row.from && position <= row.to) return row.image;
  }
  return 0;
}

class BiasControlTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    FormContact();
  }

  Image* Electron(int k) const { return ImageNumber(k + 4); }

  // Walks from 0 down to -20 and then up to 4, one position at a time, and
  // checks the window at every position reached.
  void VisitEveryPosition(const std::function<void(int)>& check) {
    std::vector<int> route;
    for (int p = -1; p >= -20; --p) route.push_back(p);
    for (int p = -19; p <= 4; ++p) route.push_back(p);
    for (int position : route) {
      form->ScrollBar1->SetPosition(position);
      SCOPED_TRACE(::testing::Message() << "at position " << position);
      ASSERT_EQ(form->ScrollBar1->Position(), position);
      check(position);
    }
  }
};

TEST_F(BiasControlTest, ElectronsAtTheDepletionEdgeOnTheWalkDownAndBack) {
  ASSERT_EQ(Electron(19)->Left(), 460);
  ASSERT_EQ(Electron(20)->Left(), 504);
  ASSERT_EQ(Electron(21)->Left(), 579);
  for (const WalkRow& row : kWalk) {
    form->ScrollBar1->SetPosition(row.position);
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    EXPECT_EQ(form->model.BiasStep, row.position);
    EXPECT_EQ(form->model.PrevBiasStep, row.position);
    EXPECT_EQ(Electron(19)->Left(), row.image23);
    EXPECT_EQ(Electron(20)->Left(), row.image24);
    EXPECT_EQ(Electron(21)->Left(), row.image25);
    // No other electron moves.
    for (int k = 1; k <= 24; ++k) {
      if (k < 19 || k > 21) {
        EXPECT_EQ(Electron(k)->Left(), kContactLeft[k - 1]) << "electron " << k;
      }
    }
  }
}

TEST_F(BiasControlTest, ReadOutAtEveryPosition) {
  // A few texts as they stand, to keep the rule itself honest.
  const std::pair<int, const char*> spelled[] = {
      {-20, "Vnější napětí: -2,0 V"}, {-10, "Vnější napětí: -1,0 V"}, {-5, "Vnější napětí: -0,5 V"},
      {0, "Vnější napětí:  0,0 V"},   {1, "Vnější napětí:  0,1 V"},   {4, "Vnější napětí:  0,4 V"}};
  for (auto [position, text] : spelled) EXPECT_EQ(ExpectedReadOut(position), QString::fromUtf8(text));

  VisitEveryPosition([this](int position) { EXPECT_EQ(form->Label1->Caption(), ExpectedReadOut(position)); });
}

TEST_F(BiasControlTest, ExactlyOneChartForEveryPosition) {
  VisitEveryPosition([this](int position) {
    const int expected = ExpectedChart(position);
    for (int n = 33; n <= 38; ++n) EXPECT_EQ(ImageNumber(n)->Visible(), n == expected) << "Image" << n;
    EXPECT_FALSE(form->Image32->Visible());
  });
}

TEST_F(BiasControlTest, PolaritySignsAndTheReversedBattery) {
  VisitEveryPosition([this](int position) {
    const bool reverse = position < 0;
    const bool forward = position > 0;
    EXPECT_EQ(form->Image30->Visible(), reverse) << "minus at the metal";
    EXPECT_EQ(form->Image29->Visible(), reverse) << "plus at the semiconductor";
    EXPECT_EQ(form->Image69->Visible(), reverse) << "reversed battery";
    EXPECT_EQ(form->Image3->Visible(), forward) << "plus at the metal";
    EXPECT_EQ(form->Image4->Visible(), forward) << "minus at the semiconductor";
  });
}

TEST_F(BiasControlTest, SignsAtMinusZeroAndPlusOneTenth) {
  struct Row {
    int position;
    std::vector<int> shown;
  };
  const Row rows[] = {{-1, {30, 29, 69}}, {0, {}}, {1, {3, 4}}};
  for (const Row& row : rows) {
    WalkTo(row.position);
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    for (int n : {29, 30, 3, 4, 69}) {
      const bool shown = std::find(row.shown.begin(), row.shown.end(), n) != row.shown.end();
      EXPECT_EQ(ImageNumber(n)->Visible(), shown) << "Image" << n;
    }
  }
}

TEST_F(BiasControlTest, ChargeSignsUpToTwoTenthsCurrentStripsFromThreeTenths) {
  VisitEveryPosition([this](int position) {
    const bool current = position >= 3;
    EXPECT_EQ(form->Image1->Visible(), !current);
    EXPECT_EQ(form->Image2->Visible(), !current);
    for (int n : kStrips) EXPECT_EQ(ImageNumber(n)->Visible(), current) << "Image" << n;
  });
}

TEST_F(BiasControlTest, Timer1RunsOnlyAtThreeAndFourTenths) {
  VisitEveryPosition([this](int position) {
    EXPECT_EQ(form->Timer1->Enabled(), position == 3 || position == 4);
    if (position == 3 || position == 4) {
      EXPECT_EQ(form->Timer1->Interval(), position == 3 ? 120 : 70);
    }
  });
}

TEST_F(BiasControlTest, BetweenThreeAndFourOnlyTheIntervalChanges) {
  WalkTo(3);
  for (int position : {4, 3, 4}) {
    form->ScrollBar1->SetPosition(position);
    SCOPED_TRACE(::testing::Message() << "at position " << position);
    EXPECT_TRUE(form->Timer1->Enabled());
    EXPECT_EQ(form->Timer1->Interval(), position == 3 ? 120 : 70);
    EXPECT_TRUE(form->Image36->Visible());
    for (int n : kStrips) EXPECT_TRUE(ImageNumber(n)->Visible()) << "Image" << n;
  }
}

TEST_F(BiasControlTest, DownFromThreeToTwoGathersEveryElectron) {
  WalkTo(3);
  for (int i = 0; i < 40; ++i) form->Timer1Timer(nullptr);
  int drifted = 0;
  for (int k = 1; k <= 24; ++k) drifted += Electron(k)->Left() != kContactLeft[k - 1];
  ASSERT_EQ(drifted, 24) << "the current should have moved every electron";

  form->ScrollBar1->SetPosition(2);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(Electron(k)->Left(), kContactLeft[k - 1]) << "electron " << k;
  EXPECT_FALSE(form->Timer1->Enabled());
  for (int n : kStrips) EXPECT_FALSE(ImageNumber(n)->Visible()) << "Image" << n;
  EXPECT_TRUE(form->Image1->Visible());
  EXPECT_TRUE(form->Image2->Visible());
  EXPECT_TRUE(form->Image35->Visible());
}

TEST_F(BiasControlTest, HeightsFollowTheNewBands) {
  // Electron 24 (Left 792) and the rightmost ion (Left 791) never move with
  // the bias; their heights are those of the placement's tables.
  struct Row {
    int position;
    int electronTop;
    int ionTop;
  };
  const Row rows[] = {{-20, 202, 253}, {0, 103, 151}, {3, 62, 109}, {4, 50, 97}};
  for (const Row& row : rows) {
    WalkTo(row.position);
    SCOPED_TRACE(::testing::Message() << "at position " << row.position);
    ASSERT_EQ(form->Image28->Left(), 792);
    ASSERT_EQ(form->Image45->Left(), 791);
    EXPECT_EQ(form->Image28->Top(), row.electronTop);
    EXPECT_EQ(form->Image45->Top(), row.ionTop);
  }
}

}  // namespace
}  // namespace tamsel::window::testing
