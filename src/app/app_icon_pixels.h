#pragma once

#include <cstdint>
#include <span>

namespace tamsel::app {

// The icon at one size: size x size premultiplied ARGB pixels, row by row.
struct IconPixels {
  int size;
  const std::uint32_t* argb;
};

// The icon's drawing rendered at the sizes a window's icon is shown at, while
// building (app_icon_pixels.cpp, made by make_icon from the SVG).
std::span<const IconPixels> AppIconPixels();

}  // namespace tamsel::app
