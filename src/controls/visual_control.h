#pragma once

#include <QRect>
#include <QString>

namespace tamsel::controls {

// What every visible component of the window answers, windowed or not: its
// name, its box in its parent's coordinates and whether it is shown.
class VisualControl {
 public:
  virtual ~VisualControl() = default;
  virtual QString Name() const = 0;
  virtual QRect Bounds() const = 0;
  virtual bool Visible() const = 0;
};

}  // namespace tamsel::controls
