#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <deque>
#include <functional>
#include <initializer_list>

#include "controls/canvas.h"
#include "controls/graphic_control.h"

namespace tamsel::controls {

// A box that paints only what its handler draws; the rest shows what lies
// beneath. Repaint paints it at once, inside the caller, beneath it first.
//
// A box whose drawing follows from a state that can be named may keep what
// its handler drew as pictures (KeepPictures). It is then opaque: its
// handler draws on a picture of the whole box filled with the colour that
// lies beneath it, and every paint copies from the picture kept for the
// present state. The handler runs only for a state without a picture, so a
// paint after any change of the state, Repaint or not, draws the new one.
// The pictures of the last few states are kept, within a bound in bytes.
class PaintBox : public GraphicControl {
 public:
  using GraphicControl::GraphicControl;

  Canvas& GetCanvas() { return canvas_; }
  // Before the window has first been shown this does nothing.
  void Repaint();

  void Paint(QPainter& painter, const QRect& part) override;
  QRect OpaqueArea() const override;

  std::function<void()> OnPaint;

  // Everything the handler's drawing depends on, as bytes: equal states must
  // give equal drawings.
  using StateOf = std::function<QByteArray()>;
  // `beneath` is the plain colour of what lies beneath the box: its parent's
  // background, with no earlier sibling overlapping it. The pictures kept
  // take at most `maxBytes` together, but the present one is always kept.
  void KeepPictures(QColor beneath, qsizetype maxBytes, StateOf state);
  // Drops the kept pictures; the next paint draws anew.
  void ForgetKeptPictures() {
    kept_.clear();
    checked_ = false;
  }
  int KeptPictureCount() const { return static_cast<int>(kept_.size()); }
  qsizetype KeptPictureBytes() const;
  // How many pictures the handler has drawn since KeepPictures.
  int PicturesDrawn() const { return drawn_; }

 private:
  struct Kept {
    QByteArray state;
    qreal ratio;
    QImage picture;
  };
  friend void RepaintTogether(std::initializer_list<PaintBox*> boxes);
  void PaintWithHandler(QPainter& painter, const QRect& part);
  const QImage& PictureFor(qreal ratio);

  Canvas canvas_;
  bool keeping_ = false;
  QColor beneath_;
  qsizetype maxBytes_ = 0;
  StateOf state_;
  std::deque<Kept> kept_;  // the most recently used first
  int drawn_ = 0;
  // The parent's paint in which the front picture was last found to be the
  // present state's: the state is asked for once per paint.
  unsigned checkedInPaint_ = 0;
  bool checked_ = false;
};

// Repaints the boxes together, at once, inside the caller: one paint of the
// window paints them all, with whatever else is waiting to be painted, where
// one Repaint after another would paint the window once for each. Before the
// window has first been shown this does nothing.
void RepaintTogether(std::initializer_list<PaintBox*> boxes);

}  // namespace tamsel::controls
