// Ctrl+C and Ctrl+S: the window's picture on the clipboard and in a PNG
// file; a save that fails says why and changes nothing. The file dialog and
// the message box are replaced by the test's own, so nothing waits for a
// person.
#include <unistd.h>

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>

#include "window/name_tips.h"
#include "window/pause_step.h"
#include "window/picture_copy.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

// Each test sets `answer` before it saves and reads `asked` and `errors` afterwards. GoogleTest
// builds a new fixture object for every test, so the folder, the count and the messages start
// empty each time.
class PictureCopyTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    ASSERT_TRUE(folder.isValid());
    copy().AskFileName = [this](QWidget& parent) {
      EXPECT_EQ(&parent, form.get());
      ++asked;
      return answer;
    };
    copy().ShowError = [this](QWidget& parent, const QString& title, const QString& text) {
      EXPECT_EQ(&parent, form.get());
      errors << title + QLatin1Char('\n') + text;
    };
  }

  PictureCopy& copy() const { return *form->findChild<PictureCopy*>(); }

  // A failed assertion here returns from this helper only; the calling test goes on without the
  // key having been sent.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form->Button1, key, modifiers);
  }

  // Hidden entries are listed too, so a temporary file left behind by a save shows up. A path that
  // is missing or is no folder gives an empty list.
  QStringList Listing(const QString& path) const {
    return QDir(path).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
  }

  // QImage's equality also compares the pixel format, hence the conversion to one format. A file
  // that is missing or cannot be read gives a null image.
  static QImage Read(const QString& path) {
    QImage image(path);
    return image.isNull() ? image : image.convertToFormat(QImage::Format_RGB32);
  }

  QTemporaryDir folder;
  QString answer;
  int asked = 0;
  QStringList errors;
};

TEST_F(PictureCopyTest, ThePictureIsTheWindowAtOnePixelAPixel) {
  FormContact();
  WalkTo(-10);
  const QImage picture = copy().Picture();
  // The client area: 930 x 613 where the window has no frame (tests/e2e),
  // less the frame where it has one, never less than the layout.
  EXPECT_EQ(picture.size(), form->size());
  EXPECT_TRUE(picture.width() >= 921 && picture.height() >= 569);
  EXPECT_EQ(picture.devicePixelRatio(), 1.0);
  EXPECT_EQ(picture, Render());
}

TEST_F(PictureCopyTest, ThePauseSignIsLeftOutAndTheLabelsKept) {
  FormContact();
  const QImage plain = Render();
  form->findChild<PauseControl*>()->TogglePause();
  // Without this check the next one would prove nothing, since a sign that was never painted would
  // also leave the picture equal to `plain`.
  EXPECT_NE(Render(), plain) << "the sign is not shown";
  EXPECT_EQ(copy().Picture(), plain);
  EXPECT_TRUE(form->findChild<QWidget*>(QStringLiteral("PauseSign"))->isVisible()) << "the sign stays";

  form->findChild<NameTips*>()->ToggleLabels();
  const QImage labelled = copy().Picture();
  EXPECT_NE(labelled, plain);
  // The labelled picture was taken while paused. Ending the pause removes the sign from the
  // window, so a plain render can be compared with it.
  form->findChild<PauseControl*>()->TogglePause();
  EXPECT_EQ(labelled, Render()) << "the labels are in the picture as shown";
}

TEST_F(PictureCopyTest, CtrlCPutsThePictureOnTheClipboard) {
  FormContact();
  WalkTo(4);
  // Emptied first, so that a picture from earlier cannot pass for the one copied here.
  QGuiApplication::clipboard()->clear();
  Press(Qt::Key_C, Qt::ControlModifier);
  const QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
  EXPECT_EQ(copied, Render());
  EXPECT_EQ(asked, 0);
}

TEST_F(PictureCopyTest, CtrlSSavesAPngWhereTheUserSays) {
  FormContact();
  WalkTo(-20);
  answer = folder.filePath(QStringLiteral("bands.png"));
  const QImage shown = Render();
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
  EXPECT_EQ(Listing(folder.path()), QStringList{QStringLiteral("bands.png")});
  QFile file(answer);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // Read would accept other image formats as well, so the signature is checked on the raw bytes.
  // The hex escape ends at the P, which is no hex digit, so four bytes are compared.
  EXPECT_TRUE(file.read(8).startsWith("\x89PNG")) << "not a PNG file";
  EXPECT_EQ(Read(answer), shown);
}

