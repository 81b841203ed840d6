#include <gtest/gtest.h>

#include "model/rounding.h"

namespace tamsel {
namespace {

// Halves go to the even neighbour; std::round would send 2.5 to 3 and -2.5 to -3.
TEST(RoundHalfEvenTest, HalvesGoToTheEvenNeighbour) {
  struct Case {
    double value;
    int rounded;
  };
  const Case cases[] = {{0.5, 0},       {1.5, 2},       {2.5, 2},         {3.5, 4},       {-0.5, 0},
                        {-1.5, -2},     {-2.5, -2},     {41.5, 42},       {423.5, 424},   {124.5, 124},
                        {2.4999999, 2}, {2.5000001, 3}, {-2.5000001, -3}, {-140.2, -140}, {0.0, 0}};
  for (const Case& c : cases) EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

}  // namespace
}  // namespace tamsel
