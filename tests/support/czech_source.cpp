#include "czech_source.h"

#include <QFile>
#include <QMultiHash>
#include <QStringList>
#include <QXmlStreamReader>

namespace tamsel::test_support {

namespace {

// Each English translation with the sources it was made from, read once from
// the English translation file built into the test program.
const QMultiHash<QString, QString>& SourcesByEnglish() {
  static const QMultiHash<QString, QString> sources = [] {
    QMultiHash<QString, QString> read;
    QFile file(QStringLiteral(":/tamsel_test/translations/tamsel_en.ts"));
    if (!file.open(QIODevice::ReadOnly)) return read;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
      xml.readNext();
      if (!xml.isStartElement()) continue;
      if (xml.name() == QLatin1String("source")) {
        source = xml.readElementText();
      } else if (xml.name() == QLatin1String("translation")) {
        // A translation no longer in use is no text of the program.
        const bool current = xml.attributes().value(QLatin1String("type")).isEmpty();
        const QString english = xml.readElementText();
        if (current) read.insert(english, source);
      }
    }
    return read;
  }();
  return sources;
}

// One text in two places, as the chart's title, is one message.
QString TheOne(QStringList sources, const QString& what) {
  sources.removeDuplicates();
  if (sources.size() != 1) return QStringLiteral("<%1 messages %2>").arg(sources.size()).arg(what);
  return sources.front();
}

}  // namespace

QString CzechSource(const QString& english) {
  return TheOne(SourcesByEnglish().values(english),
                QStringLiteral("translated into English as \"%1\"").arg(english));
}

QString CzechSourceBeginning(const QString& beginning) {
  QStringList sources;
  for (auto it = SourcesByEnglish().cbegin(); it != SourcesByEnglish().cend(); ++it) {
    if (it.key().startsWith(beginning)) sources << it.value();
  }
  return TheOne(sources, QStringLiteral("whose English begins \"%1\"").arg(beginning));
}

}  // namespace tamsel::test_support
