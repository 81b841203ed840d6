#pragma once

#include <QObject>
#include <QPointer>
#include <set>
#include <vector>

class QWidget;

namespace tamsel::bench {

// Waits for the first full paint of a window: every widget in it that is to
// be shown has painted, and the paint that completed them has been flushed
// to the screen. Then prints one line on standard output
//
//   first-paint-us=… vmhwm-kb=… private-dirty-kb=… widgets=…
//
// and ends the process at once, so that a count of the whole run (callgrind)
// ends there too. The time runs from the moment in the environment variable
// TAMSEL_LAUNCH (the launching shell's $EPOCHREALTIME, read just before it
// started the process) to the end of that flush; the memory figures are the
// peak resident set and the private dirty memory at that moment; widgets is
// how many widgets painted.
class FirstFullPaintWatch : public QObject {
 public:
  // Watches `window` and every widget in it not hidden; to be made after
  // they all exist and before the window is shown.
  explicit FirstFullPaintWatch(QWidget& window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ReportIfComplete();

  QWidget& window_;
  std::vector<QWidget*> widgets_;
  std::set<const QObject*> painted_;
};

}  // namespace tamsel::bench
