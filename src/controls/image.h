#pragma once

#include <QImage>
#include <functional>

#include "controls/graphic_control.h"

namespace tamsel::controls {

// Where a picture control gets its picture: called once, when the picture is
// first needed, so that pictures hidden at start-up cost nothing until shown.
using PictureSource = std::function<QImage()>;

// A picture control: shows its picture at its top-left corner, at natural
// size, clipped to its box; elsewhere the box shows what lies beneath. The
// picture is drawn as it comes: a transparent control is given its picture
// with the transparent colour already left out (WithTransparentColourLeftOut).
class Image : public GraphicControl {
 public:
  Image(GraphicContainer& parent, const QString& name, QRect bounds, PictureSource source);

  const QImage& Picture() const;

  void Paint(QPainter& painter, const QRect& dirty) override;

 private:
  mutable PictureSource source_;
  mutable QImage picture_;  // shared with the other controls showing the same picture
};

// A picture as a transparent control shows it: alpha 0 wherever the colour
// equals that of the bottom-left pixel.
QImage WithTransparentColourLeftOut(const QImage& picture);

}  // namespace tamsel::controls
