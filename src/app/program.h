#pragma once

#include <functional>

namespace tamsel::window {
class TForm1;
}

namespace tamsel::app {

// The whole program: checks for a display, creates the application and the
// one window, shows it and runs until it closes. `beforeShow`, if given, sees
// the window once it is created (the benchmarks watch its first paint).
int RunProgram(char* programName, const std::function<void(window::TForm1&)>& beforeShow = {});

}  // namespace tamsel::app
