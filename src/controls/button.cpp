#include "ui/button.h"

namespace tamsel::ui {

Button::Button(QWidget* parent, const QString& caption) : Control<QPushButton>(caption, parent) {
  setFocusPolicy(Qt::StrongFocus);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, [this] {
    if (OnClick) OnClick();
  });
}

}  // namespace tamsel::ui
