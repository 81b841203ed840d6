#pragma once

#include <QImage>

#include "assets/pictures.h"

// One drawing function per picture; DrawPicture picks among them.
namespace tamsel::assets {

enum class Sign { kPlus, kMinus };

QImage DrawElectron();
QImage DrawDonorIon();
QImage DrawChargeSign(Sign sign);
QImage DrawPolaritySign(Sign sign);
QImage DrawConcentrationChart(PictureId chart);
QImage DrawCharacteristic();
QImage DrawCircuit();
QImage DrawReversedBattery();
QImage DrawHorizontalStripes();
QImage DrawVerticalStripes();

}  // namespace tamsel::assets
