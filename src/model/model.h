#pragma once

#include <cstdint>

#include "model/indexed_array.h"
#include "model/sprite.h"

namespace tamsel {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const Point&) const = default;
};

// Start and end of the four runs of BandPoints.
inline constexpr int kProfile = 0;
inline constexpr int kConductionEdge = 51;
inline constexpr int kValenceEdge = 102;
inline constexpr int kFermiCurve = 153;
inline constexpr int kRunLength = 51;
// The conduction edge deep in the semiconductor sets the Fermi level there.
inline constexpr int kLastConductionPoint = kConductionEdge + kRunLength - 1;

// The particles: electrons 1..24 (Image5..Image28), then the donor ions
// 25..32.
inline constexpr int kFirstElectron = 1;
inline constexpr int kLastElectron = 24;
inline constexpr int kFirstIon = 25;
inline constexpr int kLastIon = 32;

// Everything the simulation remembers between two events. The window owns
// exactly one; the handlers read and write its members directly.
class Model {
 public:
  explicit Model(ModelHost& host) : host_(host) {}

  // The shared state, all zero until InitModel and ComputeBands run.
  std::int32_t BiasStep = 0;
  std::int32_t PrevBiasStep = 0;
  std::int32_t ContactState = 0;
  std::int32_t FlowPhase = 0;
  std::int32_t HalfWidth = 0;
  std::int32_t HalfHeight = 0;
  Point Origin;

  // The tables.
  IndexedArray<Point, 0, 203> BandPoints;
  IndexedArray<Sprite*, kFirstElectron, kLastIon> Particles;
  IndexedArray<std::int32_t, kFirstElectron, kLastElectron> HomeLeft;
  IndexedArray<std::int32_t, kFirstElectron, kLastElectron> ContactLeft;
  IndexedArray<Point, -20, 4> OperatingPoints;

  void InitModel();
  void ComputeBands();
  std::int32_t DepletionEdge(std::int32_t b) const;
  void PlaceCarriers();

 private:
  ModelHost& host_;
};

}  // namespace tamsel
