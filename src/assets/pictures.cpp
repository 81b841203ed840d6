#include "assets/pictures.h"

#include "assets/drawing.h"

namespace tamsel::assets {

QImage DrawPicture(PictureId id) {
  switch (id) {
    case PictureId::Electron:
      return DrawElectron();
    case PictureId::DonorIon:
      return DrawDonorIon();
    case PictureId::ChargePlus:
      return DrawChargeSign(Sign::kPlus);
    case PictureId::ChargeMinus:
      return DrawChargeSign(Sign::kMinus);
    case PictureId::PolarityPlus:
      return DrawPolaritySign(Sign::kPlus);
    case PictureId::PolarityMinus:
      return DrawPolaritySign(Sign::kMinus);
    case PictureId::ChartApart:
    case PictureId::ChartZero:
    case PictureId::ChartForward1:
    case PictureId::ChartForward2:
    case PictureId::ChartForward34:
    case PictureId::ChartReverse1to10:
    case PictureId::ChartReverse11to20:
      return DrawConcentrationChart(id);
    case PictureId::Characteristic:
      return DrawCharacteristic();
    case PictureId::Circuit:
      return DrawCircuit();
    case PictureId::ReversedBattery:
      return DrawReversedBattery();
    case PictureId::HorizontalStripes:
      return DrawHorizontalStripes();
    case PictureId::VerticalStripes:
      return DrawVerticalStripes();
  }
  return {};
}

}  // namespace tamsel::assets
