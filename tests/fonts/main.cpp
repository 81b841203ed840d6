// The font tests need a GUI application (Qt's font database), no widgets.
// They run where the machine's fontconfig says everything otherwise than
// the program does: no antialiasing, full hinting, subpixel order RGB and
// DejaVu's folder alone. The program must not read it.
#include <gtest/gtest.h>

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include "qt_test_setup.h"

namespace {

constexpr char kOtherConfiguration[] = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>/usr/share/fonts/truetype/dejavu</dir>
  <match target="pattern">
    <edit name="antialias" mode="assign"><bool>false</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>rgb</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdlegacy</const></edit>
  </match>
</fontconfig>
)";

}  // namespace

int main(int argc, char** argv) {
  const auto runtime = tamsel::test_support::PrepareQtTests();
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir folder(tamsel::test_support::TestFolderTemplate());
  QFile configuration(folder.filePath(QStringLiteral("fonts.conf")));
  if (!folder.isValid() || !configuration.open(QIODevice::WriteOnly) ||
      configuration.write(kOtherConfiguration) < 0) {
    return 1;
  }
  configuration.close();
  qputenv("FONTCONFIG_FILE", QFile::encodeName(configuration.fileName()));
  int qtArgc = 1;
  QGuiApplication application(qtArgc, argv);
  return RUN_ALL_TESTS();
}
