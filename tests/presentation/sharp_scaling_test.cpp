// Sharp scaling measured on made-up pictures: whole factors give blocks; at
// other factors lines of one width keep one width at every position, edges
// blur over one pixel at most, and the result is that of the definition
// (repeat every pixel to the next whole factor, then shrink smoothly)
// computed here the long way. The changes it reports and the pixels it
// names for them hold every pixel that changes.
#include "presentation/sharp_scaling.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>

namespace tamsel::presentation {
namespace {

QImage Scaled(const QImage& source, QSize target) {
  SharpScaling scaling(source.size(), target);
  scaling.Update(source, source.rect());
  QImage out(target, QImage::Format_RGB32);
  out.fill(Qt::red);
  QPainter painter(&out);
  scaling.Paint(painter, out.rect());
  return out;
}

QImage Noise(QSize size, unsigned seed) {
  std::mt19937 random(seed);
  QImage image(size, QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    for (int x = 0; x < size.width(); ++x) image.setPixel(x, y, 0xff000000u | (random() & 0xffffffu));
  }
  return image;
}

double Ink(QRgb pixel) { return (255.0 - qGray(pixel)) / 255.0; }

struct FactorCase {
  const char* name;
  int source;
  int target;
};

std::string Named(const ::testing::TestParamInfo<FactorCase>& info) { return info.param.name; }
void PrintTo(const FactorCase& c, std::ostream* os) { *os << c.name; }

// --- Whole factors -------------------------------------------------------------

class WholeFactorTest : public ::testing::TestWithParam<int> {};

TEST_P(WholeFactorTest, EveryPixelBecomesABlock) {
  const int n = GetParam();
  const QImage source = Noise(QSize(37, 23), 7);
  const QImage out = Scaled(source, source.size() * n);
  for (int y = 0; y < out.height(); ++y) {
    for (int x = 0; x < out.width(); ++x) {
      ASSERT_EQ(out.pixel(x, y), source.pixel(x / n, y / n)) << "at " << x << ", " << y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, WholeFactorTest, ::testing::Values(1, 2, 3, 4, 5),
                         [](const auto& info) { return "times_" + std::to_string(info.param); });

// --- Any factor ----------------------------------------------------------------

class AnyFactorTest : public ::testing::TestWithParam<FactorCase> {};

// One row of black on white through the scaling: a line `width` pixels wide
// starting at every position.
struct Profile {
  double ink = 0;
  int partial = 0;
};

Profile LineAt(QSize size, QSize target, int start, int width) {
  QImage source(size, QImage::Format_RGB32);
  source.fill(Qt::white);
  for (int x = start; x < start + width; ++x) source.setPixel(x, 0, 0xff000000u);
  const QImage out = Scaled(source, target);
  Profile profile;
  for (int x = 0; x < out.width(); ++x) {
    const double ink = Ink(out.pixel(x, 0));
    profile.ink += ink;
    profile.partial += ink > 0.01 && ink < 0.99;
  }
  return profile;
}

TEST_P(AnyFactorTest, LinesOfOneWidthKeepOneWidth) {
  const FactorCase& c = GetParam();
  const double factor = static_cast<double>(c.target) / c.source;
  for (int width = 1; width <= 3; ++width) {
    double least = 1e9;
    double most = 0;
    for (int start = 1; start + width < c.source; ++start) {
      const Profile profile = LineAt(QSize(c.source, 1), QSize(c.target, 1), start, width);
      least = std::min(least, profile.ink);
      most = std::max(most, profile.ink);
      // A blurred pixel at each edge at most.
      EXPECT_LE(profile.partial, 2) << "width " << width << " at " << start;
    }
    SCOPED_TRACE(::testing::Message() << "lines " << width << " wide");
    EXPECT_NEAR(least, width * factor, 0.25);
    EXPECT_NEAR(most, width * factor, 0.25);
    EXPECT_LE(most - least, 0.3);
  }
}

TEST_P(AnyFactorTest, AnEdgeBlursOverOnePixelAtMost) {
  const FactorCase& c = GetParam();
  for (int edge = 1; edge < c.source; ++edge) {
    QImage source(QSize(c.source, 1), QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int x = edge; x < c.source; ++x) source.setPixel(x, 0, 0xff000000u);
    const QImage out = Scaled(source, QSize(c.target, 1));
    int partial = 0;
    double previous = 0;
    for (int x = 0; x < out.width(); ++x) {
      const double ink = Ink(out.pixel(x, 0));
      partial += ink > 0.01 && ink < 0.99;
      ASSERT_GE(ink + 1e-9, previous) << "the edge at " << edge << " goes back at " << x;
      previous = ink;
    }
    EXPECT_LE(partial, 1) << "the edge at " << edge;
  }
}

// The definition, in floating point: the picture repeated k = ceil(factor)
// times, then sampled bilinearly at the centres of the target's pixels.
// Within 3 levels of 255: Qt keeps each weight in 8 bits and rounds each of
// its two mixes down (each less than one level, plus less than one for the
// weight's own rounding; the mix across carries the one down).
TEST_P(AnyFactorTest, IsRepeatingToTheNextWholeFactorThenShrinkingSmoothly) {
  const FactorCase& c = GetParam();
  const QImage source = Noise(QSize(c.source, 9), 11);
  const QSize target(c.target, 13);
  const QImage out = Scaled(source, target);
  const auto sample = [](int axisSource, int axisTarget, int at) {
    const int k =
        std::max(1, static_cast<int>(std::ceil(static_cast<double>(axisTarget) / axisSource - 1e-12)));
    const double u = (at + 0.5) * k * axisSource / axisTarget - 0.5;
    const int p = static_cast<int>(std::floor(u));
    const double w = u - p;
    const auto pixel = [&](int q) { return std::clamp(q / k, 0, axisSource - 1); };
    return std::tuple<int, int, double>(pixel(std::max(p, 0)), pixel(p + 1), w);
  };
  for (int y = 0; y < target.height(); ++y) {
    const auto [y0, y1, wy] = sample(source.height(), target.height(), y);
    for (int x = 0; x < target.width(); ++x) {
      const auto [x0, x1, wx] = sample(source.width(), target.width(), x);
      for (int shift : {0, 8, 16}) {
        const auto channel = [&](int sx, int sy) { return (source.pixel(sx, sy) >> shift) & 0xff; };
        const double top = channel(x0, y0) * (1 - wx) + channel(x1, y0) * wx;
        const double bottom = channel(x0, y1) * (1 - wx) + channel(x1, y1) * wx;
        const double expected = top * (1 - wy) + bottom * wy;
        const int actual = static_cast<int>((out.pixel(x, y) >> shift) & 0xff);
        ASSERT_NEAR(actual, expected, 3.0) << "at " << x << ", " << y << ", channel at bit " << shift;
      }
    }
  }
}

// A changed source pixel is reported, alone, and changes only the pixels of
// the result that TargetOf names for it.
TEST_P(AnyFactorTest, AChangeIsReportedAndReachesOnlyTheTargetNamed) {
  const FactorCase& c = GetParam();
  const QImage source = Noise(QSize(c.source, 17), 3);
  const QSize target(c.target, 29);
  SharpScaling scaling(source.size(), target);
  ASSERT_EQ(scaling.Update(source, source.rect()), std::vector<QRect>{source.rect()});
  const auto paint = [&] {
    QImage out(target, QImage::Format_RGB32);
    QPainter painter(&out);
    scaling.Paint(painter, out.rect());
    return out;
  };
  QImage before = paint();
  std::mt19937 random(5);
  for (int trial = 0; trial < 40; ++trial) {
    const QPoint p(static_cast<int>(random() % static_cast<unsigned>(source.width())),
                   static_cast<int>(random() % static_cast<unsigned>(source.height())));
    QImage changed = source;
    changed.setPixel(p, ~source.pixel(p) | 0xff000000u);
    // Told of a box round it, as a window repainting a control does.
    const QRect box = QRect(p - QPoint(3, 2), QSize(8, 5)) & source.rect();
    ASSERT_EQ(scaling.Update(changed, box), std::vector<QRect>{QRect(p, QSize(1, 1))});
    const QImage after = paint();
    const QRect reach = scaling.TargetOf(QRect(p, QSize(1, 1)));
    for (int y = 0; y < after.height(); ++y) {
      for (int x = 0; x < after.width(); ++x) {
        if (after.pixel(x, y) != before.pixel(x, y)) {
          ASSERT_TRUE(reach.contains(x, y))
              << "source " << p.x() << ", " << p.y() << " reaches " << x << ", " << y;
        }
      }
    }
    // And back, reported again.
    ASSERT_EQ(scaling.Update(source, box), std::vector<QRect>{QRect(p, QSize(1, 1))});
    EXPECT_TRUE(paint() == before);
  }
  // Nothing changed, nothing reported.
  EXPECT_TRUE(scaling.Update(source, source.rect()).empty());
}

// Changes scattered over a picture, as a tick leaves them (a few dots and
// short lines here and there): every changed pixel lies in a reported
// rectangle, and repainting only what the rectangles reach keeps the result
// that of the picture scaled whole.
TEST(SharpScalingChangesTest, ScatteredChangesAreAllReported) {
  const unsigned seed = 11;
  SCOPED_TRACE(testing::Message() << "seed " << seed);
  QImage picture = Noise(QSize(300, 200), seed);
  const QSize target(570, 380);
  SharpScaling scaling(picture.size(), target);
  scaling.Update(picture, picture.rect());
  QImage shown(target, QImage::Format_RGB32);
  QPainter painter(&shown);
  scaling.Paint(painter, shown.rect());
  std::mt19937 random(seed);
  for (int trial = 0; trial < 25; ++trial) {
    const QImage before = picture;
    for (int mark = 0; mark < 6; ++mark) {
      const QPoint p(static_cast<int>(random() % 290), static_cast<int>(random() % 190));
      const int length = static_cast<int>(random() % 10);
      for (int i = 0; i <= length; ++i)
        picture.setPixel(p.x() + i, p.y(), ~picture.pixel(p.x() + i, p.y()) | 0xff000000u);
    }
    const std::vector<QRect> rects = scaling.Update(picture, picture.rect());
    for (int y = 0; y < picture.height(); ++y) {
      for (int x = 0; x < picture.width(); ++x) {
        if (picture.pixel(x, y) == before.pixel(x, y)) continue;
        ASSERT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const QRect& r) { return r.contains(x, y); }))
            << "trial " << trial << ": " << x << ", " << y << " changed unreported";
      }
    }
    for (const QRect& rect : rects) scaling.Paint(painter, scaling.TargetOf(rect));
    ASSERT_TRUE(shown == Scaled(picture, target)) << "trial " << trial;
  }
}

// Changes far apart are reported apart, not in one rectangle round them all
// that would have every pixel between them scaled and painted again.
TEST(SharpScalingChangesTest, ChangesFarApartAreReportedApart) {
  QImage picture = Noise(QSize(300, 200), 3);
  SharpScaling scaling(picture.size(), QSize(570, 380));
  scaling.Update(picture, picture.rect());
  const std::vector<QPoint> far{{5, 5}, {290, 5}, {5, 190}, {290, 190}, {150, 100}};
  for (const QPoint& p : far) picture.setPixel(p, ~picture.pixel(p) | 0xff000000u);
  const std::vector<QRect> rects = scaling.Update(picture, picture.rect());
  ASSERT_EQ(rects.size(), far.size());
  for (const QPoint& p : far) {
    EXPECT_EQ(
        std::count_if(rects.begin(), rects.end(), [&](const QRect& r) { return r == QRect(p, QSize(1, 1)); }),
        1)
        << p.x() << ", " << p.y();
  }
}

INSTANTIATE_TEST_SUITE_P(Factors, AnyFactorTest,
                         ::testing::Values(FactorCase{"full_hd_1080_over_569", 569, 1080},
                                           FactorCase{"about_1_76", 569, 1002},
                                           FactorCase{"one_and_a_half", 100, 150},
                                           FactorCase{"two_and_a_half", 100, 250},
                                           FactorCase{"four_k_2160_over_569", 569, 2160}),
                         Named);

// Below 1 the result is a smooth reduction: edges still blur over one pixel
// at most.
TEST(SharpScalingDown, AnEdgeBlursOverOnePixelAtMost) {
  for (int edge = 1; edge < 921; ++edge) {
    QImage source(QSize(921, 1), QImage::Format_RGB32);
    source.fill(Qt::white);
    for (int x = edge; x < 921; ++x) source.setPixel(x, 0, 0xff000000u);
    const QImage out = Scaled(source, QSize(796, 1));
    int partial = 0;
    for (int x = 0; x < out.width(); ++x) {
      const double ink = Ink(out.pixel(x, 0));
      partial += ink > 0.01 && ink < 0.99;
    }
    EXPECT_LE(partial, 1) << "the edge at " << edge;
  }
}

}  // namespace
}  // namespace tamsel::presentation
