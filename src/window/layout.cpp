/*
 * Holds the window's design as one constant table and hands it out as a read-only view. A row ties
 * a component's name to its kind, its parent and its starting state, with positions counted from
 * the parent's corner: PaintBox1 at left 8 in Panel2, itself at left 40, starts 48 from the form's
 * left edge. Rows of a parent stand together, and a panel's own row comes before those of its
 * children. The language switch looks rows up by name, to translate a label's caption again or to
 * find a chart's picture, so names must stay unique and match the components.
 */
#include "window/layout.h"

#include <QtGlobal>

namespace tamsel::window {

namespace {

using P = assets::PictureId;

// Per parent in the order the window was laid out, which is also the stacking
// order among pictures and paint boxes: a later one lies above an earlier one.
// Panels, labels, the button and the scroll bar have windows of their own and
// lie above all the pictures and paint boxes of their parent.
// One row per component reads best as one line each.
// clang-format off
constexpr ComponentSpec kLayout[] = {
    // The form's own pictures and the marker over the characteristic.
    {.name = "Image39", .kind = Kind::Image, .parent = "Form1", .left = 310, .top = 353, .width = 273, .height = 209, .picture = P::Characteristic},
    {.name = "Image3", .kind = Kind::Image, .parent = "Form1", .left = 0, .top = 136, .width = 41, .height = 41, .visible = false, .picture = P::PolarityPlus, .transparent = true},
    {.name = "Image30", .kind = Kind::Image, .parent = "Form1", .left = 0, .top = 136, .width = 41, .height = 41, .visible = false, .picture = P::PolarityMinus, .transparent = true},
    {.name = "Image29", .kind = Kind::Image, .parent = "Form1", .left = 884, .top = 136, .width = 37, .height = 41, .visible = false, .picture = P::PolarityPlus, .transparent = true},
    {.name = "Image4", .kind = Kind::Image, .parent = "Form1", .left = 884, .top = 136, .width = 37, .height = 41, .visible = false, .picture = P::PolarityMinus, .transparent = true},
    {.name = "PaintBox2", .kind = Kind::PaintBox, .parent = "Form1", .left = 312, .top = 360, .width = 249, .height = 169},
    {.name = "Image32", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .picture = P::ChartApart},
    {.name = "Image33", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartZero},
    {.name = "Image34", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartForward1},
    {.name = "Image35", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartForward2},
    {.name = "Image36", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartForward34},
    {.name = "Image37", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartReverse1to10},
    {.name = "Image38", .kind = Kind::Image, .parent = "Form1", .left = 600, .top = 352, .width = 305, .height = 217, .visible = false, .picture = P::ChartReverse11to20},
    {.name = "Panel2", .kind = Kind::Panel, .parent = "Form1", .left = 40, .top = 0, .width = 841, .height = 329},
    {.name = "Panel3", .kind = Kind::Panel, .parent = "Form1", .left = 48, .top = 400, .width = 217, .height = 169},
    {.name = "Panel1", .kind = Kind::Panel, .parent = "Form1", .left = -3, .top = 240, .width = 185, .height = 137, .colour = kSkyBlue, .bevelWidth = 3},
    {.name = "Timer1", .kind = Kind::Timer, .parent = "Form1", .enabled = false, .interval = 80},
    {.name = "Timer2", .kind = Kind::Timer, .parent = "Form1", .enabled = false, .interval = 250},

    // The band diagram with its sprites; the ions lie on top of all.
    {.name = "PaintBox1", .kind = Kind::PaintBox, .parent = "Panel2", .left = 8, .top = 8, .width = 833, .height = 321},
    {.name = "Image5", .kind = Kind::Image, .parent = "Panel2", .left = 23, .top = 132, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image6", .kind = Kind::Image, .parent = "Panel2", .left = 42, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image7", .kind = Kind::Image, .parent = "Panel2", .left = 61, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image8", .kind = Kind::Image, .parent = "Panel2", .left = 88, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image9", .kind = Kind::Image, .parent = "Panel2", .left = 107, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image10", .kind = Kind::Image, .parent = "Panel2", .left = 126, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image11", .kind = Kind::Image, .parent = "Panel2", .left = 145, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image12", .kind = Kind::Image, .parent = "Panel2", .left = 172, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image13", .kind = Kind::Image, .parent = "Panel2", .left = 191, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image14", .kind = Kind::Image, .parent = "Panel2", .left = 210, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image15", .kind = Kind::Image, .parent = "Panel2", .left = 237, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image16", .kind = Kind::Image, .parent = "Panel2", .left = 256, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image17", .kind = Kind::Image, .parent = "Panel2", .left = 291, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image18", .kind = Kind::Image, .parent = "Panel2", .left = 326, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image19", .kind = Kind::Image, .parent = "Panel2", .left = 361, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image20", .kind = Kind::Image, .parent = "Panel2", .left = 396, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image21", .kind = Kind::Image, .parent = "Panel2", .left = 447, .top = 104, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image22", .kind = Kind::Image, .parent = "Panel2", .left = 502, .top = 120, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image23", .kind = Kind::Image, .parent = "Panel2", .left = 545, .top = 120, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image24", .kind = Kind::Image, .parent = "Panel2", .left = 594, .top = 128, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image25", .kind = Kind::Image, .parent = "Panel2", .left = 629, .top = 128, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image26", .kind = Kind::Image, .parent = "Panel2", .left = 678, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image27", .kind = Kind::Image, .parent = "Panel2", .left = 738, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Image28", .kind = Kind::Image, .parent = "Panel2", .left = 792, .top = 136, .width = 17, .height = 17, .picture = P::Electron, .transparent = true},
    {.name = "Label2", .kind = Kind::Label, .parent = "Panel2", .left = 16, .top = 16, .width = 52, .height = 37, .caption = QT_TRANSLATE_NOOP("TForm1", "kov"), .font = {"Microsoft Sans Serif", 32, true}},
    {.name = "Label3", .kind = Kind::Label, .parent = "Panel2", .left = 808, .top = 16, .width = 26, .height = 37, .caption = QT_TRANSLATE_NOOP("TForm1", "N"), .font = {"MS Sans Serif", 32, true}},
    {.name = "Image1", .kind = Kind::Image, .parent = "Panel2", .left = 440, .top = 16, .width = 41, .height = 41, .visible = false, .picture = P::ChargePlus, .transparent = true},
    {.name = "Image2", .kind = Kind::Image, .parent = "Panel2", .left = 368, .top = 16, .width = 41, .height = 41, .visible = false, .picture = P::ChargeMinus, .transparent = true},
    {.name = "Image46", .kind = Kind::Image, .parent = "Panel2", .left = 431, .top = 168, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image31", .kind = Kind::Image, .parent = "Panel2", .left = 479, .top = 160, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image40", .kind = Kind::Image, .parent = "Panel2", .left = 527, .top = 168, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image41", .kind = Kind::Image, .parent = "Panel2", .left = 575, .top = 168, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image42", .kind = Kind::Image, .parent = "Panel2", .left = 671, .top = 176, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image43", .kind = Kind::Image, .parent = "Panel2", .left = 623, .top = 168, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image44", .kind = Kind::Image, .parent = "Panel2", .left = 735, .top = 184, .width = 17, .height = 17, .picture = P::DonorIon},
    {.name = "Image45", .kind = Kind::Image, .parent = "Panel2", .left = 791, .top = 184, .width = 17, .height = 17, .picture = P::DonorIon},

    // The circuit; the current strips and the reversed battery above it.
    {.name = "Image56", .kind = Kind::Image, .parent = "Panel3", .left = 0, .top = -8, .width = 201, .height = 177, .picture = P::Circuit},
    {.name = "Image57", .kind = Kind::Image, .parent = "Panel3", .left = 174, .top = 21, .width = 3, .height = 108, .visible = false, .picture = P::VerticalStripes, .transparent = true},
    {.name = "Image65", .kind = Kind::Image, .parent = "Panel3", .left = 105, .top = 21, .width = 64, .height = 3, .visible = false, .picture = P::HorizontalStripes, .transparent = true},
    {.name = "Image67", .kind = Kind::Image, .parent = "Panel3", .left = 119, .top = 139, .width = 60, .height = 3, .visible = false, .picture = P::HorizontalStripes, .transparent = true},
    {.name = "Image68", .kind = Kind::Image, .parent = "Panel3", .left = 33, .top = 139, .width = 63, .height = 3, .visible = false, .picture = P::HorizontalStripes, .transparent = true},
    {.name = "Image69", .kind = Kind::Image, .parent = "Panel3", .left = 72, .top = 113, .width = 41, .height = 57, .visible = false, .picture = P::ReversedBattery},
    {.name = "Image70", .kind = Kind::Image, .parent = "Panel3", .left = 14, .top = 38, .width = 3, .height = 112, .visible = false, .picture = P::VerticalStripes, .transparent = true},
    {.name = "Image58", .kind = Kind::Image, .parent = "Panel3", .left = 14, .top = 21, .width = 59, .height = 3, .visible = false, .picture = P::HorizontalStripes, .transparent = true},

    // The controls.
    {.name = "Label1", .kind = Kind::Label, .parent = "Panel1", .left = 27, .top = 62, .width = 131, .height = 19, .caption = QT_TRANSLATE_NOOP("TForm1", "Vnější napětí:  0,0V"), .font = {"Times New Roman", 16, true}},
    {.name = "Label4", .kind = Kind::Label, .parent = "Panel1", .left = 16, .top = 84, .width = 8, .height = 24, .caption = QT_TRANSLATE_NOOP("TForm1", "-"), .font = {"MS Sans Serif", 19, true}},
    {.name = "Label5", .kind = Kind::Label, .parent = "Panel1", .left = 160, .top = 84, .width = 13, .height = 24, .caption = QT_TRANSLATE_NOOP("TForm1", "+"), .font = {"MS Sans Serif", 19, true}},
    {.name = "Button1", .kind = Kind::Button, .parent = "Panel1", .left = 56, .top = 16, .width = 75, .height = 25, .caption = QT_TRANSLATE_NOOP("TForm1", "START"), .font = {"Times New Roman", 11, true}},
    {.name = "ScrollBar1", .kind = Kind::ScrollBar, .parent = "Panel1", .left = 32, .top = 88, .width = 121, .height = 17, .enabled = false, .min = -20, .max = 4, .position = 0},
};
// clang-format on

}  // namespace

// The view points into a constant of static lifetime, so callers may keep it and the references to
// its rows. Captions come out as Czech source texts, marked for the TForm1 context, and must go
// through TForm1::tr before they are shown. RowOf in the language switch returns the first row for
// an unknown name, so the table must not be empty, and it needs a picture in the row of each chart
// it redraws. ScrollBar1's range of -20 to 4 counts tenths of a volt (-15 reads -1,5 V); the
// switch tries those same steps to recognise Label1's caption, so change both together.
std::span<const ComponentSpec> Layout() { return kLayout; }

}  // namespace tamsel::window
