// The test programs' folders in the temporary directory: one left by a
// program that has ended goes at the next start, one of a program still
// running stays.
#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <sys/wait.h>
#include <unistd.h>

#include "qt_test_setup.h"

namespace {

QString MakeFolder(qint64 pid) {
  const QString path = QDir::tempPath() + QStringLiteral("/tamsel-tests-%1-sweep").arg(pid);
  EXPECT_TRUE(QDir().mkpath(path)) << path.toStdString();
  return path;
}

TEST(TestFolders, AnEndedProgramsFolderGoesALivingOnesStays) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) _exit(0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  const QString ended = MakeFolder(child);
  const QString living = MakeFolder(QCoreApplication::applicationPid());
  tamsel::test_support::RemoveFoldersOfEndedTests();
  EXPECT_FALSE(QDir(ended).exists()) << "the folder of ended process " << child << " is still there";
  EXPECT_TRUE(QDir(living).exists()) << "the folder of this running test went";
  QDir(living).removeRecursively();
  QDir(ended).removeRecursively();
}

}  // namespace
