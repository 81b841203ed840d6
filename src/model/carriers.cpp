#include <cmath>

#include "model/bending.h"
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
    for (int k = kFirstElectron; k <= kLastElectron; ++k) {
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
      electron.SetTop(Origin.y - 78 - RoundHalfEven(Bending(a, BiasStep, HalfHeight)));
    }
    // Donor ions sit just below the semiconductor's Fermi level.
    const std::int32_t f = Origin.y - (BandPoints[kLastConductionPoint].y + 30);
    for (int k = kFirstIon; k <= kLastIon; ++k) {
      Sprite& ion = *Particles[k];
      const std::int32_t n = (ion.Left() - Origin.x) * 30;
      const double a = std::atan(static_cast<double>(n) / HalfWidth);
      ion.SetTop(Origin.y + 10 - RoundHalfEven(FermiFall(a, f)));
    }
  }
  if (ContactState == 0) {
    for (int k = kFirstElectron; k <= kLastElectron; ++k) {
      Sprite& electron = *Particles[k];
      electron.SetTop(electron.Left() < kMetalEdgeApart ? kMetalElectronTop : kSemiconductorElectronTopApart);
    }
    for (int k = kFirstIon; k <= kLastIon; ++k) Particles[k]->SetTop(kIonTopApart);
  }
}

}  // namespace tamsel
