#include "assets/text.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstdint>

#include "fonts/builtin_fonts.h"
#include "fonts/font_configuration.h"

namespace tamsel::assets {
namespace {

// Smoothed edges keep greys from 77 to 240 only: lighter ones would be lost
// against the white and darker ones read as black anyway.
constexpr int kLightestGrey = 240;
constexpr int kDarkestGrey = 77;
constexpr int kSolidCoverage = 128;

// How much of each pixel the text covers, 0..255, row by row.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;

  std::uint8_t At(int x, int y) const { return alpha[y * width + x]; }
};

QFont SegmentFont(const TextSegment& segment) {
  fonts::LoadBuiltInFonts();
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(segment.pixel_size);
  font.setBold(true);
  font.setItalic(segment.italic);
  font.setLetterSpacing(QFont::AbsoluteSpacing, segment.spacing);
  // Vertical hinting only, whatever the desktop prefers, so that the digits
  // come out equally tall on every machine.
  font.setHintingPreference(QFont::PreferVerticalHinting);
  fonts::ApplyOwnRendering(font);
  return font;
}

Coverage RenderCoverage(const std::vector<TextSegment>& segments) {
  int width = 0;
  int ascent = 0;
  int descent = 0;
  for (const TextSegment& segment : segments) {
    const QFontMetrics metrics(SegmentFont(segment));
    width += metrics.horizontalAdvance(segment.text);
    ascent = std::max(ascent, metrics.ascent() + segment.rise);
    descent = std::max(descent, metrics.descent() - segment.rise);
  }
  // A margin on every side keeps italic overhangs and accents on the canvas.
  const int margin = 4;
  QImage canvas(width + 2 * margin, ascent + descent + 2 * margin,
                QImage::Format_ARGB32_Premultiplied);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setPen(Qt::black);
    int x = margin;
    for (const TextSegment& segment : segments) {
      const QFont font = SegmentFont(segment);
      painter.setFont(font);
      painter.drawText(x, margin + ascent - segment.rise, segment.text);
      x += QFontMetrics(font).horizontalAdvance(segment.text);
    }
  }
  Coverage coverage{canvas.width(), canvas.height(), {}};
  coverage.alpha.resize(static_cast<std::size_t>(coverage.width) *
                        coverage.height);
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width(); ++x) {
      coverage.alpha[y * coverage.width + x] =
          static_cast<std::uint8_t>(qAlpha(line[x]));
    }
  }
  return coverage;
}

// Turning a quarter to the left: the end of the text goes to the top and the
// top of the letters to the left.
Coverage TurnCounterClockwise(const Coverage& in) {
  Coverage out{in.height, in.width, {}};
  out.alpha.resize(in.alpha.size());
  for (int y = 0; y < in.height; ++y) {
    for (int x = 0; x < in.width; ++x) {
      out.alpha[(in.width - 1 - x) * out.width + y] = in.At(x, y);
    }
  }
  return out;
}

bool Inked(std::uint8_t alpha, Smoothing smoothing) {
  return smoothing == Smoothing::kSolid ? alpha >= kSolidCoverage
                                        : 255 - alpha <= kLightestGrey;
}

QRect InkBounds(const Coverage& coverage, Smoothing smoothing) {
  QRect bounds;
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      if (Inked(coverage.At(x, y), smoothing)) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

void PutInk(QImage& image, int x, int y, std::uint8_t alpha,
            const TextPiece& piece) {
  if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
    return;
  }
  uchar* pixel = image.scanLine(y) + 3 * x;
  if (piece.smoothing == Smoothing::kSolid) {
    pixel[0] = static_cast<uchar>(piece.colour.red());
    pixel[1] = static_cast<uchar>(piece.colour.green());
    pixel[2] = static_cast<uchar>(piece.colour.blue());
    return;
  }
  // Black ink over white: the grey is the uncovered share. Darkening only
  // keeps whatever black already lies beneath.
  int grey = 255 - alpha;
  if (grey < kDarkestGrey) {
    grey = 0;
  }
  for (int channel = 0; channel < 3; ++channel) {
    pixel[channel] = static_cast<uchar>(std::min<int>(pixel[channel], grey));
  }
}

}  // namespace

void DrawText(QImage& image, const TextPiece& piece) {
  Coverage coverage = RenderCoverage(piece.segments);
  if (piece.turn == Turn::kCounterClockwise) {
    coverage = TurnCounterClockwise(coverage);
  }
  const QRect ink = InkBounds(coverage, piece.smoothing);
  if (ink.isEmpty()) {
    return;
  }
  const int box_width = piece.box.right - piece.box.left + 1;
  const int box_height = piece.box.bottom - piece.box.top + 1;
  const int shift_x =
      piece.box.left + (box_width - ink.width()) / 2 - ink.left();
  const int shift_y =
      piece.box.top + (box_height - ink.height()) / 2 - ink.top();
  for (int y = ink.top(); y <= ink.bottom(); ++y) {
    for (int x = ink.left(); x <= ink.right(); ++x) {
      const std::uint8_t alpha = coverage.At(x, y);
      if (Inked(alpha, piece.smoothing)) {
        PutInk(image, x + shift_x, y + shift_y, alpha, piece);
      }
    }
  }
}

}  // namespace tamsel::assets
