#include "window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <optional>

namespace tamsel::window {

namespace {

// Czech for "cs" and "sk" (with any region), English for "en", nothing for
// the rest.
std::optional<Language> LanguageOf(const QString& name) {
  const QString code = name.section(u'_', 0, 0).section(u'-', 0, 0).section(u'.', 0, 0).toLower();
  if (code == u"cs" || code == u"sk") return Language::Czech;
  if (code == u"en") return Language::English;
  return std::nullopt;
}

}  // namespace

Language ChooseLanguage(const QStringList& uiLanguages, const QString& languageVariable) {
  for (const QString& entry : languageVariable.split(u':', Qt::SkipEmptyParts)) {
    if (const auto language = LanguageOf(entry)) return *language;
  }
  // The desktop's first language decides; a Slovak desktop reads Czech.
  if (!uiLanguages.isEmpty() && LanguageOf(uiLanguages.first()) == Language::Czech) return Language::Czech;
  return Language::English;
}

Language SystemLanguage() {
  return ChooseLanguage(QLocale::system().uiLanguages(), qEnvironmentVariable("LANGUAGE"));
}

bool InstallLanguage(QCoreApplication& application, Language language) {
  auto* translator = new QTranslator(&application);
  const bool loaded =
      language == Language::English
          ? translator->load(QStringLiteral(":/i18n/tamsel_en.qm"))
          : translator->load(QStringLiteral("qtbase_cs"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  if (loaded) {
    QCoreApplication::installTranslator(translator);
  } else {
    delete translator;
  }
  return loaded;
}

}  // namespace tamsel::window
