#pragma once

#include <cstdint>
#include <optional>

#include "model/model.h"

namespace tamsel {

// Where the lesson stands: the materials apart, the contact forming while
// Timer2 ticks, or the contact formed with the bias under the scroll bar.
enum class LessonPhase { Apart, Forming, InContact };

// What Button1 reads, which alone decides what a click on it does.
enum class Button1Reads { Start, Stop };

// What the lesson needs of the window besides the sprites: the scroll bar's
// answer to a position the lesson sets itself.
class LessonHost : public ModelHost {
 public:
  // The lesson has just set a new BarPosition. A scroll bar whose position
  // changes runs its change handler at once, so before this returns the host
  // calls Lesson::ScrollBar1Change with the new position.
  virtual void BarMoved() = 0;
};

// The lesson's rules: START and STOP, the formation of the contact, the bias
// and the drift of the current. Each event works on the shared state of the
// Model, on the sprites through their seam, and on the state below of what
// the window shows, which the window then puts on its components as it is.
class Lesson {
 public:
  Lesson(Model& model, LessonHost& host) : model_(model), host_(host) {}

  // The events, each ending with ComputeBands and PlaceCarriers where the
  // window then repaints; Timer1Timer only places the carriers.
  void Button1Click();
  void Timer2Timer();
  void ScrollBar1Change(std::int32_t position);
  void Timer1Timer();

  // What Button1 reads: START apart, STOP from a START on until the next click.
  Button1Reads Button1 = Button1Reads::Start;
  // Apart until START, forming until the tenth tick enables the bar.
  LessonPhase Phase() const {
    if (model_.ContactState == 0) return LessonPhase::Apart;
    return BarEnabled ? LessonPhase::InContact : LessonPhase::Forming;
  }

  // The pictures shown. The layout shows the materials apart, as here.
  bool ChargeSigns = false;      // Image1 (plus) and Image2 (minus)
  bool ReversePolarity = false;  // Image30 (minus at the metal) and Image29 (plus at the semiconductor)
  bool ForwardPolarity = false;  // Image3 (plus at the metal) and Image4 (minus at the semiconductor)
  bool ReversedBattery = false;  // Image69
  bool ApartChart = true;        // Image32
  std::int32_t BiasChart = 0;    // the one of Image33..Image38 shown, or 0 for none
  bool CurrentStrips = false;    // Image65, Image58, Image57, Image70, Image68, Image67

  // The bias step Label1 reads out, or none for the text of the materials
  // apart, which has no blank before its V.
  std::optional<std::int32_t> ReadOut;

  bool Timer1On = false;
  // Set with the first bias of 0.3 V; until then the layout's stands.
  std::optional<std::int32_t> Timer1Interval;
  bool Timer2On = false;

  std::int32_t BarPosition = 0;
  bool BarEnabled = false;

  // The electrons 1..24 and the current strips, through their seam.
  Sprite& Electron(int k) const { return *model_.Particles[k]; }
  Sprite& Strip(int image) const { return host_.SpriteImage(image); }

 private:
  void Start();
  void Stop();
  void EndFormation();
  void ApplyBias(std::int32_t b);
  void Tail();

  Model& model_;
  LessonHost& host_;
};

// The concentration chart for a bias step: Image33..Image38.
std::int32_t ChartFor(std::int32_t biasStep);

}  // namespace tamsel
