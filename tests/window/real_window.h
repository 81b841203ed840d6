#pragma once

// Reading the real window in the oracle's terms: its state, and whether what
// it shows on screen is what the rules and a fresh render say.

#include <QImage>
#include <QRegion>
#include <string>
#include <vector>

#include "oracle.h"

namespace tamsel::window {
class TForm1;
}

namespace tamsel::window::testing {

// The window's state as its controls and model hold it. The timers count as
// running when their QTimer runs.
WindowState Observe(const TForm1& form);

// What the real timers say against the rules: a running timer whose next
// tick is further away than its interval, or a wrapper that disagrees with
// its QTimer.
std::vector<std::string> TimerDifferences(const TForm1& form, const WindowState& expected);

// What the window shows on screen now: the pixels its partial repaints have
// left in the window's backing store. Pending repaints are not carried out.
QImage ScreenOf(TForm1& form);

// Where the screen differs from a fresh render of the whole window, within
// `region` (window pixels); one line describing the first few differences.
std::vector<std::string> StaleRegion(TForm1& form, const QImage& screen, const QRegion& region);

// The two paint boxes against the rules: the marker's pixels over the
// characteristic, the band edges deep in the semiconductor and the edge of
// the depletion layer, as the oracle's state says they must be drawn.
std::vector<std::string> MarkerDifferences(const TForm1& form, const QImage& screen,
                                           const WindowState& expected);
std::vector<std::string> BandDifferences(const QImage& screen, const WindowState& expected);

}  // namespace tamsel::window::testing
