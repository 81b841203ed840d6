#include "window/pixel_rows.h"

#include <algorithm>

// Not on Windows: MinGW's GCC keeps the stack 16-byte aligned only, so an
// AVX2 value it spills there may fault, and a Windows program file has no
// ifunc to pick a function's AVX2 copy at start-up.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(_WIN32)
#include <immintrin.h>
#define TAMSEL_HAS_AVX2_PATH 1
#else
#define TAMSEL_HAS_AVX2_PATH 0
#endif

namespace tamsel::window {

namespace {

// Where the processor has AVX2, the loops the compiler can make many at
// once get a copy made for it too, chosen when the program starts.
#if TAMSEL_HAS_AVX2_PATH
#define TAMSEL_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define TAMSEL_ALSO_FOR_AVX2
#endif

TAMSEL_ALSO_FOR_AVX2 void GatherLoop(const std::uint32_t* from, const std::uint32_t* at, std::uint32_t* out,
                                     std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) out[i] = from[at[i]];
}

TAMSEL_ALSO_FOR_AVX2 void MixBytes(const std::uint8_t* a, const std::uint8_t* b, std::uint16_t w,
                                   std::uint8_t* out, std::size_t n) {
  const auto keep = static_cast<std::uint16_t>(256 - w);
  for (std::size_t i = 0; i < n; ++i) {
    const auto mixed = static_cast<std::uint16_t>(a[i] * keep + b[i] * w + 128);
    out[i] = static_cast<std::uint8_t>(mixed >> 8);
  }
}

// x and y mixed byte by byte with the weight w 128 (0 to 2^14) of y, y the
// farther pixel: each byte x + (d w 128 + 2^14) / 2^15, d = y - x, rounded
// down, which is (x (256 - w) + y w + 128) / 256.
std::uint32_t MixNearer(std::uint32_t x, std::uint32_t y, const std::int16_t* w) {
  std::uint32_t mixed = 0;
  for (int byte = 0; byte < 4; ++byte) {
    const int a = static_cast<int>((x >> (8 * byte)) & 0xffu);
    const int b = static_cast<int>((y >> (8 * byte)) & 0xffu);
    const int value = a + (((b - a) * w[byte] + (1 << 14)) >> 15);
    mixed |= static_cast<std::uint32_t>(value) << (8 * byte);
  }
  return mixed;
}

#if TAMSEL_HAS_AVX2_PATH
const bool kAvx2 = __builtin_cpu_supports("avx2");

__attribute__((target("avx2"))) inline __m256i Load(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

// The first n of eight 32-bit lanes, n < 8.
__attribute__((target("avx2"))) inline __m256i FirstLanes(std::size_t n) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(static_cast<int>(n)), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}

// Whether the 32 pixels at a and b are all the same.
__attribute__((target("avx2"))) inline bool Same32(const std::uint32_t* a, const std::uint32_t* b) {
  const __m256i all = _mm256_and_si256(
      _mm256_and_si256(_mm256_cmpeq_epi32(Load(a), Load(b)), _mm256_cmpeq_epi32(Load(a + 8), Load(b + 8))),
      _mm256_and_si256(_mm256_cmpeq_epi32(Load(a + 16), Load(b + 16)),
                       _mm256_cmpeq_epi32(Load(a + 24), Load(b + 24))));
  return _mm256_testc_si256(all, _mm256_set1_epi32(-1)) != 0;
}

// Bit k set where pixel k of the eight at a and b is the same.
__attribute__((target("avx2"))) inline unsigned Same8(const std::uint32_t* a, const std::uint32_t* b) {
  return static_cast<unsigned>(_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(Load(a), Load(b)))));
}

// Runs of 32 pixels, then of 8, then the last 8 again, overlapping pixels
// already found the same; for rows of 8 pixels or more.
__attribute__((target("avx2"))) int FirstDifferenceAvx2(const std::uint32_t* a, const std::uint32_t* b, int n) {
  int i = 0;
  while (i + 32 <= n && Same32(a + i, b + i)) i += 32;
  for (; i + 8 <= n; i += 8) {
    if (const unsigned differ = ~Same8(a + i, b + i) & 0xffu) return i + __builtin_ctz(differ);
  }
  if (i == n) return n;
  const unsigned differ = ~Same8(a + n - 8, b + n - 8) & 0xffu;
  return differ ? n - 8 + __builtin_ctz(differ) : n;
}

