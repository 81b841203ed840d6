#pragma once

#include <cstddef>
#include <cstdint>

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

// out[i] = from[first[i]] and from[second[i]] mixed byte by byte, with
// weights[4 i + byte] (out of 256) of the second: (x (256 - w) + y w + 128)
// / 256, rounded down.
void GatherMix(const std::uint32_t* from, const std::uint32_t* first, const std::uint32_t* second,
               const std::uint16_t* weights, std::uint32_t* out, std::size_t n);

}  // namespace tamsel::window
