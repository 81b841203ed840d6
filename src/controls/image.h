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
//
// The picture is kept in the pixel format the window's surface has, so that
// drawing it is a plain copy (an opaque picture) or one blend (a picture with
// transparent pixels); a picture in any other format is converted once.
class Image : public GraphicControl {
 public:
  Image(GraphicContainer& parent, const QString& name, QRect bounds, PictureSource source);

  const QImage& Picture() const;
  // Takes its picture from `source` from the next paint on: a picture with
  // words in it, drawn again in another language. The caller repaints.
  void SetPicture(PictureSource source);

  void Paint(QPainter& painter, const QRect& part) override;
  // Where an opaque picture lies inside the box.
  QRect OpaqueArea() const override;

 private:
  mutable PictureSource source_;
  mutable QImage picture_;  // shared with the other controls showing the same picture
  mutable bool opaque_ = false;
};

// A picture as a transparent control shows it: alpha 0 wherever the colour
// equals that of the bottom-left pixel.
QImage WithTransparentColourLeftOut(const QImage& picture);

// The format in which a picture is drawn fastest on a window's surface: the
// 32-bit xRGB that Qt's backing store has on 24- and 32-bit screens, or its
// premultiplied ARGB for a picture with transparent pixels.
QImage::Format SurfaceFormatFor(const QImage& picture);

}  // namespace tamsel::controls
