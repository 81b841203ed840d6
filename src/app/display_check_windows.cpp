#include <windows.h>

#include <cstdlib>
#include <string_view>

#include "app/display_check.h"

namespace tamsel::app {

namespace {

std::string_view Env(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Wine runs Windows programs on a Linux (X11) display; its own DLLs say so.
bool UnderWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

}  // namespace

// A Windows desktop always has a place for a window; Wine has one only where
// it can reach an X display, and without one Qt would abort on the first
// window. A window that is never shown tells.
bool CanOpenWindow(std::string& reason) {
  const std::string_view platform = Env("QT_QPA_PLATFORM");
  if (!platform.empty() && platform.substr(0, 7) != "windows") return true;  // Qt will report on its own
  const HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                     GetModuleHandleW(nullptr), nullptr);
  if (probe) {
    DestroyWindow(probe);
    return true;
  }
  const std::string hint = "; run it on a desktop, or under a virtual one with xvfb-run wine Tamsel.exe";
  if (UnderWine() && Env("DISPLAY").empty()) {
    reason = "tamsel: no display to open a window on (DISPLAY is not set)" + hint;
  } else if (UnderWine()) {
    reason = "tamsel: cannot open the display " + std::string(Env("DISPLAY")) + hint;
  } else {
    reason = "tamsel: cannot open a window on this desktop";
  }
  return false;
}

}  // namespace tamsel::app
