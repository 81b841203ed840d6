#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>

namespace tamsel::app {

void NameApplication() {
  QCoreApplication::setApplicationName(QStringLiteral("tamsel"));
  QCoreApplication::setApplicationVersion(QStringLiteral(TAMSEL_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(TAMSEL_APP_ID));
}

std::optional<CommandLineReply> ReadCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QCoreApplication::translate("tamsel::app::CommandLine",
                                  "Výuková simulace kontaktu kovu s polovodičem typu N (Schottkyho dioda).\n"
                                  "Bez voleb otevře okno programu; v něm klávesa F1 ukáže nápovědu."));
  // Our own help and version options rather than Qt's: Qt's would also offer
  // --help-all with Qt's options, which this program does not pass on to Qt.
  const QCommandLineOption help(
      {QStringLiteral("h"), QStringLiteral("help")},
      QCoreApplication::translate("tamsel::app::CommandLine", "Vypíše tuto nápovědu."));
  const QCommandLineOption version(
      {QStringLiteral("v"), QStringLiteral("version")},
      QCoreApplication::translate("tamsel::app::CommandLine", "Vypíše verzi programu."));
  parser.addOption(help);
  parser.addOption(version);

  const auto usageError = [&parser](const QString& reason) {
    return CommandLineReply{kUsageError, {}, reason + QLatin1Char('\n') + parser.helpText()};
  };
  if (!parser.parse(arguments)) return usageError(parser.errorText());
  if (!parser.positionalArguments().isEmpty()) {
    return usageError(QCoreApplication::translate("tamsel::app::CommandLine",
                                                  "Program nečte žádné soubory ani jiné argumenty: %1")
                          .arg(parser.positionalArguments().join(QLatin1Char(' '))));
  }
  if (parser.isSet(help)) return CommandLineReply{0, parser.helpText(), {}};
  if (parser.isSet(version)) {
    return CommandLineReply{0,
                            QCoreApplication::applicationName() + QLatin1Char(' ') +
                                QCoreApplication::applicationVersion() + QLatin1Char('\n'),
                            {}};
  }
  return std::nullopt;
}

std::optional<int> AnswerCommandLine(int argc, char** argv) {
  if (argc <= 1) return std::nullopt;
  // A core application alone: it reads the arguments in the locale's
  // encoding and needs no display.
  QCoreApplication application(argc, argv);
  NameApplication();
  const std::optional<CommandLineReply> reply = ReadCommandLine(QCoreApplication::arguments());
  if (!reply) return std::nullopt;
  std::fputs(reply->output.toLocal8Bit().constData(), stdout);
  std::fputs(reply->errors.toLocal8Bit().constData(), stderr);
  return reply->exitStatus;
}

}  // namespace tamsel::app
