#pragma once

#include <QPushButton>
#include <functional>

#include "controls/control.h"

namespace tamsel::controls {

// A push button: a click, or Space, Return or Enter while it has the focus,
// calls OnClick; a disabled one calls nothing, whoever presses it. Its
// caption is also its name for screen readers. With the keyboard focus,
// reached from the keyboard, a dotted frame stands round its caption; focus
// given by a click or at start-up shows nothing.
class Button : public Control<QPushButton> {
  Q_OBJECT

 public:
  Button(QWidget* parent, const QString& caption);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption);

  // Whether it has the focus and got it from the keyboard, which is when the
  // focus is drawn.
  bool ShowsFocus() const;

  std::function<void()> OnClick;

 signals:
  void CaptionChanged();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tamsel::controls
