// A long run: a million drift ticks and a hundred thousand bias changes in
// one window must neither grow the heap nor break any rule of the window.
#include <malloc.h>

#include "invariants.h"
#include "window_fixture.h"

namespace tamsel::window::testing {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapIsMeasurable = false;  // the sanitizer keeps its own heap
#else
constexpr bool kHeapIsMeasurable = true;
#endif

std::size_t HeapInUse() { return mallinfo2().uordblks; }

using SoakTest = WindowTest;

TEST_F(SoakTest, MillionTicksAndHundredThousandBiasChanges) {
  FormContact();
  WalkTo(4);
  auto run = [&](int ticks, int changes) {
    // The window paints between ticks, as it does when the timer runs.
    for (int i = 0; i < ticks; ++i) {
      form->Timer1Timer(nullptr);
      if (i % 8 == 0) Settle();
    }
    for (int i = 0; i < changes; ++i) {
      // Up and down the whole range by single steps and by jumps.
      const int position = i % 7 == 0 ? (i % 2 ? -20 : 4) : -20 + (i * 5) % 25;
      form->ScrollBar1->SetPosition(position);
      if (i % 8 == 0) Settle();
    }
    WalkTo(4);
    Settle();
  };

  run(20000, 2000);  // warm-up: caches, pictures, fonts
  const std::size_t before = HeapInUse();
  run(1000000, 100000);
  const std::size_t after = HeapInUse();

  const std::vector<std::string> broken = BrokenInvariants(*form);
  EXPECT_TRUE(broken.empty()) << broken.front();
  EXPECT_EQ(Screen(), Render());
  if (kHeapIsMeasurable) {
    EXPECT_LT(after, before + 256 * 1024) << "heap grew from " << before << " to " << after << " bytes";
  }
}

}  // namespace
}  // namespace tamsel::window::testing
