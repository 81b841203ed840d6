/*
 * Turns tables of boxes and colours into pixel checks on drawn pictures. The two parameterised
 * tests take their picture from a cache that lives as long as the process. One then compares the
 * pixels of its boxes with a colour, the other narrows a search region down to the ink within it
 * and compares the four edges. Box corners are inclusive in both, but a coordinate outside the
 * picture is a mismatch for the first and is passed over by the second. Test files supply their
 * own tables by instantiating the fixtures.
 */
#include "picture_facts.h"

#include <cctype>
#include <map>
#include <sstream>

namespace tamsel::assets::testing {

// A margin of 2 turns {10, 10, 20, 20} into {8, 8, 22, 22}, so the width goes from 11 to 15. The
// result is not clipped to a picture: InkBounds accepts that, FirstMismatch reports it.
Box Grow(Box box, int margin) {
  return {box.left - margin, box.top - margin, box.right + margin,
          box.bottom + margin};
}

// The reference stays valid while other pictures are added, because a std::map does not move its
// entries on insertion.
const QImage& Picture(PictureId id) {
  static std::map<PictureId, QImage> cache;
  auto found = cache.find(id);
  if (found == cache.end()) {
    found = cache.emplace(id, DrawPicture(id)).first;
  }
  return found->second;
}

const char* PictureName(PictureId id) {
  // There is no default case, so a compiler that warns about switches can point out an enumerator
  // without a name.
  switch (id) {
    case PictureId::Electron:
      return "Electron";
    case PictureId::DonorIon:
      return "DonorIon";
    case PictureId::ChargePlus:
      return "ChargePlus";
    case PictureId::ChargeMinus:
      return "ChargeMinus";
    case PictureId::PolarityPlus:
      return "PolarityPlus";
    case PictureId::PolarityMinus:
      return "PolarityMinus";
    case PictureId::ChartApart:
      return "ChartApart";
    case PictureId::ChartZero:
      return "ChartZero";
    case PictureId::ChartForward1:
      return "ChartForward1";
    case PictureId::ChartForward2:
      return "ChartForward2";
    case PictureId::ChartForward34:
      return "ChartForward34";
    case PictureId::ChartReverse1to10:
      return "ChartReverse1to10";
    case PictureId::ChartReverse11to20:
      return "ChartReverse11to20";
    case PictureId::Characteristic:
      return "Characteristic";
    case PictureId::Circuit:
      return "Circuit";
    case PictureId::ReversedBattery:
      return "ReversedBattery";
    case PictureId::HorizontalStripes:
      return "HorizontalStripes";
    case PictureId::VerticalStripes:
      return "VerticalStripes";
  }
  return "Unknown";
}

QColor ColourAt(const QImage& image, int x, int y) {
  return image.pixelColor(x, y);
}

bool IsGrey(const QColor& colour) {
  return colour.red() == colour.green() && colour.green() == colour.blue() &&
         colour.red() > 0 && colour.red() < 255;
}

// Rows are scanned from the top and each from the left, so the pixel reported is the topmost, then
// the leftmost. A box whose right is less than its left holds no pixels and gives "".
std::string FirstMismatch(const QImage& image, Box box, const QColor& colour) {
  for (int y = box.top; y <= box.bottom; ++y) {
    for (int x = box.left; x <= box.right; ++x) {
      // This must come before the colour is read: QImage warns about a coordinate outside it, and
      // the test program makes Qt's warnings fatal by default.
      if (!image.valid(x, y)) {
        std::ostringstream out;
        out << "(" << x << ", " << y << ") lies outside the picture";
        return out.str();
      }
      const QColor found = ColourAt(image, x, y);
      if (found != colour) {
        std::ostringstream out;
        out << "(" << x << ", " << y << ") is (" << found.red() << ", "
            << found.green() << ", " << found.blue() << ")";
        return out.str();
      }
    }
  }
  return {};
}

namespace {

template <typename Keep>
QRect BoundsWhere(const QImage& image, Box region, Keep keep) {
  // Starts null, and uniting a null rectangle with another gives the other, so the first match
  // alone sets the bounds. If nothing matches it stays empty.
  QRect bounds;
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (image.valid(x, y) && keep(ColourAt(image, x, y))) {
        bounds |= QRect(x, y, 1, 1);
      }
    }
  }
  return bounds;
}

}  // namespace

// Grey edges of smoothed texts count as ink here; the overload with a colour leaves them out, as
// it wants an exact match.
QRect InkBounds(const QImage& image, Box region) {
  return BoundsWhere(image, region,
                     [](const QColor& colour) { return colour != kWhite; });
}

QRect InkBounds(const QImage& image, Box region, const QColor& colour) {
  return BoundsWhere(image, region, [&colour](const QColor& found) {
    return found == colour;
  });
}

// "(ring) top-row 14" becomes "ring_top_row_14". Descriptions that differ only in punctuation,
// such as "a-b" and "a b", get the same name, and gtest wants names unique within an
// instantiation.
std::string TestName(const std::string& description) {
  std::string name;
  for (char c : description) {
    // The cast is needed because std::isalnum is undefined for negative values, which a plain char
    // can hold for bytes beyond ASCII.
    if (std::isalnum(static_cast<unsigned char>(c))) {
      name += c;
    } else if (!name.empty() && name.back() != '_') {
      name += '_';
    }
  }
  while (!name.empty() && name.back() == '_') {
    name.pop_back();
  }
  return name;
}

TEST_P(BoxFactsTest, EveryPixelHasItsColour) {
  const BoxFacts& facts = GetParam();
  const QImage& image = Picture(facts.picture);
  for (const BoxFact& fact : facts.facts) {
    SCOPED_TRACE(fact.name);
    EXPECT_EQ(FirstMismatch(image, fact.box, fact.colour), "")
        << "expected (" << fact.colour.red() << ", " << fact.colour.green()
        << ", " << fact.colour.blue() << ")";
  }
}

// Texts are set in a font of our own choosing, so their ink may differ from
// the described box by a pixel on any side, but no more.
TEST_P(TextFactsTest, InkFillsItsBox) {
  const TextFacts& facts = GetParam();
  const QImage& image = Picture(facts.picture);
  for (const TextFact& text : facts.texts) {
    SCOPED_TRACE(text.name);
    const QRect ink = InkBounds(image, text.region);
    // An empty rectangle has left 0 and right -1; comparing those would add four misleading
    // failures. The loop goes on, so the other texts are still measured.
    if (ink.isEmpty()) {
      ADD_FAILURE() << "no ink";
      continue;
    }
    SCOPED_TRACE("ink found in columns " + std::to_string(ink.left()) + "-" +
                 std::to_string(ink.right()) + ", rows " +
                 std::to_string(ink.top()) + "-" +
                 std::to_string(ink.bottom()));
    EXPECT_NEAR(ink.left(), text.box.left, 1) << "left";
    EXPECT_NEAR(ink.top(), text.box.top, 1) << "top";
    EXPECT_NEAR(ink.right(), text.box.right, 1) << "right";
    EXPECT_NEAR(ink.bottom(), text.box.bottom, 1) << "bottom";
  }
}

}  // namespace tamsel::assets::testing
