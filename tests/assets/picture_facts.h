#pragma once

// Shared pieces of the pixel tests: a picture cache, boxes and colours, and
// two table-driven checks used by several test files:
//  - BoxFacts: every pixel of each box has the box's colour;
//  - TextFacts: the ink of each text, searched for in a region around it,
//    fills the text's box give or take a pixel on every side.
#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "assets/pictures.h"

namespace tamsel::assets::testing {

// Corners included, as the pictures are described.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

inline Box Pixel(int x, int y) { return {x, y, x, y}; }
inline Box Row(int y, int left, int right) { return {left, y, right, y}; }
inline Box Column(int x, int top, int bottom) { return {x, top, x, bottom}; }
Box Grow(Box box, int margin);

inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kOrange{253, 135, 28};

// Each picture drawn once for the whole run.
const QImage& Picture(PictureId id);
const char* PictureName(PictureId id);

QColor ColourAt(const QImage& image, int x, int y);
bool IsGrey(const QColor& colour);  // equal channels, neither black nor white

// "" when every pixel of the box has the colour, else the first that has not.
std::string FirstMismatch(const QImage& image, Box box, const QColor& colour);

// The bounds of the pixels in the region that are not white; empty if none.
QRect InkBounds(const QImage& image, Box region);
QRect InkBounds(const QImage& image, Box region, const QColor& colour);

// A test name made of a row's description: letters, digits and underscores.
std::string TestName(const std::string& description);

// One named box of one colour.
struct BoxFact {
  std::string name;
  Box box;
  QColor colour;
};

// The facts about one part of one picture, checked together in one test.
struct BoxFacts {
  std::string name;
  PictureId picture;
  std::vector<BoxFact> facts;
};

class BoxFactsTest : public ::testing::TestWithParam<BoxFacts> {};

struct TextFact {
  std::string name;
  Box box;     // where the text's ink lies
  Box region;  // where to look for it: holds nothing else
};

struct TextFacts {
  std::string name;
  PictureId picture;
  std::vector<TextFact> texts;
};

class TextFactsTest : public ::testing::TestWithParam<TextFacts> {};

// gtest prints a parameter with each test's name; a name reads better than
// the bytes it would print otherwise.
inline void PrintTo(const BoxFacts& facts, std::ostream* out) {
  *out << facts.name;
}
inline void PrintTo(const TextFacts& facts, std::ostream* out) {
  *out << facts.name;
}

template <typename Facts>
std::string FactsName(const ::testing::TestParamInfo<Facts>& info) {
  return TestName(info.param.name);
}

}  // namespace tamsel::assets::testing
