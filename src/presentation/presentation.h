#pragma once

#include <QMargins>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <memory>

class QShortcut;
class QWidget;

namespace tamsel::presentation {

class PresentationStage;

// The window in front of a class. F11 (or a double click on the window's
// white background) shows it on the whole screen, enlarged by the largest
// factor that fits and kept crisp by sharp scaling; F11 again, Esc or a
// double click returns to the window as it was. Ctrl + plus, Ctrl + minus
// and Ctrl + 0 show the window itself at 2x, 3x or as designed, as far as it
// fits on its screen; where the next factor up does not fit, Ctrl + plus
// fills the screen as F11 does. On a screen too small for the window as designed it
// opens scaled down to fit. Scaled or not, the window inside is the same
// one, working in its own layout pixels: nothing of the simulation changes.
class Presentation : public QObject {
  Q_OBJECT

 public:
  explicit Presentation(QWidget& form);
  ~Presentation() override;

  static constexpr int kMaxZoom = 3;
  // Every component of the layout lies in these pixels of the window.
  static constexpr QSize kLayout{921, 569};
  // The window's outer size as designed, frame included.
  static constexpr QSize kDesigned{930, 613};

  bool FullScreen() const { return fullScreen_; }
  // The whole factor of the window outside full screen; 1 is as designed.
  int Zoom() const { return zoom_; }
  // Shown scaled down because the screen is too small for the window.
  bool Fitted() const { return fitted_; }
  // The stage that shows the window scaled, once there has been one.
  PresentationStage* Stage() const { return stage_.get(); }
  // The top-level window shown now: the form itself or the stage.
  QWidget& Shown() const;

  void ToggleFullScreen();
  void LeaveFullScreen();
  // Shows the window at a whole factor; refused (false) in full screen and
  // where the window would not fit on its screen.
  bool SetZoom(int factor);
  void ZoomIn();
  void ZoomOut();
  // Shows the window scaled down so that it fits whole, frame and all, into
  // `available`, a screen's free area, if the window as designed does not.
  // A frame that the window manager gives the window only once it is shown
  // is counted then: the window is fitted again.
  void FitInto(const QRect& available);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool Held() const;
  void Hold();
  void Release();
  void ShowWindowed();
  void ShowStage();
  void CloseRequested();
  QMargins FrameMargins() const;
  void FitAgainIfTheFrameChanged();

  QWidget& form_;
  std::unique_ptr<PresentationStage> stage_;
  QShortcut* escape_ = nullptr;
  bool fullScreen_ = false;
  int zoom_ = 1;
  bool fitted_ = false;
  bool firstShowSeen_ = false;
  // The stage's place (its frame's top-left corner) and inner size as a
  // window, and the form's geometry and focus while the stage holds it.
  QPoint stagePlace_;
  QSize stageSize_;
  QRect formGeometry_;
  QPointer<QWidget> focus_;
  // The free area the window was last fitted into, and the frame counted.
  QRect fitArea_;
  QMargins fitFrame_;
};

// Presents `form`, the main window: its keys bound, its first show watched.
Presentation* AttachPresentation(QWidget& form);

}  // namespace tamsel::presentation
