// The scroll bar in contact, as the window shows the lesson: read-out,
// charts, signs, current strips, Timer1 and the heights on the new bands.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>
#include <vector>

#include "lesson_tables.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

using namespace lesson_tables;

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

class BiasControlTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    FormContact();
  }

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
    for (int n : kStripImages) EXPECT_EQ(ImageNumber(n)->Visible(), current) << "Image" << n;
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
    for (int n : kStripImages) EXPECT_TRUE(ImageNumber(n)->Visible()) << "Image" << n;
  }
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
