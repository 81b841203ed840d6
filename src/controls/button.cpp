#include "controls/button.h"

namespace tamsel::controls {

Button::Button(QWidget* parent, const QString& caption) : Control<QPushButton>(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

}  // namespace tamsel::controls
