#pragma once

// The lesson's documented tables, typed once for every test that expects
// them: the model's, the window's and the oracle's. Plain C++, no Qt.

#include <array>

namespace tamsel::lesson_tables {

// ---- Where the electrons stand ------------------------------------------

// Electron k (1..24) is Image(k + 4); index k - 1 here. Panel2 pixels.
inline constexpr std::array<int, 24> kHomeLeft = {23,  42,  61,  88,  107, 126, 145, 172, 191, 210, 237, 256,
                                                  291, 326, 361, 396, 447, 502, 545, 594, 629, 678, 738, 792};
inline constexpr std::array<int, 24> kContactLeft = {23,  42,  61,  88,  107, 126, 145, 172,
                                                     191, 210, 237, 256, 275, 302, 321, 348,
                                                     375, 402, 445, 504, 579, 648, 728, 792};

// Once the contact has formed, electron 19 (Image23) stands 15 pixels beyond
// the depletion edge at 0 V, not at its ContactLeft of 445.
inline constexpr int kImage23InContact = 460;

// Every electron's place once the contact has formed.
inline constexpr std::array<int, 24> kFormedLeft = [] {
  auto lefts = kContactLeft;
  lefts[18] = kImage23InContact;
  return lefts;
}();

// The donor ions in the order of Particles[25..32] (the rightmost first),
// with their Lefts as laid out; nothing moves them sideways.
struct IonRow {
  int image;
  int left;
};
inline constexpr std::array<IonRow, 8> kIons = {
    {{45, 791}, {46, 431}, {31, 479}, {40, 527}, {41, 575}, {43, 623}, {42, 671}, {44, 735}}};

// ---- The formation --------------------------------------------------------

// What each tick leaves, from a START with every electron at home.
struct TickRow {
  int tick;
  int image22;  // electron 18
  int biasStep;
  int image21;  // electron 17
  bool chargeSigns;
};

inline constexpr std::array<TickRow, 10> kTimeline = {{
    {1, 492, 3, 437, false},
    {2, 482, 3, 427, false},
    {3, 472, 3, 417, false},
    {4, 462, 2, 407, true},
    {5, 452, 2, 397, true},
    {6, 442, 2, 397, true},
    {7, 432, 2, 397, true},
    {8, 422, 1, 397, true},
    {9, 412, 1, 397, true},
    {10, 402, 0, 375, true},
}};

// Pixels each tick takes off electrons 19..23 (Image23..Image27).
inline constexpr std::array<int, 5> kStepOf19To23 = {8, 9, 5, 3, 1};
// Where the four metal electrons 13..16 make room from the fourth tick on.
inline constexpr std::array<int, 4> kRoomFor17And18 = {283, 314, 341, 370};

// ---- The bias ---------------------------------------------------------------

// Electron 19 (Image23) 15 pixels beyond the depletion edge, by bias step.
struct Image23Row {
  int biasStep;
  int left;
};
inline constexpr Image23Row kImage23AtBias[] = {{-20, 539}, {-15, 532}, {-10, 515}, {-5, 491},
                                                {-2, 473},  {-1, 466},  {0, 460},   {1, 453}};

// The far edge of the depletion layer (PaintBox1 x) for bias steps -20..4,
// index step + 20, with the layout's PaintBox1 of 833 x 321.
inline constexpr std::array<int, 25> kDepletionEdge = {524, 524, 523, 521, 519, 517, 514, 511, 508,
                                                       504, 500, 496, 491, 486, 481, 476, 470, 464,
                                                       458, 451, 445, 438, 431, 424, 416};

// The operating point (PaintBox2 pixels) for positions -20..4, index
// position + 20.
struct OperatingPointRow {
  int x;
  int y;
};
inline constexpr std::array<OperatingPointRow, 25> kOperatingPoints = {{
    {80, 115},  {83, 115},  {86, 115},  {89, 115},  {92, 115},  {95, 115},  {98, 115},
    {101, 115}, {104, 115}, {107, 115}, {110, 115}, {113, 115}, {116, 115}, {119, 115},
    {122, 115}, {125, 115}, {128, 115}, {131, 113}, {134, 112}, {137, 106}, {141, 102},
    {153, 102}, {165, 102}, {177, 97},  {189, 59},
}};

// The heights the placement gives a sprite in contact by its Left, at the
// four bias steps of kTopSteps.
inline constexpr std::array<int, 4> kTopSteps = {-20, 0, 3, 4};
struct TopRow {
  int left;
  std::array<int, 4> tops;
};
inline constexpr TopRow kElectronTops[] = {{409, {132, 132, 132, 132}}, {410, {-10, 41, 62, 68}},
                                           {423, {55, 60, 62, 63}},     {424, {62, 62, 62, 62}},
                                           {445, {152, 88, 62, 54}},    {460, {172, 94, 62, 52}},
                                           {600, {198, 102, 62, 50}},   {792, {202, 103, 62, 50}}};
inline constexpr TopRow kIonTops[] = {{431, {206, 151, 128, 121}},
                                      {479, {241, 151, 114, 103}},
                                      {527, {247, 151, 111, 100}},
                                      {623, {251, 151, 110, 98}},
                                      {791, {253, 151, 109, 97}}};

// Where electrons 19, 20 and 21 stand after each position of the walk from
// the contact positions at 0 down to -20 and back up to 2. Electron 19
// follows the depletion edge (the table above); electron 20 is pushed from
// -3 on (509 at -3, 545 at -10, 569 at -20) and electron 21 from -12 on
// (583, then 599 at -20). On the way back electron 21 is at 579 again at -11,
// electron 20 at 503 from -2 through 1, and 2 gathers both to 504 and 579.
struct WalkRow {
  int position;
  int image23;
  int image24;
  int image25;
};

inline constexpr WalkRow kWalk[] = {
    // down
    {-1, 466, 504, 579},
    {-2, 473, 504, 579},
    {-3, 479, 509, 579},
    {-4, 485, 515, 579},
    {-5, 491, 521, 579},
    {-6, 496, 526, 579},
    {-7, 501, 531, 579},
    {-8, 506, 536, 579},
    {-9, 511, 541, 579},
    {-10, 515, 545, 579},
    {-11, 519, 549, 579},
    {-12, 523, 553, 583},
    {-13, 526, 556, 586},
    {-14, 529, 559, 589},
    {-15, 532, 562, 592},
    {-16, 534, 564, 594},
    {-17, 536, 566, 596},
    {-18, 538, 568, 598},
    {-19, 539, 569, 599},
    {-20, 539, 569, 599},
    // and back up
    {-19, 539, 569, 599},
    {-18, 538, 568, 598},
    {-17, 536, 566, 596},
    {-16, 534, 564, 594},
    {-15, 532, 562, 592},
    {-14, 529, 559, 589},
    {-13, 526, 556, 586},
    {-12, 523, 553, 583},
    {-11, 519, 549, 579},
    {-10, 515, 545, 579},
    {-9, 511, 541, 579},
    {-8, 506, 536, 579},
    {-7, 501, 531, 579},
    {-6, 496, 526, 579},
    {-5, 491, 521, 579},
    {-4, 485, 515, 579},
    {-3, 479, 509, 579},
    {-2, 473, 503, 579},
    {-1, 466, 503, 579},
    {0, 460, 503, 579},
    {1, 453, 503, 579},
    {2, 445, 504, 579},
};

// The concentration chart shown for each range of positions.
struct ChartRow {
  int from;
  int to;
  int image;
};
inline constexpr ChartRow kCharts[] = {{-20, -11, 38}, {-10, -1, 37}, {0, 0, 33},
                                       {1, 1, 34},     {2, 2, 35},    {3, 4, 36}};

inline constexpr int ExpectedChart(int position) {
  for (const ChartRow& row : kCharts) {
    if (position >= row.from && position <= row.to) return row.image;
  }
  return 0;
}

// ---- The current --------------------------------------------------------------

// The six current strips, in the order the bias shows and hides them.
inline constexpr std::array<int, 6> kStripImages = {65, 58, 57, 70, 68, 67};

// One current strip in the order each tick of Timer1 sets them: the
// coordinate a tick sets, its values at phases 1 and 8 (two pixels a phase in
// between), the coordinate it keeps, and the moved one as laid out.
struct StripRow {
  int image;
  bool movesLeft;  // otherwise it moves its Top
  int atPhase1;
  int atPhase8;
  int fixed;
  int laidOut;
};

inline constexpr StripRow kStrips[] = {
    {58, true, 14, 28, 21, 14},     // top wire, left of the diode
    {65, true, 107, 121, 21, 105},  // top wire, right of the diode
    {67, true, 117, 103, 139, 119}, // bottom wire, right of the battery
    {68, true, 31, 17, 139, 33},    // bottom wire, left of the battery
    {70, false, 36, 22, 14, 38},    // left wire
    {57, false, 23, 37, 174, 21},   // right wire
};

// The moved coordinate of a strip at phase 1..8.
inline constexpr int StripAtPhase(const StripRow& strip, int phase) {
  return strip.atPhase1 + (strip.atPhase8 - strip.atPhase1) / 7 * (phase - 1);
}

}  // namespace tamsel::lesson_tables
