#include "window/extensions.h"

#include "window/form.h"

namespace tamsel::window {

void AttachExtensions(TForm1&) {}

}  // namespace tamsel::window
