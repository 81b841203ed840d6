#pragma once

#include <QString>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "model/model.h"
#include "ui/button.h"
#include "ui/graphic_control.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/paint_box.h"
#include "ui/panel.h"
#include "ui/scroll_bar.h"
#include "ui/timer.h"

namespace tamsel::ui {

// The window's picture controls, by name.
#define TAMSEL_IMAGES(X)                                                                        \
  X(Image1) X(Image2) X(Image3) X(Image4) X(Image5) X(Image6) X(Image7) X(Image8) X(Image9)     \
  X(Image10) X(Image11) X(Image12) X(Image13) X(Image14) X(Image15) X(Image16) X(Image17)      \
  X(Image18) X(Image19) X(Image20) X(Image21) X(Image22) X(Image23) X(Image24) X(Image25)      \
  X(Image26) X(Image27) X(Image28) X(Image29) X(Image30) X(Image31) X(Image32) X(Image33)      \
  X(Image34) X(Image35) X(Image36) X(Image37) X(Image38) X(Image39) X(Image40) X(Image41)      \
  X(Image42) X(Image43) X(Image44) X(Image45) X(Image46) X(Image56) X(Image57) X(Image58)      \
  X(Image65) X(Image67) X(Image68) X(Image69) X(Image70)

// The one main window: 68 components laid out from the layout table, the
// handlers, and the model they work on.
class TForm1 : public GraphicContainer, public ModelHost {
 public:
  TForm1();
  ~TForm1() override;

#define TAMSEL_DECLARE_IMAGE(name) Image* name = nullptr;
  TAMSEL_IMAGES(TAMSEL_DECLARE_IMAGE)
#undef TAMSEL_DECLARE_IMAGE
  Panel* Panel1 = nullptr;
  Panel* Panel2 = nullptr;
  Panel* Panel3 = nullptr;
  PaintBox* PaintBox1 = nullptr;
  PaintBox* PaintBox2 = nullptr;
  Label* Label1 = nullptr;
  Label* Label2 = nullptr;
  Label* Label3 = nullptr;
  Label* Label4 = nullptr;
  Label* Label5 = nullptr;
  Button* Button1 = nullptr;
  ScrollBar* ScrollBar1 = nullptr;
  Timer* Timer1 = nullptr;
  Timer* Timer2 = nullptr;

  // The event handlers; each takes the component that sent the event, which
  // none of them uses.
  void Button1Click(const void* sender);
  void ScrollBar1Change(const void* sender);
  void FormCreate(const void* sender);
  void PaintBox1Paint(const void* sender);
  void Timer1Timer(const void* sender);
  void Timer2Timer(const void* sender);
  void PaintBox2Paint(const void* sender);

  Model model{*this};

  // Every visible component by name, and all of them in layout order, for
  // tests and tools that walk the window.
  VisualControl* Component(const QString& name) const;
  const std::vector<VisualControl*>& VisualComponents() const { return visual_; }

  // ModelHost
  Sprite& SpriteImage(int number) override;
  std::int32_t PaintBox1Width() const override { return PaintBox1->Width(); }
  std::int32_t PaintBox1Height() const override { return PaintBox1->Height(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void PaintBackground(QPainter& painter, const QRect& dirty) override;

 private:
  void CreateComponents();
  void WireEvents();
  void ApplyBias(int b);

  std::array<Image*, 71> imagesByNumber_{};
  std::vector<VisualControl*> visual_;
  std::map<QString, VisualControl*> byName_;
  std::vector<std::unique_ptr<Timer>> timers_;
  bool framed_ = false;
};

// The application's one window, set while it exists.
extern TForm1* Form1;

}  // namespace tamsel::ui
