#pragma once

// The window's rules written out a second time for the tests, from the
// documented tables and formulas alone: what every event must leave behind.
// It shares no code with the model or the window (no ComputeBands, no
// PlaceCarriers, no handler), so that a fault in them cannot hide by being
// repeated here. Plain C++; the tests compare it with the real window.

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace tamsel::window::testing {

// Which control has the keyboard focus in the window.
enum class Focus { None, Button1, ScrollBar1, Other };

// The keys the window answers.
enum class Key { Left, Right, Up, Down, PageUp, PageDown, Home, End, Tab, Backtab, Space, Return };

// Everything the rules fix about the window at one moment. Particles are
// numbered as the model numbers them: 1..24 the electrons Image5..Image28,
// 25..32 the donor ions Image45, Image46, Image31, Image40, Image41, Image43,
// Image42, Image44.
struct WindowState {
  std::string caption;  // Button1
  std::string readOut;  // Label1, UTF-8
  int contactState = 0;
  int biasStep = 3;
  int prevBiasStep = 0;
  int flowPhase = 0;
  int position = 0;  // ScrollBar1
  bool barEnabled = false;
  bool timer1On = false;
  int timer1Interval = 80;
  bool timer2On = false;
  std::array<int, 33> left{};  // Particles[k].Left, Panel2 pixels; [0] unused
  std::array<int, 33> top{};
  std::array<bool, 71> shown{};  // by picture number: shown[57] is Image57
  // The current strips, Left then Top each, in the order of kStripImages.
  std::array<int, 12> strips{};
  Focus focus = Focus::Button1;

  bool operator==(const WindowState&) const = default;
};

// One line per fact that differs, naming it: "Image23 Left: expected 460, found 445".
std::vector<std::string> Differences(const WindowState& expected, const WindowState& actual);

// The rules themselves, as functions of the few integers they depend on.
namespace truth {

inline constexpr int kParticleImage[33] = {0,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20,
                                           21, 22, 23, 24, 25, 26, 27, 28, 45, 46, 31, 40, 41, 43, 42, 44};
inline constexpr int kStripImages[6] = {58, 65, 67, 68, 70, 57};
// Every picture control of the window, by number.
inline constexpr int kPictureNumbers[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                          15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28,
                                          29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42,
                                          43, 44, 45, 46, 56, 57, 58, 65, 67, 68, 69, 70};

// PaintBox1 as laid out, and what the band formulas derive from it.
inline constexpr int kPaintBoxWidth = 833;
inline constexpr int kPaintBoxHeight = 321;
inline constexpr int kHalfWidth = (kPaintBoxWidth - 2) / 2;
inline constexpr int kHalfHeight = (kPaintBoxHeight - 2) / 2;
inline constexpr int kOriginX = kPaintBoxWidth / 2;
inline constexpr int kOriginY = 140;

// Nearest integer, halves to the even one.
int Round(double value);

// The band curves' sample i (0..50), in PaintBox1 pixels, for a bias step.
int ProfileX(int i);
int ProfileY(int bias, int i);
int ConductionEdgeY(int bias, int i);
int ValenceEdgeY(int bias, int i);
int DepletionEdge(int bias);

// Where the placement puts a sprite with this Left (Panel2 pixels).
int ElectronTop(int contactState, int bias, int left);
int IonTop(int contactState, int bias, int left);

std::string ReadOut(int bias);
inline constexpr const char* kApartReadOut = "Vnější napětí:  0,0V";
// The concentration chart shown in contact at a bias step: 33..38.
int ChartFor(int bias);

std::pair<int, int> OperatingPoint(int position);
// The red pixels of the operating-point marker, in PaintBox2 pixels.
std::vector<std::pair<int, int>> MarkerPixels(int position);

}  // namespace truth

// The window's state machine: told what happened (a click of Button1, a
// tick, a change of the bar's position, a key with the focus somewhere), it
// works out the whole state anew.
class Oracle {
 public:
  Oracle();  // as after start-up

  WindowState State() const;  // with every sprite's Top placed
  const WindowState& Raw() const { return s_; }

  // Button1 clicked, by the mouse or by Space.
  void Click();
  void Timer1Tick();
  void Timer2Tick();
  // The user asks the bar for a position (clamped to its range); nothing
  // happens while it is disabled or when the position stays.
  void UserMovesBar(int position);
  void UserStepsBar(int delta) { UserMovesBar(s_.position + delta); }

  // A press of the mouse takes the focus to what it presses.
  void PressOn(Focus target);
  // A key pressed with the focus where the oracle has it.
  void Press(Key key);
  void SetFocus(Focus focus) { s_.focus = focus; }

 private:
  void BarChanged(int position);
  void MoveFocus();
  void ApplyBias(int bias, int previous);

  WindowState s_;
};

}  // namespace tamsel::window::testing
