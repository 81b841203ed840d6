#pragma once

#include <QImage>
#include <QObject>
#include <QRegion>
#include <map>
#include <memory>
#include <string>

class QWidget;

namespace tamsel::window {
class TForm1;
}

namespace tamsel::bench {

// The main window shown and painted once, as after start-up, and driven the
// way the window's tests drive it: handlers called directly, pending paints
// carried out by processing events.
class ShownWindow {
 public:
  ShownWindow();
  ~ShownWindow();
  ShownWindow(const ShownWindow&) = delete;
  ShownWindow& operator=(const ShownWindow&) = delete;

  window::TForm1& Form() { return *form_; }

  // START, then the ten ticks of the formation.
  void FormContact();
  // The scroll bar moved one position at a time, as by the arrow keys.
  void WalkTo(int position);
  // From now on only the drift ticks a benchmark calls itself move anything:
  // the real Timer1 still starts, stops and fires as the handlers say, but
  // its ticks do nothing. Under callgrind a bias change outlasts 70 ms.
  void HoldDriftTimer();
  static void Settle();

  // The operations the benchmarks measure. The model alone, for bias step
  // `bias`: the bands and the carriers' heights, the sprites' repaints left
  // pending.
  void ModelFor(int bias);
  // The scroll bar set to `position`, with everything it paints and every
  // event it leaves pending.
  void BiasChange(int position);
  // Forgets the band diagram's kept pictures, so that the next change draws
  // its picture anew. Not part of any measured operation.
  void ForgetDiagramPictures();
  // One drift tick and the paint of what it moved.
  void DriftTick();
  // Every widget of the window painted again, once and whole, into an image
  // (QWidget::render), as the tests' full repaint does.
  void FullRepaint();

 private:
  std::unique_ptr<window::TForm1> form_;
  QImage repainted_;
};

// Counts the paint events of every widget of a window and the region each
// painted; the paint boxes count as painted where their parent painted over
// them. Used to check what an operation paints, outside the measured runs.
class PaintTally : public QObject {
 public:
  explicit PaintTally(window::TForm1& form);
  ~PaintTally() override;

  void Reset();
  // "Form1 1, Panel2 1 (PaintBox1 whole), ..." for every widget that
  // painted, in the window's order; "nothing" when none did.
  std::string Summary() const;
  int PaintsOf(const QWidget* widget) const;
  // How many of the parent's paints covered the whole of a paint box, and
  // how many touched it at all.
  int WholePaintsOfPaintBox(int number) const;
  int PaintsOfPaintBox(int number) const;
  // Whether every visible widget painted exactly once and both paint boxes
  // whole, once: a full repaint.
  bool EverythingOnce() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Paints {
    int count = 0;
    std::vector<QRegion> regions;
  };
  window::TForm1& form_;
  std::vector<QWidget*> widgets_;
  std::map<const QObject*, Paints> paints_;
};

}  // namespace tamsel::bench
