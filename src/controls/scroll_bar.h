#pragma once

#include <QScrollBar>
#include <functional>

#include "controls/control.h"

namespace tamsel::controls {

// A horizontal scroll bar whose every position is one step of a setting.
// OnChange runs after every change of position, never for an unchanged one,
// and at once inside SetPosition when code changes it. The keys move it by
// one (arrows, Page Up and Page Down) or to its ends (Home, End); a disabled
// one is greyed and ignores the user.
class ScrollBar : public Control<QScrollBar> {
 public:
  ScrollBar(QWidget* parent, int min, int max, int position);

  int Position() const { return value(); }
  void SetPosition(int position) { setValue(position); }
  int Min() const { return minimum(); }
  int Max() const { return maximum(); }
  bool Enabled() const { return isEnabled(); }
  void SetEnabled(bool enabled) { setEnabled(enabled); }

  // Where the thumb is drawn, in the bar's own coordinates.
  QRect ThumbRect() const;

  std::function<void()> OnChange;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void initStyleOption(QStyleOptionSlider* option) const override;
};

}  // namespace tamsel::controls
