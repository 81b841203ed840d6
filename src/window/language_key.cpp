/*
 * Ties a window shortcut to the language switch; the current language is read at each press, so
 * repeated presses go round the order.
 */
#include "window/language_key.h"

#include <QShortcut>

#include "window/form.h"
#include "window/key_map.h"
#include "window/language.h"

namespace tamsel::window {

void AttachLanguageKey(TForm1& form) {
  auto* f2 = MakeShortcut(form, KeyAction::NextLanguage);
  f2->setObjectName(QStringLiteral("languageKey"));
  // The form is also the connection's context, so the lambda's reference to it is not used after
  // its destruction.
  QObject::connect(f2, &QShortcut::activated, &form,
                   [&form] { SwitchLanguage(form, NextLanguage(CurrentLanguage())); });
}

}  // namespace tamsel::window
