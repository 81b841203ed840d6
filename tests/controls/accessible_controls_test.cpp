// What screen readers get of the scroll bar and the label.
#include <gtest/gtest.h>
#include <QAccessible>
#include <QApplication>
#include <QSignalSpy>

#include "controls/fonts.h"
#include "controls/label.h"
#include "controls/scroll_bar.h"

namespace tamsel::controls {
namespace {

// Dividing by 10.0 rather than 10 keeps the tenths: 3 gives "0.3 V", and -10 gives "-1 V" without
// decimals.
QString Volts(int position) { return QStringLiteral("%1 V").arg(position / 10.0); }

// gtest builds a new fixture for each test, so a unit, position or control set in one does not
// reach the next. The bar runs from -20 to 4, an uneven range that would show up mixed-up ends or
// signs.
class AccessibleControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 120);
    label = new Label(&window, QStringLiteral("Napětí: 0"), DesignedFont({}), Qt::white);
    label->move(27, 62);
    bar = new ScrollBar(&window, -20, 4, 0);
    bar->setGeometry(32, 88, 121, 17);
    bar->setAccessibleName(QStringLiteral("Napětí"));
    // Showing the window queues events; they are worked off before the test body starts, so that
    // its own processEvents calls do not meet them.
    window.show();
    QApplication::processEvents();
  }
  // Qt keeps the interface and owns it, so callers must not delete it.
  static QAccessibleInterface* Of(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

  QWidget window;
  Label* label = nullptr;
  ScrollBar* bar = nullptr;
};

TEST_F(AccessibleControlsTest, TheBarTellsItsValueInTheSettingsUnit) {
  // Ten positions make one volt. The bar's -20 to 4 should therefore read as -2.0 to 0.4, with a
  // step of 0.1.
  bar->SetAccessibleValue(10, Volts);
  bar->SetPosition(-10);
  QAccessibleInterface* accessible = Of(bar);
  EXPECT_EQ(accessible->role(), QAccessible::ScrollBar);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Napětí"));
  QAccessibleValueInterface* value = accessible->valueInterface();
  // The pointer is used right below, so the test cannot go on without it.
  ASSERT_NE(value, nullptr);
  EXPECT_DOUBLE_EQ(value->currentValue().toDouble(), -1.0);
  EXPECT_DOUBLE_EQ(value->minimumValue().toDouble(), -2.0);
  EXPECT_DOUBLE_EQ(value->maximumValue().toDouble(), 0.4);
  EXPECT_DOUBLE_EQ(value->minimumStepSize().toDouble(), 0.1);
  EXPECT_EQ(accessible->text(QAccessible::Value), QStringLiteral("-1 V"));
  ASSERT_NE(accessible->textInterface(), nullptr);
  EXPECT_EQ(accessible->textInterface()->text(0, -1), QStringLiteral("-1 V"));
  EXPECT_EQ(accessible->textInterface()->characterCount(), 4);

  struct Row {
    const char* name;
    double set;
    int position;
  };
  // Values are in volts, positions in tenths: 0.26 is 2.6 steps and goes to 3, while 7.0 would be
  // 70 and is held at 4. The rows run on one bar, and each expects a position other than the one
  // left by the row before, so a setter that did nothing would fail in all of them.
  const Row rows[] = {{"a whole number of steps", -1.5, -15},
                      {"between two steps, to the nearest", 0.26, 3},
                      {"beyond the top, to the top", 7.0, 4},
                      {"beyond the bottom, to the bottom", -9.0, -20},
                      {"as an Increase from 0,3 V adds a step", 0.3 + 0.1, 4}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    value->setCurrentValue(row.set);
    EXPECT_EQ(bar->Position(), row.position);
  }
}

TEST_F(AccessibleControlsTest, WithoutAUnitTheBarTellsItsPositions) {
  // SetAccessibleValue is not called here, so value and text are the bare position.
  bar->SetPosition(-7);
  EXPECT_EQ(Of(bar)->valueInterface()->currentValue().toDouble(), -7.0);
  EXPECT_EQ(Of(bar)->text(QAccessible::Value), QStringLiteral("-7"));
}

