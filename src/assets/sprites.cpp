// The two sprites that move over the band diagram: the electron and the
// donor ion, both 12 x 12.
#include <array>

#include "assets/drawing.h"
#include "assets/raster.h"

namespace tamsel::assets {
namespace {

constexpr int kSpriteSize = 12;

struct Run {
  int left;
  int right;
};

// The electron row by row: its black rim and minus bar, and its orange body.
// Whatever is neither stays white, and white is what the electron controls
// leave out, so only the four rounded-off corners let the diagram through.
struct ElectronRow {
  std::array<Run, 3> black;
  std::array<Run, 2> orange;
};

constexpr Run kNone{0, -1};

constexpr std::array<ElectronRow, kSpriteSize> kElectronRows{{
    {{{{3, 8}, kNone, kNone}}, {{kNone, kNone}}},
    {{{{2, 9}, kNone, kNone}}, {{kNone, kNone}}},
    {{{{1, 3}, {9, 10}, kNone}}, {{{4, 8}, kNone}}},
    {{{{1, 2}, {9, 10}, kNone}}, {{{3, 8}, kNone}}},
    {{{{0, 1}, {10, 11}, kNone}}, {{{2, 9}, kNone}}},
    {{{{0, 1}, {3, 8}, {10, 11}}}, {{{2, 2}, {9, 9}}}},
    {{{{0, 1}, {3, 8}, {10, 11}}}, {{{2, 2}, {9, 9}}}},
    {{{{0, 1}, {10, 11}, kNone}}, {{{2, 9}, kNone}}},
    {{{{1, 2}, {10, 10}, kNone}}, {{{3, 9}, kNone}}},
    {{{{1, 3}, {8, 10}, kNone}}, {{{4, 7}, kNone}}},
    {{{{2, 9}, kNone, kNone}}, {{kNone, kNone}}},
    {{{{3, 8}, kNone, kNone}}, {{kNone, kNone}}},
}};

}  // namespace

QImage DrawElectron() {
  QImage image = NewCanvas(kSpriteSize, kSpriteSize);
  for (int row = 0; row < kSpriteSize; ++row) {
    for (const Run& run : kElectronRows[row].black) {
      FillRow(image, row, run.left, run.right, kBlack);
    }
    for (const Run& run : kElectronRows[row].orange) {
      FillRow(image, row, run.left, run.right, kOrange);
    }
  }
  return image;
}

// The ion is shown opaque, so its black frame runs right to the edges.
QImage DrawDonorIon() {
  QImage image = NewCanvas(kSpriteSize, kSpriteSize);
  FillBox(image, 0, 0, kSpriteSize - 1, kSpriteSize - 1, kBlack);
  FillBox(image, 2, 2, 9, 9, kWhite);
  FillBox(image, 5, 3, 6, 8, kBlack);  // upright stroke of the plus
  FillBox(image, 3, 5, 8, 6, kBlack);  // cross stroke
  return image;
}

}  // namespace tamsel::assets
