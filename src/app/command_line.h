#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace tamsel::app {

// What a command line other than the program's name alone asks for: a text
// on standard output or standard error, and the exit status.
struct CommandLineReply {
  int exitStatus = 0;
  QString output;
  QString errors;
};

// Exit status for a command line the program does not understand.
inline constexpr int kUsageError = 2;

// Gives the program its name, its version and its desktop entry's name,
// which the help, the version text and the desktop read.
void NameApplication();

// Reads `arguments` (the program's name first). --help and --version answer
// with their text and status 0; an unknown option or any other argument
// answers with the reason and the usage on standard error and kUsageError.
// No reply (the program's name alone, or with "--") means: open the window.
std::optional<CommandLineReply> ReadCommandLine(const QStringList& arguments);

// Answers the command line in the terminal, without a display: prints the
// reply and gives its exit status, or nothing if the window is to open. The
// program's name alone is answered without creating any application object,
// so that the window starts as fast as it would without this check.
std::optional<int> AnswerCommandLine(int argc, char** argv);

}  // namespace tamsel::app
