#pragma once

#include <string>
#include <vector>

namespace tamsel::window {
class TForm1;
}

namespace tamsel::window::testing {

// What must hold of the window after any event, whatever came before. Each
// broken rule is one line of the result; empty means all hold.
std::vector<std::string> BrokenInvariants(const TForm1& form);

}  // namespace tamsel::window::testing
