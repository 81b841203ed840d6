#pragma once

#include <QObject>
#include <set>

class QWidget;

namespace tamsel::bench {

// Waits for the first paint of a number of things. Once each has painted,
// prints one line on standard output
//
//   first-paint-us=… vmhwm-kb=… private-dirty-kb=…
//
// and quits the application. The time runs from the moment in the
// environment variable TAMSEL_LAUNCH (the launching shell's $EPOCHREALTIME,
// read just before it started the process) to the end of the last of those
// first paints; the memory figures are the peak resident set and the private
// dirty memory at that moment.
class FirstPaintWatch : public QObject {
 public:
  explicit FirstPaintWatch(int count) : count_(count) {}

  // To be called at the end of every paint of `thing`.
  void Painted(const void* thing);
  // For a widget: calls Painted once the widget has handled a paint event.
  void Watch(QWidget* widget);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Report();

  std::size_t count_;
  std::set<const void*> painted_;
  bool reported_ = false;
};

}  // namespace tamsel::bench
