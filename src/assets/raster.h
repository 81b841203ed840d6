#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>

#include <span>

namespace tamsel::assets {

// The pictures use only these colours, plus greys at the smoothed edges of
// the black texts.
inline const QColor kWhite{255, 255, 255};
inline const QColor kBlack{0, 0, 0};
inline const QColor kRed{255, 0, 0};
inline const QColor kOrange{253, 135, 28};

// A white 24-bit canvas of the given size.
QImage NewCanvas(int width, int height);

// Fills the box from (left, top) to (right, bottom), both corners included,
// clipped to the image. Inclusive corners let the drawing code use the very
// column and row numbers that the pictures are described by.
void FillBox(QImage& image, int left, int top, int right, int bottom,
             const QColor& colour);

inline void FillRow(QImage& image, int row, int left, int right,
                    const QColor& colour) {
  FillBox(image, left, row, right, row, colour);
}

inline void FillColumn(QImage& image, int column, int top, int bottom,
                       const QColor& colour) {
  FillBox(image, column, top, column, bottom, colour);
}

// A line of dots one pixel apart by `step` rows, from `top` while <= `bottom`.
void DrawDottedColumn(QImage& image, int column, int top, int bottom, int step,
                      const QColor& colour);

// A polyline drawn with a 2 x 2 pen whose top-left pixel follows the
// Bresenham path through the points: each point (x, y) blackens
// (x..x+1, y..y+1), so the line is two pixels thick in both directions.
void DrawThickPolyline(QImage& image, std::span<const QPoint> points,
                       const QColor& colour);

}  // namespace tamsel::assets
