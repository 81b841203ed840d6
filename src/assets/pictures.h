#pragma once

#include <QImage>

namespace tamsel::assets {

// The eighteen distinct pictures that the window's picture controls show.
enum class PictureId {
  Electron,
  DonorIon,
  ChargePlus,
  ChargeMinus,
  PolarityPlus,
  PolarityMinus,
  ChartApart,          // Image32: the materials apart
  ChartZero,           // Image33: 0 V
  ChartForward1,       // Image34: +0.1 V
  ChartForward2,       // Image35: +0.2 V
  ChartForward34,      // Image36: +0.3 V and +0.4 V
  ChartReverse1to10,   // Image37: -0.1 V to -1.0 V
  ChartReverse11to20,  // Image38: -1.1 V to -2.0 V
  Characteristic,      // Image39
  Circuit,             // Image56
  ReversedBattery,     // Image69
  HorizontalStripes,   // Image58, Image65, Image67, Image68
  VerticalStripes,     // Image57, Image70
};

inline constexpr int kPictureCount = 18;

// Draws one picture in memory: 24-bit RGB (QImage::Format_RGB888), white
// background, at its natural size. Needs a QGuiApplication for the texts.
QImage DrawPicture(PictureId id);

}  // namespace tamsel::assets
