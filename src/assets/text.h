#pragma once

#include <QColor>
#include <QImage>
#include <QString>

#include <vector>

namespace tamsel::assets {

// Every text of the pictures is set in Liberation Sans Bold; a segment may be
// italic and is sized by its pixel height.
struct TextSegment {
  QString text;
  int pixel_size = 11;
  bool italic = false;
  double spacing = 0.0;  // extra pixels after each letter
  int rise = 0;          // pixels above the common baseline; negative: below
};

// The box the text's ink must fill, corners included.
struct InkBox {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

enum class Smoothing {
  kGreys,  // black text with grey edges, light greys dropped, dark ones black
  kSolid,  // one colour only: a pixel is inked when at least half covered
};

enum class Turn {
  kNone,
  kCounterClockwise,  // reads upwards
};

struct TextPiece {
  std::vector<TextSegment> segments;  // set one after another on one baseline
  InkBox box;
  QColor colour{0, 0, 0};
  Smoothing smoothing = Smoothing::kGreys;
  Turn turn = Turn::kNone;
};

// Sets the text and moves its ink so that it is centred in the piece's box.
// The glyphs are placed by their ink and not by their baseline, because the
// pictures fix where the ink lies and the font's metrics may vary by a pixel.
void DrawText(QImage& image, const TextPiece& piece);

}  // namespace tamsel::assets
