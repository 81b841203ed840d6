#include "window/extensions.h"

#include "window/form.h"
#include "window/help_dialog.h"

namespace tamsel::window {

void AttachExtensions(TForm1& form) { AttachHelp(form); }

}  // namespace tamsel::window
