#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace tamsel::window {

enum class Language { Czech, English };

// The window speaks Czech on a Czech or Slovak desktop and English on any
// other. `languageVariable` is the LANGUAGE environment variable, a list
// such as "cs:en" whose first Czech, Slovak or English entry overrides the
// desktop, as it does for other desktop programs; `uiLanguages` is the
// desktop's list (QLocale::system().uiLanguages()).
Language ChooseLanguage(const QStringList& uiLanguages, const QString& languageVariable);

// The language for this desktop and environment.
Language SystemLanguage();

// Makes `language` the language of every text the program shows, Qt's own
// standard texts included. The Czech texts are the program's source texts;
// English comes from the translation built into the program. Call before
// the window is created. Returns false if a translation could not be
// loaded (the texts then stay Czech, or Qt's stay English).
bool InstallLanguage(QCoreApplication& application, Language language);

}  // namespace tamsel::window
