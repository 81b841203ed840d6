#pragma once

#include <QPushButton>
#include <functional>

#include "controls/control.h"

namespace tamsel::controls {

// A push button: a click, or Space while it has the focus, calls OnClick.
class Button : public Control<QPushButton> {
 public:
  Button(QWidget* parent, const QString& caption);

  QString Caption() const { return text(); }
  void SetCaption(const QString& caption) { setText(caption); }

  std::function<void()> OnClick;
};

}  // namespace tamsel::controls
