/*
 * Gives the whole application the Fusion style, which it then owns, and that style's own standard
 * palette.
 */
#include "controls/look.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace tamsel::controls {

void ApplyLook(QApplication& application) {
  QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"));
  application.setStyle(style);
  application.setPalette(style->standardPalette());
}

}  // namespace tamsel::controls
