// The presentation's frame kept scaled: after any sequence of changes told
// to it, its result is the whole source scaled afresh, and the rectangles it
// reports hold every pixel that changed. Also the pixel loops under it,
// against plain loops written here.
#include "window/scaled_frame.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "window/pixel_rows.h"
#include "window/sharp_scaling.h"

namespace tamsel::window {
namespace {

QImage Noise(QSize size, std::mt19937& random) {
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
  }
  return image;
}

QImage Written(const ScaledFrame& frame) {
  QImage out(frame.Scaling().Target(), QImage::Format_RGB32);
  frame.Write(QRect(QPoint(0, 0), out.size()), out.bits(), out.bytesPerLine());
  return out;
}

QImage Scaled(const SharpScaling& scaling, const QImage& source) {
  QImage out(scaling.Target(), QImage::Format_RGB32);
  scaling.Scale(source, QRect(QPoint(0, 0), out.size()), out);
  return out;
}

int Between(std::mt19937& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

struct FrameCase {
  const char* name;
  QSize source;
  QSize target;
};
void PrintTo(const FrameCase& c, std::ostream* os) { *os << c.name; }

class ScaledFrameTest : public ::testing::TestWithParam<FrameCase> {};

// Each step draws something into the source (small shapes, whole rows,
// single pixels, or nothing new) and tells the frame of a box round it,
// often larger than what changed, as a window repainting a control does.
TEST_P(ScaledFrameTest, StaysTheSourceScaledAndReportsEveryChange) {
  const FrameCase& c = GetParam();
  for (const unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE(testing::Message() << "seed " << seed);
    std::mt19937 random(seed);
    QImage source = Noise(c.source, random);
    ScaledFrame frame(c.source, c.target);
    std::vector<QRect> changed;
    frame.Update(source, QRect(0, 0, 1, 1), changed);
    ASSERT_EQ(changed, std::vector<QRect>{QRect(QPoint(0, 0), c.source)}) << "the first update is all of it";
    ASSERT_TRUE(Written(frame) == Scaled(frame.Scaling(), source));
    for (int step = 0; step < 60; ++step) {
      SCOPED_TRACE(testing::Message() << "step " << step);
      const QImage before = source;
      const QRect drawn(Between(random, -4, c.source.width() - 2), Between(random, -4, c.source.height() - 2),
                        Between(random, 1, c.source.width() / 2), Between(random, 1, c.source.height() / 3));
      {
        // The window draws only inside the parts it repaints.
        QPainter painter(&source);
        painter.setClipRect(drawn);
        switch (step % 4) {
          case 0:
            painter.fillRect(drawn, QColor::fromRgb(random() & 0xffffffu));
            break;
          case 1:
            painter.setPen(QPen(QColor::fromRgb(random() & 0xffffffu), Between(random, 1, 3)));
            painter.drawLine(drawn.topLeft(), drawn.bottomRight());
            break;
          case 2:
            painter.fillRect(QRect(drawn.topLeft(), QSize(1, 1)), QColor::fromRgb(random() & 0xffffffu));
            break;
          default:
            break;  // drawn again as it was
        }
      }
      const QRect told = drawn.adjusted(-Between(random, 0, 9), -Between(random, 0, 9), Between(random, 0, 9),
                                        Between(random, 0, 9));
      changed.clear();
      frame.Update(source, told, changed);
      for (int y = 0; y < c.source.height(); ++y) {
        for (int x = 0; x < c.source.width(); ++x) {
          if (source.pixel(x, y) == before.pixel(x, y)) continue;
          ASSERT_TRUE(std::any_of(changed.begin(), changed.end(), [&](const QRect& r) { return r.contains(x, y); }))
              << "the change at " << x << ", " << y << " is not reported";
        }
      }
      for (const QRect& r : changed) ASSERT_TRUE(told.contains(r)) << "a change reported outside what was told";
      if (step % 4 == 3) {
        EXPECT_TRUE(changed.empty()) << "nothing changed, yet something is reported";
      }
      ASSERT_TRUE(Written(frame) == Scaled(frame.Scaling(), source));
    }
  }
}

// Any box of the result written alone, at any stride, is that box of the whole.
TEST_P(ScaledFrameTest, ABoxWrittenAloneIsThatBoxOfTheWhole) {
  const FrameCase& c = GetParam();
  std::mt19937 random(7);
  const QImage source = Noise(c.source, random);
  ScaledFrame frame(c.source, c.target);
  std::vector<QRect> changed;
  frame.Update(source, QRect(QPoint(0, 0), c.source), changed);
  const QImage whole = Written(frame);
  for (int trial = 0; trial < 20; ++trial) {
    const QRect box(Between(random, 0, c.target.width() - 1), Between(random, 0, c.target.height() - 1),
                    Between(random, 1, c.target.width()), Between(random, 1, c.target.height()));
    QImage part(box.size() + QSize(5, 0), QImage::Format_RGB32);
    part.fill(0xff123456u);
    frame.Write(box, part.bits(), part.bytesPerLine());
    const QRect inside = box & QRect(QPoint(0, 0), c.target);
    EXPECT_TRUE(part.copy(QRect(QPoint(0, 0), inside.size())) == whole.copy(inside)) << "trial " << trial;
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, ScaledFrameTest,
                         ::testing::Values(FrameCase{"full_hd_1080_over_569", QSize(92, 57), QSize(175, 108)},
                                           FrameCase{"exactly_twice", QSize(61, 40), QSize(122, 80)},
                                           FrameCase{"one_and_a_half", QSize(80, 50), QSize(120, 75)},
                                           FrameCase{"smaller", QSize(92, 57), QSize(80, 49)}),
                         [](const auto& info) { return std::string(info.param.name); });

// The loops over pixel rows, against the plain ones, at every length round
// the widths they work in (8 and 32 pixels), and differences at every place.
TEST(PixelRows, FindTheFirstAndLastDifference) {
  std::mt19937 random(11);
  for (int n = 0; n <= 70; ++n) {
    std::vector<std::uint32_t> a(static_cast<std::size_t>(n));
    for (auto& pixel : a) pixel = random();
    EXPECT_EQ(FirstDifference(a.data(), a.data(), n), n);
    EXPECT_EQ(LastDifference(a.data(), a.data(), n), -1);
    for (int first = 0; first < n; ++first) {
      const int last = Between(random, first, n - 1);
      std::vector<std::uint32_t> b = a;
      b[static_cast<std::size_t>(first)] ^= 1u << Between(random, 0, 31);
      b[static_cast<std::size_t>(last)] ^= 1u << Between(random, 0, 31);
      // The two flips may undo each other where they are one pixel.
      if (b[static_cast<std::size_t>(last)] == a[static_cast<std::size_t>(last)]) continue;
      EXPECT_EQ(FirstDifference(a.data(), b.data(), n), first) << "length " << n;
      EXPECT_EQ(LastDifference(a.data(), b.data(), n), last) << "length " << n;
    }
  }
}

TEST(PixelRows, GatherMixIsEachBytesWeightedMean) {
  const unsigned seed = 13;
  std::mt19937 random(seed);
  std::vector<std::uint32_t> from(64);
  for (auto& pixel : from) pixel = random();
  // The bytes that differ most, both ways round, where rounding is closest.
  from[0] = 0x00ff00ffu;
  from[1] = 0xff00ff00u;
  for (int n = 0; n <= 40; ++n) {
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::uint32_t> first(size), second(size), out(size);
    std::vector<unsigned> weights(size);
    MixColumns columns;
    for (std::size_t i = 0; i < size; ++i) {
      first[i] = i % 7 == 3 ? 0 : random() % 64;
      second[i] = i % 7 == 3 ? 1 : random() % 64;
      // The weights a column has: one for all its bytes, 0 to 256 both included.
      weights[i] = i % 5 == 0 ? (i % 10 == 0 ? 0 : 256) : random() % 257;
      columns.Add(first[i], second[i], weights[i]);
    }
    // Where the columns are taken from the middle of the layout too.
    for (const std::size_t at : {std::size_t{0}, size / 3}) {
      GatherMix(from.data(), columns, at, out.data(), size - at);
      for (std::size_t i = at; i < size; ++i) {
        for (int byte = 0; byte < 4; ++byte) {
          const unsigned x = (from[first[i]] >> (8 * byte)) & 0xffu;
          const unsigned y = (from[second[i]] >> (8 * byte)) & 0xffu;
          const unsigned w = weights[i];
          EXPECT_EQ((out[i - at] >> (8 * byte)) & 0xffu, (x * (256 - w) + y * w + 128) / 256)
              << "seed " << seed << ", length " << n << ", from " << at << ", pixel " << i << ", byte " << byte;
        }
      }
    }
  }
}

TEST(PixelRows, MixRowsIsEachBytesWeightedMeanAtEveryWeight) {
  const unsigned seed = 17;
  std::mt19937 random(seed);
  // Lengths round the eight pixels the wide loop takes at once.
  for (const int n : {0, 1, 7, 8, 9, 16, 23, 40}) {
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::uint32_t> a(size), b(size), out(size);
    for (std::size_t i = 0; i < size; ++i) {
      a[i] = random();
      b[i] = random();
    }
    // The bytes that differ most, both ways round, where rounding is closest.
    if (n >= 2) {
      a[0] = 0x00ff00ffu;
      b[0] = 0xff00ff00u;
      a[1] = 0xff00ff00u;
      b[1] = 0x00ff00ffu;
    }
    for (unsigned w = 0; w <= 256; ++w) {
      MixRows(a.data(), b.data(), static_cast<std::uint16_t>(w), out.data(), size);
      for (std::size_t i = 0; i < size; ++i) {
        for (int byte = 0; byte < 4; ++byte) {
          const unsigned x = (a[i] >> (8 * byte)) & 0xffu;
          const unsigned y = (b[i] >> (8 * byte)) & 0xffu;
          ASSERT_EQ((out[i] >> (8 * byte)) & 0xffu, (x * (256 - w) + y * w + 128) / 256)
              << "seed " << seed << ", length " << n << ", weight " << w << ", pixel " << i << ", byte " << byte;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tamsel::window
