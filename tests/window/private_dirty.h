#pragma once

// The process's private dirty memory, as the memory tests measure it.

#include <malloc.h>

#include <QPixmapCache>
#include <fstream>
#include <string>

namespace tamsel::window::testing {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMemoryIsMeasurable = false;  // the sanitizer's shadow and quarantine grow on their own
#else
constexpr bool kMemoryIsMeasurable = true;
#endif

// The process's private dirty memory in kB: every page it has written that is
// its own, heap, large blocks mapped apart from the heap, and stacks alike.
inline long PrivateDirtyKb() {
  // What stays once Qt's cache of drawn pixmaps (bounded, emptied by time)
  // is let go and the heap has given back the memory it holds free.
  QPixmapCache::clear();
  malloc_trim(0);
  std::ifstream rollup("/proc/self/smaps_rollup");
  std::string line;
  while (std::getline(rollup, line)) {
    if (line.rfind("Private_Dirty:", 0) == 0) return std::stol(line.substr(14));
  }
  return -1;
}

}  // namespace tamsel::window::testing
