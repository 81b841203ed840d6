// The red curves of the six contact charts: the drop at the junction, the
// rows the line covers at the sample columns, and where it is back on the
// bulk level.
#include <optional>
#include <vector>

#include "picture_facts.h"

namespace tamsel::assets::testing {
namespace {

constexpr int kInsideTop = 24;
constexpr int kInsideBottom = 189;
constexpr int kLastInsideColumn = 284;

struct RedRun {
  int top;
  int bottom;
};

// The curve's label, red too, stands above the bulk level in these columns.
constexpr int kLabelLeft = 187;
constexpr int kLabelRight = 199;
constexpr int kBelowLabel = 97;

// The red rows of a column inside the frame, if they form one run; the
// column's dot, if any, is not red but lies within the run. Under the curve
// label only the rows below it are searched.
std::optional<RedRun> RedRunOf(const QImage& image, int column,
                               std::string* problem) {
  const bool under_label = column >= kLabelLeft && column <= kLabelRight;
  std::optional<RedRun> run;
  for (int y = under_label ? kBelowLabel : kInsideTop; y <= kInsideBottom;
       ++y) {
    if (ColourAt(image, column, y) != kRed) {
      continue;
    }
    if (run && y > run->bottom + 1) {
      *problem = "red at row " + std::to_string(y) + " is apart from the run " +
                 std::to_string(run->top) + "-" + std::to_string(run->bottom);
    }
    if (!run) {
      run = RedRun{y, y};
    }
    run->bottom = y;
  }
  return run;
}

// The rows that the line covers at the sample columns, chart by chart; none
// where the column is empty.
struct ChartSamples {
  PictureId chart;
  std::vector<std::optional<RedRun>> rows;
};

const std::vector<int> kSampleColumns{106, 110, 115, 120, 125,
                                      130, 140, 150, 160};

const std::vector<ChartSamples> kSamples{
    {PictureId::ChartZero,
     {RedRun{150, 158}, RedRun{138, 143}, RedRun{126, 130}, RedRun{118, 120},
      RedRun{111, 113}, RedRun{107, 109}, RedRun{101, 102}, RedRun{100, 101},
      RedRun{100, 101}}},
    {PictureId::ChartForward1,
     {RedRun{134, 138}, RedRun{124, 127}, RedRun{114, 116}, RedRun{108, 110},
      RedRun{104, 106}, RedRun{102, 103}, RedRun{100, 101}, RedRun{100, 101},
      RedRun{100, 101}}},
    {PictureId::ChartForward2,
     {RedRun{119, 121}, RedRun{112, 114}, RedRun{106, 108}, RedRun{103, 105},
      RedRun{101, 103}, RedRun{101, 102}, RedRun{100, 101}, RedRun{100, 101},
      RedRun{100, 101}}},
    {PictureId::ChartForward34,
     {RedRun{104, 106}, RedRun{102, 103}, RedRun{101, 102}, RedRun{101, 102},
      RedRun{100, 101}, RedRun{100, 101}, RedRun{100, 101}, RedRun{100, 101},
      RedRun{100, 101}}},
    {PictureId::ChartReverse1to10,
     {RedRun{171, 175}, RedRun{159, 164}, RedRun{145, 149}, RedRun{134, 137},
      RedRun{124, 127}, RedRun{118, 120}, RedRun{108, 110}, RedRun{103, 104},
      RedRun{101, 102}}},
    {PictureId::ChartReverse11to20,
     {std::nullopt, RedRun{173, 180}, RedRun{157, 162}, RedRun{144, 147},
      RedRun{133, 136}, RedRun{125, 127}, RedRun{113, 115}, RedRun{105, 107},
      RedRun{101, 103}}},
};

void PrintTo(const ChartSamples& samples, std::ostream* out) {
  *out << PictureName(samples.chart);
}

std::string SamplesName(const ::testing::TestParamInfo<ChartSamples>& info) {
  return PictureName(info.param.chart);
}

class CurveSampleTest : public ::testing::TestWithParam<ChartSamples> {};

TEST_P(CurveSampleTest, CoversExactlyTheRowsAtEachSampleColumn) {
  const ChartSamples& samples = GetParam();
  ASSERT_EQ(samples.rows.size(), kSampleColumns.size());
  for (std::size_t i = 0; i < kSampleColumns.size(); ++i) {
    SCOPED_TRACE("column " + std::to_string(kSampleColumns[i]));
    const std::optional<RedRun>& expected = samples.rows[i];
    std::string problem;
    const std::optional<RedRun> found =
        RedRunOf(Picture(samples.chart), kSampleColumns[i], &problem);
    EXPECT_EQ(problem, "");
    ASSERT_EQ(found.has_value(), expected.has_value());
    if (found) {
      EXPECT_EQ(found->top, expected->top);
      EXPECT_EQ(found->bottom, expected->bottom);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ContactCharts, CurveSampleTest,
                         ::testing::ValuesIn(kSamples), SamplesName);

struct Layer {
  PictureId chart;
  int dip_row;       // the lowest row of the drop
  int edge_column;   // first column back on the bulk level
  int first_column;  // first column of the rising curve
};

void PrintTo(const Layer& layer, std::ostream* out) {
  *out << PictureName(layer.chart);
}

std::string LayerName(const ::testing::TestParamInfo<Layer>& info) {
  return PictureName(info.param.chart);
}

// Under strong reverse bias the dip lies below the chart: the drop runs to
// the bottom edge and the curve re-enters the frame at column 107.
const std::vector<Layer> kLayers{
    {PictureId::ChartZero, 160, 142, 106},
    {PictureId::ChartForward1, 141, 134, 106},
    {PictureId::ChartForward2, 122, 132, 106},
    {PictureId::ChartForward34, 108, 121, 106},
    {PictureId::ChartReverse1to10, 177, 161, 106},
    {PictureId::ChartReverse11to20, 189, 163, 107},
};

class DepletedLayerTest : public ::testing::TestWithParam<Layer> {};

TEST_P(DepletedLayerTest, DropsToTheDipRow) {
  const Layer& layer = GetParam();
  const QImage& image = Picture(layer.chart);
  std::string problem;
  const std::optional<RedRun> drop = RedRunOf(image, 104, &problem);
  EXPECT_EQ(problem, "");
  ASSERT_TRUE(drop.has_value());
  EXPECT_EQ(drop->top, 38);
  EXPECT_EQ(drop->bottom, layer.dip_row);
  // Column 105 is the same but for the dots over it.
  for (int y = 38; y <= layer.dip_row; ++y) {
    const bool dot = (y - 24) % 3 == 0;
    EXPECT_EQ(ColourAt(image, 105, y), dot ? kBlack : kRed) << "row " << y;
  }
  for (int y = layer.dip_row + 1; y <= kInsideBottom; ++y) {
    EXPECT_NE(ColourAt(image, 105, y), kRed) << "row " << y;
  }
}

TEST_P(DepletedLayerTest, IsBackOnTheBulkLevelAtTheEdgeColumn) {
  const Layer& layer = GetParam();
  const QImage& image = Picture(layer.chart);
  for (int x = layer.edge_column; x <= kLastInsideColumn; ++x) {
    std::string problem;
    const std::optional<RedRun> run = RedRunOf(image, x, &problem);
    ASSERT_TRUE(run.has_value()) << "column " << x;
    EXPECT_EQ(problem, "") << "column " << x;
    EXPECT_EQ(run->top, 100) << "column " << x;
    EXPECT_EQ(run->bottom, 101) << "column " << x;
  }
  std::string problem;
  const std::optional<RedRun> before =
      RedRunOf(image, layer.edge_column - 1, &problem);
  ASSERT_TRUE(before.has_value());
  EXPECT_GT(before->top, 100) << "the column before the edge is not yet back";
}

// The rising curve has no gaps and never turns back down: each column's run
// touches the next one's, and neither its top nor its bottom goes down.
TEST_P(DepletedLayerTest, RisesWithoutGapsOrDips) {
  const Layer& layer = GetParam();
  const QImage& image = Picture(layer.chart);
  std::optional<RedRun> previous;
  for (int x = layer.first_column; x <= layer.edge_column; ++x) {
    SCOPED_TRACE("column " + std::to_string(x));
    std::string problem;
    const std::optional<RedRun> run = RedRunOf(image, x, &problem);
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(run.has_value());
    EXPECT_GE(run->bottom - run->top, 1) << "the line is 2 pixels thick";
    if (previous) {
      EXPECT_LE(run->top, previous->top);
      EXPECT_LE(run->bottom, previous->bottom);
      EXPECT_LE(previous->top, run->bottom + 1) << "gap to the left";
    } else {
      EXPECT_LE(run->top, layer.dip_row + 1) << "apart from the drop";
    }
    previous = run;
  }
}

INSTANTIATE_TEST_SUITE_P(ContactCharts, DepletedLayerTest,
                         ::testing::ValuesIn(kLayers), LayerName);

// The curve leaves the frame at the bottom and comes back in columns 107-108,
// in rows 181-189; column 106 is empty, and nothing is drawn below the frame.
TEST(StrongReverseBiasCurve, ReentersTheFrameAtColumns107And108) {
  const QImage& image = Picture(PictureId::ChartReverse11to20);
  for (int x : {107, 108}) {
    SCOPED_TRACE("column " + std::to_string(x));
    std::string problem;
    const std::optional<RedRun> run = RedRunOf(image, x, &problem);
    EXPECT_EQ(problem, "");
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->top, 181);
    EXPECT_EQ(run->bottom, 189);
  }
  EXPECT_EQ(
      FirstMismatch(image, Column(106, kInsideTop, kInsideBottom), kWhite), "");
  EXPECT_EQ(FirstMismatch(image, Row(190, 45, 285), kBlack), "");
}

}  // namespace
}  // namespace tamsel::assets::testing
