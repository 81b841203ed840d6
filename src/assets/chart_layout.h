#pragma once

// Where things lie in the concentration charts, 303 x 219 pixels. The x axis
// has 120 pixels per micrometre with x = 0 at column 45; the y axis has 10
// rows per decade of the concentration, 10^28 per cubic metre at row 42.
namespace tamsel::assets::chart {

inline constexpr int kWidth = 303;
inline constexpr int kHeight = 219;

inline constexpr int kFrameLeft = 45;
inline constexpr int kFrameTop = 23;
inline constexpr int kFrameBottom = 190;  // also the x axis
inline constexpr int kContactFrameRight = 285;
inline constexpr int kApartFrameRight = 289;

// The metal's surface, 0.5 um; when the materials are apart the
// semiconductor's surface lies 5 columns further on.
inline constexpr int kJunctionColumn = 105;
inline constexpr int kApartSurfaceColumn = 110;

// The red curve is 2 pixels thick; these are the upper rows of its level
// parts: the metal, 2.2 x 10^28, and the bulk semiconductor, 1.4 x 10^22.
inline constexpr int kMetalRow = 38;
inline constexpr int kBulkRow = 100;

// The lowest row inside the frame: nothing of the curve goes below it.
inline constexpr int kLowestInsideRow = kFrameBottom - 1;

}  // namespace tamsel::assets::chart
