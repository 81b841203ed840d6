#include "window/extensions.h"

#include "window/accessibility.h"
#include "window/form.h"
#include "window/help_dialog.h"
#include "window/language_key.h"
#include "window/name_tips.h"
#include "window/pause_step.h"
#include "window/picture_copy.h"

namespace tamsel::window {

void AttachExtensions(TForm1& form) {
  AttachAccessibility(form);
  AttachHelp(form);
  AttachLanguageKey(form);
  AttachPauseControl(form);
  AttachNameTips(form);
  AttachPictureCopy(form);
}

}  // namespace tamsel::window