TEST_F(PictureCopyTest, SavingOverAnOldPictureReplacesIt) {
  answer = folder.filePath(QStringLiteral("window.png"));
  // At 10 x 10 the old picture can never equal a render of the window, which is at least 921 x
  // 569.
  QImage old(10, 10, QImage::Format_RGB32);
  old.fill(Qt::blue);
  ASSERT_TRUE(old.save(answer));
  EXPECT_TRUE(copy().Save());
  EXPECT_EQ(Read(answer), Render());
  EXPECT_EQ(Listing(folder.path()), QStringList{QStringLiteral("window.png")});
}

TEST_F(PictureCopyTest, CancellingTheDialogSavesNothing) {
  // An empty name stands for a cancelled dialog: Save returns false as it does on a failure, but
  // shows no message.
  answer.clear();
  EXPECT_FALSE(copy().Save());
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(errors.isEmpty());
  EXPECT_TRUE(Listing(folder.path()).isEmpty());
}

// A place where the picture cannot be saved, and what the message says.
struct Unwritable {
  // Also the suffix of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  std::string name;
  // Makes the place inside `root` and returns the file name to ask for;
  // empty if this system cannot make such a place.
  std::function<QString(const QString& root)> make;
  QString reason;
};

// The places are made by functions because the folder they go into exists only while a test runs.
const Unwritable kUnwritable[] = {
    {"missing_folder", [](const QString& root) { return root + QStringLiteral("/missing/window.png"); },
     QStringLiteral("Složka neexistuje.")},
    {"a_file_where_a_folder_should_be",
     [](const QString& root) {
       QFile file(root + QStringLiteral("/notes.txt"));
       if (!file.open(QIODevice::WriteOnly)) return QString();
       return root + QStringLiteral("/notes.txt/window.png");
     },
     QStringLiteral("Část cesty je soubor, ne složka.")},
    {"read_only_folder_with_an_old_picture",
     [](const QString& root) {
       const QString locked = root + QStringLiteral("/locked");
       QDir().mkpath(locked);
       QImage old(10, 10, QImage::Format_RGB32);
       old.fill(Qt::blue);
       old.save(locked + QStringLiteral("/window.png"));
       // Reading and entering stay allowed, so the test can still list the folder and compare the
       // old picture; only creating or replacing entries is refused. The picture has to be written
       // before this.
       QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
       // The superuser writes anywhere; then this place cannot be made.
       if (::access(locked.toLocal8Bit().constData(), W_OK) == 0) return QString();
       return locked + QStringLiteral("/window.png");
     },
     QStringLiteral("Do složky nelze zapisovat.")},
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// raw bytes.
void PrintTo(const Unwritable& place, std::ostream* os) { *os << place.name; }

class UnwritableTest : public PictureCopyTest, public ::testing::WithParamInterface<Unwritable> {
 protected:
  // Runs after a skipped test too, and before the fixture's destructor removes the folder. For the
  // rows that make no such subfolder the call fails without effect.
  void TearDown() override {
    // Give the test's folder back its permissions, so that it can go.
    QFile::setPermissions(folder.filePath(QStringLiteral("locked")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    PictureCopyTest::TearDown();
  }
};

TEST_P(UnwritableTest, ASaveThatFailsSaysWhyAndChangesNothing) {
  const Unwritable& row = GetParam();
  answer = row.make(folder.path());
  if (answer.isEmpty()) GTEST_SKIP() << "this user can write everywhere; run the tests as another user";
  FormContact();
  WalkTo(3);
  Timer& timer = *form->Timer1;
  const QImage shown = Render();
  const QString place = QFileInfo(answer).path();
  const QStringList before = Listing(folder.path());
  const QStringList beforeInPlace = Listing(place);
  // Null for the rows with no old picture; two null images compare equal, so the later check holds
  // for them as well.
  const QImage oldPicture = Read(answer);

  EXPECT_FALSE(copy().Save());
  ASSERT_EQ(errors.size(), 1);
  const QString message = errors.first();
  EXPECT_TRUE(message.contains(QDir::toNativeSeparators(answer))) << message.toStdString();
  EXPECT_TRUE(message.contains(row.reason)) << message.toStdString();
  EXPECT_EQ(Listing(folder.path()), before);
  EXPECT_EQ(Listing(place), beforeInPlace);
  EXPECT_EQ(Read(answer), oldPicture) << "the old file changed";
  // At position 3 the current flows and a Timer1 tick would move the electrons, so equality also
  // shows that no tick came in between.
  EXPECT_EQ(Render(), shown);
  EXPECT_TRUE(timer.Enabled());
  EXPECT_FALSE(form->findChild<PauseControl*>()->Paused());
}

INSTANTIATE_TEST_SUITE_P(Places, UnwritableTest, ::testing::ValuesIn(kUnwritable),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tamsel::window::testing
