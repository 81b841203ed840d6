#include "controls/accessible_text.h"

namespace tamsel::controls {

QString ReadOnlyTextInterface::text(int startOffset, int endOffset) const {
  const QString whole = Text();
  const int count = static_cast<int>(whole.size());
  // -1 as the end stands for the end of the text.
  if (endOffset < 0 || endOffset > count) endOffset = count;
  if (startOffset < 0) startOffset = 0;
  if (startOffset >= endOffset) return {};
  return whole.mid(startOffset, endOffset - startOffset);
}

QRect ReadOnlyTextInterface::characterRect(int offset) const {
  if (offset < 0 || offset >= characterCount()) return {};
  return CharacterBox(offset);
}

int ReadOnlyTextInterface::offsetAtPoint(const QPoint& point) const {
  for (int offset = 0; offset < characterCount(); ++offset) {
    if (CharacterBox(offset).contains(point)) return offset;
  }
  return -1;
}

QString ReadOnlyTextInterface::attributes(int offset, int* startOffset, int* endOffset) const {
  // One run of plain text without attributes of its own.
  const bool inside = offset >= 0 && offset < characterCount();
  *startOffset = inside ? 0 : -1;
  *endOffset = inside ? characterCount() : -1;
  return {};
}

}  // namespace tamsel::controls
