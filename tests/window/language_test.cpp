#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

#include "window/language.h"

namespace tamsel::window::testing {
namespace {

TEST(LanguageTest, CzechForCzechAndSlovakDesktopsEnglishElseLanguageOverrides) {
  struct Case {
    const char* name;
    QStringList desktop;
    const char* languageVariable;
    Language expected;
  };
  const Case cases[] = {
      {"Czech desktop", {"cs-CZ", "cs", "en"}, "", Language::Czech},
      {"Slovak desktop", {"sk-SK"}, "", Language::Czech},
      {"German desktop", {"de-DE", "cs-CZ"}, "", Language::English},
      {"English desktop", {"en-US"}, "", Language::English},
      {"no desktop language", {}, "", Language::English},
      {"LANGUAGE=en on a Czech desktop", {"cs-CZ"}, "en", Language::English},
      {"LANGUAGE=cs on an English desktop", {"en-GB"}, "cs", Language::Czech},
      {"LANGUAGE=cs_CZ.UTF-8", {"en-GB"}, "cs_CZ.UTF-8", Language::Czech},
      {"LANGUAGE=de:cs:en, the first known entry", {"en-GB"}, "de:cs:en", Language::Czech},
      {"LANGUAGE=fr, nothing known: the desktop decides", {"cs-CZ"}, "fr", Language::Czech},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseLanguage(c.desktop, QString::fromLatin1(c.languageVariable)), c.expected);
  }
}

TEST(LanguageTest, QtsOwnCzechTextsAndOurEnglishAreThere) {
  QTranslator qt;
  ASSERT_TRUE(qt.load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      << "Qt's Czech translations (Debian qt6-translations-l10n)";
  EXPECT_EQ(qt.translate("QWidgetTextControl", "&Copy"), QStringLiteral("&Kopírovat"));
  QTranslator ours;
  ASSERT_TRUE(ours.load(QStringLiteral(":/i18n/tamsel_en.qm")));
  EXPECT_EQ(ours.translate("TForm1", "kov"), QStringLiteral("metal"));
}

}  // namespace
}  // namespace tamsel::window::testing
