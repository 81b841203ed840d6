#pragma once

#include <QAccessibleTextInterface>
#include <QRect>
#include <QString>

namespace tamsel::controls {

// The text interface of a control that shows one line of text which the user
// can read but neither edit nor select: the text, its characters one by one
// for a screen reader's review, no caret and no selection.
class ReadOnlyTextInterface : public QAccessibleTextInterface {
 public:
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override { return static_cast<int>(Text().size()); }
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;

  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  int selectionCount() const override { return 0; }
  void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 protected:
  virtual QString Text() const = 0;
  // Where each character stands on the screen; none by default.
  virtual QRect CharacterBox(int) const { return {}; }
};

}  // namespace tamsel::controls
