// The pictures' texts need a GUI application for their fonts; no window is
// ever shown, so the offscreen platform serves.
#include <QByteArray>
#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  if (qEnvironmentVariableIsEmpty("QT_FATAL_WARNINGS")) {
    qputenv("QT_FATAL_WARNINGS", "1");
  }
  // The tests run with warnings fatal, and Qt warns when a session has no
  // runtime folder, as under CI; give it a private one (QTemporaryDir makes
  // it readable by its owner only, as Qt requires).
  QTemporaryDir runtime_dir(QDir::tempPath() + QStringLiteral("/assets_tests"));
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && runtime_dir.isValid()) {
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime_dir.path()));
  }
  QGuiApplication app(argc, argv);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
