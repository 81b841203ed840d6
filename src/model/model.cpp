#include "model/model.h"

#include <array>

namespace tamsel {

namespace {

// The donor ions in the order the placement treats them: the rightmost one,
// Image45, comes first.
constexpr std::array<int, 8> kIonImages = {45, 46, 31, 40, 41, 43, 42, 44};

// Where each electron stands once the contact has formed, in Panel2 pixels.
constexpr std::array<std::int32_t, 24> kContactLefts = {23,  42,  61,  88,  107, 126, 145, 172,
                                                        191, 210, 237, 256, 275, 302, 321, 348,
                                                        375, 402, 445, 504, 579, 648, 728, 792};

}  // namespace

void Model::InitModel() {
  ContactState = 0;
  BiasStep = 3;

  for (int k = kFirstElectron; k <= kLastElectron; ++k) Particles[k] = &host_.SpriteImage(k + 4);
  for (int k = kFirstIon; k <= kLastIon; ++k) {
    Particles[k] = &host_.SpriteImage(kIonImages[static_cast<std::size_t>(k - kFirstIon)]);
  }

  for (int k = kFirstElectron; k <= kLastElectron; ++k)
    ContactLeft[k] = kContactLefts[static_cast<std::size_t>(k - 1)];
  for (int k = kFirstElectron; k <= kLastElectron; ++k) HomeLeft[k] = Particles[k]->Left();

  // The later assignments overwrite the earlier ones, as the points of the
  // characteristic were measured: 0 V belongs to the forward branch.
  for (int i = 0; i <= 4; ++i) OperatingPoints[i].x = 141 + 12 * i;
  for (int i = -20; i <= -1; ++i) OperatingPoints[i].x = 140 + 3 * i;
  for (int i = -20; i <= -3; ++i) OperatingPoints[i].y = 115;
  for (int i = 0; i <= 2; ++i) OperatingPoints[i].y = 102;
  OperatingPoints[-3].y = 113;
  OperatingPoints[-2].y = 112;
  OperatingPoints[-1].y = 106;
  OperatingPoints[3].y = 97;
  OperatingPoints[4].y = 59;
}

}  // namespace tamsel
