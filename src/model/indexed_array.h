#pragma once

#include <array>
#include <cassert>

namespace tamsel {

// A fixed array indexed from Lo to Hi inclusive, so that the tables read as
// they are meant: Particles[1..32], OperatingPoints[-20..4].
template <typename T, int Lo, int Hi>
class IndexedArray {
  static_assert(Lo <= Hi);

 public:
  T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return items_[static_cast<std::size_t>(i - Lo)];
  }

  // The entries from index `from` on, contiguous, for drawing a run of points.
  const T* From(int from) const { return &(*this)[from]; }

  bool operator==(const IndexedArray&) const = default;

 private:
  std::array<T, Hi - Lo + 1> items_{};
};

}  // namespace tamsel
