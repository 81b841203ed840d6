#include "presentation/presentation_keys.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

#include "presentation/presentation.h"

namespace tamsel::presentation {

QShortcut* BindPresentationKeys(Presentation& presentation, QWidget& window) {
  const auto key = [&](const QKeySequence& keys, auto slot) {
    auto* shortcut = new QShortcut(keys, &window);
    // A key held down switches once, not once per repeat.
    shortcut->setAutoRepeat(false);
    QObject::connect(shortcut, &QShortcut::activated, &presentation, slot);
    return shortcut;
  };
  key(QKeySequence(Qt::Key_F11), [&presentation] { presentation.ToggleFullScreen(); });
  QShortcut* escape = key(QKeySequence(Qt::Key_Escape), [&presentation] { presentation.LeaveFullScreen(); });
  // Plus wants Shift on many keyboards; Ctrl + = is the same key without it.
  key(QKeySequence(Qt::CTRL | Qt::Key_Plus), [&presentation] { presentation.ZoomIn(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Equal), [&presentation] { presentation.ZoomIn(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_Minus), [&presentation] { presentation.ZoomOut(); });
  key(QKeySequence(Qt::CTRL | Qt::Key_0), [&presentation] { presentation.SetZoom(1); });
  return escape;
}

}  // namespace tamsel::presentation