__attribute__((target("avx2"))) int LastDifferenceAvx2(const std::uint32_t* a, const std::uint32_t* b, int n) {
  int i = n;
  while (i >= 32 && Same32(a + i - 32, b + i - 32)) i -= 32;
  for (; i >= 8; i -= 8) {
    if (const unsigned differ = ~Same8(a + i - 8, b + i - 8) & 0xffu) return i - 8 + 31 - __builtin_clz(differ);
  }
  if (i == 0) return -1;
  const unsigned differ = ~Same8(a, b) & 0xffu;
  return differ ? 31 - __builtin_clz(differ) : -1;
}

// Two rows mixed with one weight w of the second, 0 < w < 256: each byte
// x + (d w + 128) / 256 rounded down, d = y - x, which is the same as
// (x (256 - w) + y w + 128) / 256. The rounding multiply of d by w 128
// (2^15 at most) gives (d w 128 + 2^14) / 2^15, that exactly.
__attribute__((target("avx2"))) inline __m256i MixLanes(__m256i x, __m256i y, __m256i weight) {
  return _mm256_add_epi16(x, _mm256_mulhrs_epi16(_mm256_sub_epi16(y, x), weight));
}

// Eight pixels of GatherMix, from pixel i on: four pixels of x and of y at
// a time, as bytes widened to 16-bit lanes, mixed with their 16 weights.
__attribute__((target("avx2"))) inline __m256i GatherMix8(__m256i x, __m256i y, const std::int16_t* weights) {
  const __m256i low = MixLanes(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(x)),
                               _mm256_cvtepu8_epi16(_mm256_castsi256_si128(y)), Load(weights));
  const __m256i high = MixLanes(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(x, 1)),
                                _mm256_cvtepu8_epi16(_mm256_extracti128_si256(y, 1)), Load(weights + 16));
  // Packing works within 128-bit halves: put the four pixel pairs back in order.
  return _mm256_permute4x64_epi64(_mm256_packus_epi16(low, high), 0xd8);
}

__attribute__((target("avx2"))) inline void GatherMixStep(const int* base, const std::uint32_t* nearer,
                                                          const std::uint32_t* farther, const std::int16_t* weights,
                                                          std::uint32_t* out, std::size_t i) {
  const __m256i x = _mm256_i32gather_epi32(base, Load(nearer + i), 4);
  const __m256i y = _mm256_i32gather_epi32(base, Load(farther + i), 4);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), GatherMix8(x, y, weights + 4 * i));
}

// The pixels past the last whole eight are the last eight again, where
// there are eight (out is never one of the rows read); fewer than eight
// take one masked step.
__attribute__((target("avx2"))) void GatherMixAvx2(const std::uint32_t* from, const std::uint32_t* nearer,
                                                   const std::uint32_t* farther, const std::int16_t* weights,
                                                   std::uint32_t* out, std::size_t n) {
  const auto* base = reinterpret_cast<const int*>(from);
  if (n < 8) {
    if (n == 0) return;
    const __m256i lanes = FirstLanes(n);
    const auto* near = reinterpret_cast<const int*>(nearer);
    const auto* far = reinterpret_cast<const int*>(farther);
    // The weights are read eight pixels wide: copied, so that no read
    // passes the end of the table.
    alignas(32) std::int16_t some[32] = {};
    std::copy_n(weights, 4 * n, some);
    const __m256i zero = _mm256_setzero_si256();
    const __m256i x = _mm256_mask_i32gather_epi32(zero, base, _mm256_maskload_epi32(near, lanes), lanes, 4);
    const __m256i y = _mm256_mask_i32gather_epi32(zero, base, _mm256_maskload_epi32(far, lanes), lanes, 4);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), lanes, GatherMix8(x, y, some));
    return;
  }
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) GatherMixStep(base, nearer, farther, weights, out, i);
  if (i < n) GatherMixStep(base, nearer, farther, weights, out, n - 8);
}

