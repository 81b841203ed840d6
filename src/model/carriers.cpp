#include <cmath>
#include <cstdlib>

#include "model/model.h"
#include "model/rounding.h"

namespace tamsel {

namespace {

constexpr std::int32_t kMetalEdgeInContact = 410;
constexpr std::int32_t kMetalEdgeApart = 420;
constexpr std::int32_t kMetalElectronTop = 132;
constexpr std::int32_t kSemiconductorElectronTopApart = 62;
constexpr std::int32_t kIonTopApart = 110;

}  // namespace

void Model::PlaceCarriers() {
  if (ContactState == 1) {
    for (int k = 1; k <= 24; ++k) {
      Sprite& electron = *Particles[k];
      const std::int32_t left = electron.Left();
      if (left < kMetalEdgeInContact) {
        electron.SetTop(kMetalElectronTop);
        continue;
      }
      // The conduction-band edge at the sprite's left edge, so the electron
      // rides on the edge; the arctangent mirrors it left of the junction.
      const std::int32_t n = (left - Origin.x - 8) * 30;
      const double a = std::atan(static_cast<double>(n) / HalfWidth);
      double v = 0.0;
      if (BiasStep >= 4) v = a * (BiasStep - 3) * HalfHeight / 20;
      if (BiasStep <= 3) {
        const std::int32_t m = std::abs(BiasStep - 5);
        const double s = std::sqrt(static_cast<double>(m));
        v = a * (BiasStep - 3) * HalfHeight * s / m / 8;
      }
      electron.SetTop(Origin.y - 78 - RoundHalfEven(v));
    }
    // Donor ions sit just below the semiconductor's Fermi level.
    const std::int32_t f = Origin.y - (BandPoints[kLastConductionPoint].y + 30);
    for (int k = 25; k <= 32; ++k) {
      Sprite& ion = *Particles[k];
      const std::int32_t n = (ion.Left() - Origin.x) * 30;
      const double a = std::atan(static_cast<double>(n) / HalfWidth);
      ion.SetTop(Origin.y + 10 - RoundHalfEven(a * f / 1.5));
    }
  }
  if (ContactState == 0) {
    for (int k = 1; k <= 24; ++k) {
      Sprite& electron = *Particles[k];
      electron.SetTop(electron.Left() < kMetalEdgeApart ? kMetalElectronTop
                                                        : kSemiconductorElectronTopApart);
    }
    for (int k = 25; k <= 32; ++k) Particles[k]->SetTop(kIonTopApart);
  }
}

}  // namespace tamsel