TEST_F(AccessibleControlsTest, TheLabelReadsItsCaptionAndLabelsItsControl) {
  QAccessibleInterface* accessible = Of(label);
  EXPECT_EQ(accessible->role(), QAccessible::StaticText);
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Napětí: 0"));
  ASSERT_NE(accessible->textInterface(), nullptr);
  EXPECT_EQ(accessible->textInterface()->text(0, -1), QStringLiteral("Napětí: 0"));
  // Both directions are checked before and after the link is made: the label's interface leads to
  // the bar, and the bar's leads back to the label.
  EXPECT_TRUE(accessible->relations(QAccessible::Labelled).isEmpty()) << "until it is set for a control";
  EXPECT_TRUE(Of(bar)->relations(QAccessible::Label).isEmpty());

  label->SetLabelFor(bar);
  const auto labels = accessible->relations(QAccessible::Labelled);
  // The size is asserted first because front() on an empty list is undefined.
  ASSERT_EQ(labels.size(), 1);
  EXPECT_EQ(labels.front().first->object(), bar);
  const auto labelledBy = Of(bar)->relations(QAccessible::Label);
  ASSERT_EQ(labelledBy.size(), 1);
  EXPECT_EQ(labelledBy.front().first->object(), label);

  label->SetCaption(QStringLiteral("Napětí: -1"));
  // The interface was fetched before the caption changed, so it has to read the label's present
  // text rather than one kept from then.
  EXPECT_EQ(accessible->text(QAccessible::Name), QStringLiteral("Napětí: -1")) << "at once";
  EXPECT_EQ(accessible->textInterface()->text(0, -1), QStringLiteral("Napětí: -1"));
}

TEST_F(AccessibleControlsTest, TheLabelsCharactersStandWhereTheyAreDrawn) {
  QAccessibleTextInterface* text = Of(label)->textInterface();
  const QRect first = text->characterRect(0);
  const QRect second = text->characterRect(1);
  // The rectangles are in screen coordinates, hence the mapping of the label's corner.
  EXPECT_EQ(first.topLeft(), label->mapToGlobal(QPoint(0, 0)));
  // QRect's right() is the last column inside, so a neighbour without a gap starts one further on.
  EXPECT_EQ(second.left(), first.right() + 1);
  EXPECT_EQ(text->offsetAtPoint(second.center()), 1);
  EXPECT_TRUE(text->characterRect(label->Caption().size()).isNull()) << "nothing beyond the end";
}

TEST_F(AccessibleControlsTest, ACaptionIsAnnouncedOnceTheHandlerIsDone) {
  // The spy records a signal only from its construction on, so it must exist before the captions
  // change.
  QSignalSpy announced(label, &Label::Announced);
  struct Row {
    const char* name;
    QStringList captions;  // written one after another by one handler
    int announcements;
  };
  // The order matters, as each row starts from the caption the last one left. The empty list
  // stands for the walk filled in below, which ends at "Napětí: -20"; the third row leaves that
  // caption and returns to it, and the fourth sets it again, so neither has anything new to
  // announce.
  const Row rows[] = {
      {"one new caption", {QStringLiteral("Napětí: -1")}, 1},
      {"twenty captions of a walk", {}, 1},
      {"there and back again", {QStringLiteral("Napětí: -5"), QStringLiteral("Napětí: -20")}, 0},
      {"the same caption", {QStringLiteral("Napětí: -20")}, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Drops the signals of the row before, so the counts below belong to this row alone.
    announced.clear();
    QStringList captions = row.captions;
    if (captions.isEmpty()) {
      for (int step = -2; step >= -20; --step) captions << QStringLiteral("Napětí: %1").arg(step);
    }
    for (const QString& caption : captions) label->SetCaption(caption);
    // The announcement waits for the event loop. This lets several captions set in a row end in
    // one announcement, of the last, or in none if the text is back where it began.
    EXPECT_EQ(announced.count(), 0) << "not while the handler runs";
    QApplication::processEvents();
    EXPECT_EQ(announced.count(), row.announcements);
    // The name follows the last caption even in the rows that announce nothing.
    EXPECT_EQ(Of(label)->text(QAccessible::Name), captions.back());
  }
}

}  // namespace
}  // namespace tamsel::controls