// Eight pixels of MixRowsAvx2.
__attribute__((target("avx2"))) inline __m256i MixRows8(__m256i x, __m256i y, __m256i weight) {
  const __m256i zero = _mm256_setzero_si256();
  // Unpacking and packing both work within 128-bit halves, so the bytes
  // come back in their order.
  const __m256i low = MixLanes(_mm256_unpacklo_epi8(x, zero), _mm256_unpacklo_epi8(y, zero), weight);
  const __m256i high = MixLanes(_mm256_unpackhi_epi8(x, zero), _mm256_unpackhi_epi8(y, zero), weight);
  return _mm256_packus_epi16(low, high);
}

__attribute__((target("avx2"))) inline void MixRowsStep(const std::uint32_t* a, const std::uint32_t* b,
                                                        __m256i weight, std::uint32_t* out, std::size_t i) {
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i), MixRows8(Load(a + i), Load(b + i), weight));
}

// As GatherMixAvx2: the last eight pixels again past the last whole eight,
// fewer than eight in one masked step.
__attribute__((target("avx2"))) void MixRowsAvx2(const std::uint32_t* a, const std::uint32_t* b,
                                                 std::uint16_t w, std::uint32_t* out, std::size_t n) {
  const __m256i weight = _mm256_set1_epi16(static_cast<short>(w * 128));
  if (n < 8) {
    if (n == 0) return;
    const __m256i lanes = FirstLanes(n);
    const __m256i x = _mm256_maskload_epi32(reinterpret_cast<const int*>(a), lanes);
    const __m256i y = _mm256_maskload_epi32(reinterpret_cast<const int*>(b), lanes);
    _mm256_maskstore_epi32(reinterpret_cast<int*>(out), lanes, MixRows8(x, y, weight));
    return;
  }
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) MixRowsStep(a, b, weight, out, i);
  if (i < n) MixRowsStep(a, b, weight, out, n - 8);
}
#endif

}  // namespace

void Gather(const std::uint32_t* from, const std::uint32_t* at, std::uint32_t* out, std::size_t n) {
  GatherLoop(from, at, out, n);
}

void MixRows(const std::uint32_t* a, const std::uint32_t* b, std::uint16_t w, std::uint32_t* out,
             std::size_t n) {
#if TAMSEL_HAS_AVX2_PATH
  if (kAvx2 && w > 0 && w < 256) {
    MixRowsAvx2(a, b, w, out, n);
    return;
  }
#endif
  MixBytes(reinterpret_cast<const std::uint8_t*>(a), reinterpret_cast<const std::uint8_t*>(b), w,
           reinterpret_cast<std::uint8_t*>(out), 4 * n);
}

int FirstDifference(const std::uint32_t* a, const std::uint32_t* b, int n) {
#if TAMSEL_HAS_AVX2_PATH
  if (kAvx2 && n >= 8) return FirstDifferenceAvx2(a, b, n);
#endif
  int i = 0;
  while (i < n && a[i] == b[i]) ++i;
  return i;
}

int LastDifference(const std::uint32_t* a, const std::uint32_t* b, int n) {
#if TAMSEL_HAS_AVX2_PATH
  if (kAvx2 && n >= 8) return LastDifferenceAvx2(a, b, n);
#endif
  int i = n;
  while (i > 0 && a[i - 1] == b[i - 1]) --i;
  return i - 1;
}

void MixColumns::Add(std::uint32_t first, std::uint32_t second, unsigned w) {
  // The farther pixel has at most half the weight.
  const bool firstNearer = w <= 128;
  nearer.push_back(firstNearer ? first : second);
  farther.push_back(firstNearer ? second : first);
  const auto weight = static_cast<std::int16_t>((firstNearer ? w : 256 - w) * 128);
  weights.insert(weights.end(), 4, weight);
}

void GatherMix(const std::uint32_t* from, const MixColumns& columns, std::size_t at, std::uint32_t* out,
               std::size_t n) {
  const std::uint32_t* nearer = columns.nearer.data() + at;
  const std::uint32_t* farther = columns.farther.data() + at;
  const std::int16_t* weights = columns.weights.data() + 4 * at;
#if TAMSEL_HAS_AVX2_PATH
  if (kAvx2) {
    GatherMixAvx2(from, nearer, farther, weights, out, n);
    return;
  }
#endif
  for (std::size_t i = 0; i < n; ++i) out[i] = MixNearer(from[nearer[i]], from[farther[i]], weights + 4 * i);
}

}  // namespace tamsel::window
