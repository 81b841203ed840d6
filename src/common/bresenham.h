#pragma once

#include <cstdlib>

namespace tamsel {

enum class LineEnd { Left, Drawn };

// The pixels of the Bresenham line from (x0, y0) to (x1, y1), in order, each
// passed to visit(x, y). With LineEnd::Left the end point is not visited, so
// that lines drawn one after another meet without a doubled pixel; a line of
// no length then visits nothing.
template <typename Visit>
void WalkLine(int x0, int y0, int x1, int y1, LineEnd end, Visit visit) {
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int stepX = x0 < x1 ? 1 : -1;
  const int stepY = y0 < y1 ? 1 : -1;
  int error = dx + dy;
  int x = x0;
  int y = y0;
  while (x != x1 || y != y1) {
    visit(x, y);
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += stepX;
    }
    if (twice <= dx) {
      error += dx;
      y += stepY;
    }
  }
  if (end == LineEnd::Drawn) visit(x1, y1);
}

}  // namespace tamsel
