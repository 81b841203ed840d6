#pragma once

#include <QRgb>
#include <optional>
#include <span>

#include "assets/pictures.h"
#include "controls/fonts.h"

namespace tamsel::window {

enum class Kind { Image, PaintBox, Label, Button, ScrollBar, Panel, Timer };

// One component of the window as the layout places it. Coordinates are in
// its parent's client pixels; the layout is never scaled.
struct ComponentSpec {
  const char* name;
  Kind kind;
  const char* parent;  // "Form1", "Panel1", "Panel2" or "Panel3"
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  bool visible = true;
  bool enabled = true;
  std::optional<assets::PictureId> picture = std::nullopt;
  bool transparent = false;
  const char* caption = "";  // the Czech text, translated when shown
  controls::FontSpec font{};
  QRgb colour = 0xffffffff;
  int bevelWidth = 0;
  int interval = 0;  // timers
  int min = 0;       // the scroll bar
  int max = 0;
  int position = 0;
};

// All 68 components: per parent in stacking order, bottom first.
std::span<const ComponentSpec> Layout();

inline constexpr QRgb kSkyBlue = 0xffa6caf0;  // RGB (166, 202, 240)

}  // namespace tamsel::window
