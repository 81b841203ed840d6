#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tamsel::window {

// Loops over rows of 32-bit pixels that the presentation runs for every
// pixel it scales; each takes AVX2 where the processor has it. The mixing
// is the same in all: each byte (x (256 - w) + y w + 128) / 256. No row
// written may overlap a row read.

// The first place in [0, n) where a and b differ, or n.
int FirstDifference(const std::uint32_t* a, const std::uint32_t* b, int n);
// The last place in [0, n) where a and b differ, or -1.
int LastDifference(const std::uint32_t* a, const std::uint32_t* b, int n);

// out[i] = from[at[i]].
void Gather(const std::uint32_t* from, const std::uint32_t* at, std::uint32_t* out, std::size_t n);

// out[i] = a[i] and b[i] mixed byte by byte with the weight w (out of 256)
// of b: (x (256 - w) + y w + 128) / 256, rounded down.
void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint16_t w, std::uint32_t* out,
             std::size_t n);

// The columns of a row made by mixing pairs of pixels of another row, laid
// out for GatherMix: for each, the pixel of the pair it is nearer to (the
// one with the greater weight), the other, and the other's weight (out of
// 256, so 0 to 128) times 128, once for each byte of the pixel.
struct MixColumns {
  std::vector<std::uint32_t> nearer;
  std::vector<std::uint32_t> farther;
  std::vector<std::int16_t> weights;

  // A column mixed from the pixels first and second, with the weight w (0
  // to 256, out of 256) of the second.
  void Add(std::uint32_t first, std::uint32_t second, unsigned w);
};

// out[i] = the pixels of `columns`' column at + i mixed byte by byte from
// the row `from`: (x (256 - w) + y w + 128) / 256, rounded down, with the
// weight w of the second pixel y.
void GatherMix(const std::uint32_t* from, const MixColumns& columns, std::size_t at, std::uint32_t* out,
               std::size_t n);

}  // namespace tamsel::window
