#pragma once

class QApplication;

namespace tamsel::controls {

// One look on every desktop: the Fusion style with its own light palette,
// whatever theme the desktop has.
void ApplyLook(QApplication& application);

}  // namespace tamsel::controls
