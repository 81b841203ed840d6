// What fontconfig answers inside the program, once the built-in faces are
// loaded: the faces the window draws with come from the program alone, they
// are drawn with fixed settings, and other texts still find the machine's
// ordinary faces.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QString>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "fonts/builtin_fonts.h"

namespace {

struct PatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

class FontConfigurationTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tamsel::fonts::LoadBuiltInFonts()); }

  // The files of every face of `family` in `weight` that fontconfig knows.
  static std::vector<std::string> FilesOf(const char* family, int weight) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, weight);
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern.get(), objects);
    FcObjectSetDestroy(objects);
    std::vector<std::string> files;
    for (int i = 0; set && i < set->nfont; ++i) {
      FcChar8* file = nullptr;
      if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
        files.emplace_back(reinterpret_cast<const char*>(file));
      }
    }
    if (set) FcFontSetDestroy(set);
    return files;
  }

  // The face fontconfig gives for `request`, with the settings for drawing it.
  static Pattern Match(const char* request) {
    Pattern pattern(FcNameParse(reinterpret_cast<const FcChar8*>(request)));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    return Pattern(FcFontMatch(nullptr, pattern.get(), &result));
  }
};

// The machine has the same faces installed (the build copies them from
// there), so without the rule that leaves its copies out, they would be
// listed here too.
TEST_F(FontConfigurationTest, TheWindowsFacesComeFromTheProgramAlone) {
  ASSERT_TRUE(std::filesystem::exists("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"))
      << "the machine's own copy is what this test must see left out";
  for (const char* family : {"Liberation Sans", "Liberation Serif"}) {
    SCOPED_TRACE(family);
    const std::vector<std::string> files = FilesOf(family, FC_WEIGHT_BOLD);
    EXPECT_FALSE(files.empty());
    for (const std::string& file : files) EXPECT_EQ(file.rfind(":/tamsel/fonts/", 0), 0u) << file;
  }
}

TEST_F(FontConfigurationTest, TextsAreDrawnWithTheProgramsSettings) {
  for (const char* request : {"Liberation Sans:bold:pixelsize=13", "Liberation Serif:bold:pixelsize=16",
                              "Sans Serif:pixelsize=12"}) {
    SCOPED_TRACE(request);
    const Pattern face = Match(request);
    ASSERT_TRUE(face);
    FcBool antialias = FcFalse;
    FcBool hinting = FcFalse;
    int hintStyle = -1;
    int lcdFilter = -1;
    EXPECT_EQ(FcPatternGetBool(face.get(), FC_ANTIALIAS, 0, &antialias), FcResultMatch);
    EXPECT_TRUE(antialias);
    EXPECT_EQ(FcPatternGetBool(face.get(), FC_HINTING, 0, &hinting), FcResultMatch);
    EXPECT_TRUE(hinting);
    EXPECT_EQ(FcPatternGetInteger(face.get(), FC_HINT_STYLE, 0, &hintStyle), FcResultMatch);
    EXPECT_EQ(hintStyle, FC_HINT_SLIGHT);
    EXPECT_EQ(FcPatternGetInteger(face.get(), FC_LCD_FILTER, 0, &lcdFilter), FcResultMatch);
    EXPECT_EQ(lcdFilter, FC_LCD_DEFAULT);
  }
}

// The dialogs' texts (the help, saving a picture) are in Qt's default
// family: an ordinary sans face of the machine, not a built-in bold one.
TEST_F(FontConfigurationTest, OtherTextsFindTheMachinesOrdinaryFaces) {
  if (!std::filesystem::exists("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")) {
    GTEST_SKIP() << "DejaVu Sans is not installed (fonts-dejavu-core)";
  }
  for (const char* family : {"Sans Serif", "sans-serif", "Sans"}) {
    SCOPED_TRACE(family);
    const QFontInfo info{QFont(QString::fromLatin1(family), 9)};
    EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(info.weight(), QFont::Normal);
  }
  const QFontInfo mono{QFont(QStringLiteral("Monospace"), 9)};
  EXPECT_EQ(mono.family(), QStringLiteral("DejaVu Sans Mono"));
}

}  // namespace
