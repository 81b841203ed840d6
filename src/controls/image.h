#pragma once

#include <QImage>
#include <optional>

#include "assets/pictures.h"

#include "model/sprite.h"
#include "ui/graphic_control.h"

namespace tamsel::ui {

// A picture control: shows its picture at its top-left corner, at natural
// size, clipped to its box. With Transparent on, the pixels of the picture's
// bottom-left colour are left out. Elsewhere the box shows what lies beneath.
// The model moves the particle sprites through the Sprite interface.
class Image : public GraphicControl, public Sprite {
 public:
  // `picture` is drawn as it is: a transparent control gets it with its
  // transparent colour already left out (WithTransparentColourLeftOut).
  Image(GraphicContainer& parent, const QString& name, QRect bounds, const QImage& picture,
        bool transparent);
  // A picture of the catalogue, drawn when it is first needed: the pictures
  // hidden at start-up cost nothing until they are shown.
  Image(GraphicContainer& parent, const QString& name, QRect bounds, assets::PictureId picture,
        bool transparent);

  bool Transparent() const { return transparent_; }
  const QImage& Picture() const;

  std::int32_t Left() const override { return GraphicControl::Left(); }
  void SetLeft(std::int32_t left) override { GraphicControl::SetLeft(left); }
  void SetTop(std::int32_t top) override { GraphicControl::SetTop(top); }

  void Paint(QPainter& painter, const QRect& dirty) override;

 private:
  mutable QImage picture_;  // shared with the other controls showing the same picture
  std::optional<assets::PictureId> pictureId_;
  bool transparent_;
};

// The picture as a transparent control draws it: alpha 0 wherever the
// colour equals that of the bottom-left pixel.
QImage WithTransparentColourLeftOut(const QImage& picture);

}  // namespace tamsel::ui
