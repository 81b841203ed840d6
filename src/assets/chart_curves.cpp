#include "assets/chart_curves.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "assets/chart_layout.h"
#include "assets/monotone_curve.h"
#include "assets/raster.h"

namespace tamsel::assets {
namespace {

using namespace chart;

// The rows that the red line covers in one column.
struct ColumnRows {
  int column;
  int top;
  int bottom;
};

// One contact chart's depleted layer. `dip_row` is the lowest row of the drop
// at the junction; `edge_column` the first column at which the curve lies on
// the bulk level again (rows 100-101 only). The rows between are fixed at a
// few columns; the drawing joins them smoothly.
struct DepletedLayer {
  PictureId chart;
  int dip_row;
  int edge_column;
  std::vector<ColumnRows> fixed;
};

// Under strong reverse bias the junction's concentration lies below the
// chart: the drop runs down to the frame, column 106 stays empty, and the
// rising curve comes back into the frame in columns 107-108.
const std::vector<DepletedLayer>& DepletedLayers() {
  static const std::vector<DepletedLayer> layers{
      {PictureId::ChartZero,
       160,
       142,
       {{106, 150, 158},
        {110, 138, 143},
        {115, 126, 130},
        {120, 118, 120},
        {125, 111, 113},
        {130, 107, 109},
        {140, 101, 102}}},
      {PictureId::ChartForward1,
       141,
       134,
       {{106, 134, 138},
        {110, 124, 127},
        {115, 114, 116},
        {120, 108, 110},
        {125, 104, 106},
        {130, 102, 103}}},
      {PictureId::ChartForward2,
       122,
       132,
       {{106, 119, 121},
        {110, 112, 114},
        {115, 106, 108},
        {120, 103, 105},
        {125, 101, 103},
        {130, 101, 102}}},
      {PictureId::ChartForward34,
       108,
       121,
       {{106, 104, 106}, {110, 102, 103}, {115, 101, 102}, {120, 101, 102}}},
      {PictureId::ChartReverse1to10,
       177,
       161,
       {{106, 171, 175},
        {110, 159, 164},
        {115, 145, 149},
        {120, 134, 137},
        {125, 124, 127},
        {130, 118, 120},
        {140, 108, 110},
        {150, 103, 104},
        {160, 101, 102}}},
      // The dip lies below the chart: the drop stops at the frame.
      {PictureId::ChartReverse11to20,
       kLowestInsideRow,
       163,
       {{107, 181, 189},
        {108, 181, 189},
        {110, 173, 180},
        {115, 157, 162},
        {120, 144, 147},
        {125, 133, 136},
        {130, 125, 127},
        {140, 113, 115},
        {150, 105, 107},
        {160, 101, 103}}},
  };
  return layers;
}

const DepletedLayer* FindDepletedLayer(PictureId chart) {
  const auto& layers = DepletedLayers();
  const auto found = std::find_if(
      layers.begin(), layers.end(),
      [chart](const DepletedLayer& layer) { return layer.chart == chart; });
  return found != layers.end() ? &*found : nullptr;
}

void DrawMetalLevel(QImage& image) {
  FillBox(image, kFrameLeft + 1, kMetalRow, kJunctionColumn, kMetalRow + 1,
          kRed);
}

void DrawBulkLevel(QImage& image, int from_column, int to_column) {
  FillBox(image, from_column, kBulkRow, to_column, kBulkRow + 1, kRed);
}

// The top and the bottom of the line are joined separately through the
// fixed columns, so that each fixed column gets exactly its rows. Just before
// the edge column the line is held one row above the bulk, so the edge
// column is the first that lies on it.
void DrawRise(QImage& image, const DepletedLayer& layer) {
  std::vector<Knot> tops;
  std::vector<Knot> bottoms;
  for (const ColumnRows& rows : layer.fixed) {
    tops.push_back(
        {static_cast<double>(rows.column), static_cast<double>(rows.top)});
    bottoms.push_back(
        {static_cast<double>(rows.column), static_cast<double>(rows.bottom)});
  }
  const int before_edge = layer.edge_column - 1;
  if (layer.fixed.back().column < before_edge) {
    tops.push_back({static_cast<double>(before_edge), kBulkRow + 1.0});
    bottoms.push_back({static_cast<double>(before_edge), kBulkRow + 2.0});
  }
  tops.push_back({static_cast<double>(layer.edge_column), kBulkRow});
  bottoms.push_back({static_cast<double>(layer.edge_column), kBulkRow + 1.0});

  const MonotoneCurve top_curve(std::move(tops));
  const MonotoneCurve bottom_curve(std::move(bottoms));
  for (int x = layer.fixed.front().column; x < layer.edge_column; ++x) {
    const int top = static_cast<int>(std::lround(top_curve(x)));
    const int bottom =
        std::max(top + 1, static_cast<int>(std::lround(bottom_curve(x))));
    FillColumn(image, x, top, std::min(bottom, kLowestInsideRow), kRed);
  }
}

}  // namespace

void DrawApartCurve(QImage& image) {
  DrawMetalLevel(image);
  DrawBulkLevel(image, kApartSurfaceColumn, kApartFrameRight - 1);
}

void DrawContactCurve(QImage& image, PictureId chart) {
  const DepletedLayer* layer = FindDepletedLayer(chart);
  if (layer == nullptr) {
    return;  // not a contact chart: it has no such curve
  }
  DrawMetalLevel(image);
  FillBox(image, kJunctionColumn - 1, kMetalRow, kJunctionColumn,
          layer->dip_row, kRed);
  DrawRise(image, *layer);
  DrawBulkLevel(image, layer->edge_column, kContactFrameRight - 1);
}

}  // namespace tamsel::assets
