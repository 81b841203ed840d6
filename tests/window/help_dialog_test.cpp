// F1 opens the help over the window: what each part shows, the keys, the
// version and the licence. The window itself goes on as before.
#include <QCoreApplication>
#include <QPushButton>
#include <QTest>

#include "window/help_dialog.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

class HelpTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  }
  void TearDown() override {
    QCoreApplication::setApplicationVersion(QString());
    WindowTest::TearDown();
  }

  HelpDialog* Help() const { return form->findChild<HelpDialog*>(); }

  // F1 as the keyboard gives it: to whatever has the focus.
  void PressF1() {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : form.get(), Qt::Key_F1);
    Settle();
  }
};

TEST_F(HelpTest, NoHelpUntilF1) { EXPECT_EQ(Help(), nullptr); }

TEST_F(HelpTest, F1OpensTheHelpOverTheWindow) {
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  PressF1();
  HelpDialog* help = Help();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->isWindow());
  EXPECT_EQ(help->windowModality(), Qt::WindowModal);
}

TEST_F(HelpTest, SaysWhatEachPartShowsTheKeysTheVersionAndTheLicence) {
  const HelpDialog help(form.get());
  const QString text = help.Text();
  // Source texts are Czech; the window's parts, the keys of the README's
  // Keyboard table, the version and the licence.
  const struct {
    const char* what;
    const char* phrase;
  } rows[] = {
      {"band diagram", "Pásový diagram"},
      {"control panel", "Ovládací panel"},
      {"circuit", "Obvod"},
      {"characteristic", "Voltampérová charakteristika"},
      {"concentration chart", "Koncentrace elektronů"},
      {"Tab", "Tab"},
      {"Space", "Mezerník"},
      {"lower bias", "← ↑ Page Up"},
      {"higher bias", "→ ↓ Page Down"},
      {"Home and End", "Home / End"},
      {"F1", "F1"},
      {"version", "9.8.7"},
      {"licence", "GNU General Public License"},
      {"licence version", "verze 3"},
      {"fonts' licence", "SIL Open Font License 1.1"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_TRUE(text.contains(QString::fromUtf8(row.phrase))) << text.toStdString();
  }
}

TEST_F(HelpTest, ShowsEveryKeyRowInOrderWithWhatTheKeysDo) {
  const HelpDialog help(form.get());
  const QString text = help.Text();
  qsizetype from = 0;
  for (const HelpDialog::KeyRow& row : HelpDialog::KeyRows()) {
    SCOPED_TRACE(row.keys);
    const qsizetype keys = text.indexOf(HelpDialog::tr(row.keys), from);
    ASSERT_GE(keys, 0);
    const qsizetype does = text.indexOf(HelpDialog::tr(row.does), keys);
    ASSERT_GE(does, 0);
    // Nothing but blanks between a key and what it does.
    EXPECT_TRUE(text.mid(keys, does - keys).remove(HelpDialog::tr(row.keys)).trimmed().isEmpty());
    from = does;
  }
}

TEST_F(HelpTest, F1AgainShowsTheSameHelpAndClosingLeavesTheWindowAsItWas) {
  FormContact();
  WalkTo(-5);
  const QImage before = Render();
  const int bias = form->model.BiasStep;
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  form->ScrollBar1->setFocus();

  PressF1();
  HelpDialog* help = Help();
  ASSERT_NE(help, nullptr);
  help->findChild<QPushButton*>()->click();
  Settle();
  EXPECT_FALSE(help->isVisible());
  form->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  PressF1();
  EXPECT_EQ(form->findChildren<HelpDialog*>().size(), 1);
  EXPECT_TRUE(help->isVisible());
  help->reject();
  Settle();

  EXPECT_EQ(form->model.BiasStep, bias);
  EXPECT_EQ(Render(), before);
}

}  // namespace
}  // namespace tamsel::window::testing
