#include <QCoreApplication>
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

// Czech brings Qt's own texts in Czech (Debian qt6-translations-l10n) and
// leaves ours as they are; English brings ours in English.
TEST(LanguageTest, InstallingALanguageTranslatesQtsTextsOrOurs) {
  struct Case {
    Language language;
    const char* context;
    const char* source;
    const char* shown;
  };
  const Case cases[] = {
      {Language::Czech, "QWidgetTextControl", "&Copy", "&Kopírovat"},
      {Language::Czech, "TForm1", "kov", "kov"},
      {Language::English, "TForm1", "kov", "metal"},
      {Language::English, "Pictures", "Koncentrace elektronů", "Electron concentration"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(InstallLanguage(*QCoreApplication::instance(), c.language));
    EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.shown));
    // Back to the source texts for the other tests of this process.
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(translator);
      delete translator;
    }
  }
}

}  // namespace
}  // namespace tamsel::window::testing
