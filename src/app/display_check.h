#pragma once

#include <string>

namespace tamsel::app {

// Whether a window can be opened with the platform Qt is about to use. When
// not, the reason, as one line for the user. Qt itself would abort.
bool CanOpenWindow(std::string& reason);

}  // namespace tamsel::app
