#include "window/form_bindings.h"

#include <stdexcept>
#include <string>

namespace tamsel::window {

namespace {

const ComponentBinding kBindings[] = {
    {"Image1", &TForm1::Image1},       {"Image2", &TForm1::Image2},       {"Image3", &TForm1::Image3},
    {"Image4", &TForm1::Image4},       {"Image5", &TForm1::Image5},       {"Image6", &TForm1::Image6},
    {"Image7", &TForm1::Image7},       {"Image8", &TForm1::Image8},       {"Image9", &TForm1::Image9},
    {"Image10", &TForm1::Image10},     {"Image11", &TForm1::Image11},     {"Image12", &TForm1::Image12},
    {"Image13", &TForm1::Image13},     {"Image14", &TForm1::Image14},     {"Image15", &TForm1::Image15},
    {"Image16", &TForm1::Image16},     {"Image17", &TForm1::Image17},     {"Image18", &TForm1::Image18},
    {"Image19", &TForm1::Image19},     {"Image20", &TForm1::Image20},     {"Image21", &TForm1::Image21},
    {"Image22", &TForm1::Image22},     {"Image23", &TForm1::Image23},     {"Image24", &TForm1::Image24},
    {"Image25", &TForm1::Image25},     {"Image26", &TForm1::Image26},     {"Image27", &TForm1::Image27},
    {"Image28", &TForm1::Image28},     {"Image29", &TForm1::Image29},     {"Image30", &TForm1::Image30},
    {"Image31", &TForm1::Image31},     {"Image32", &TForm1::Image32},     {"Image33", &TForm1::Image33},
    {"Image34", &TForm1::Image34},     {"Image35", &TForm1::Image35},     {"Image36", &TForm1::Image36},
    {"Image37", &TForm1::Image37},     {"Image38", &TForm1::Image38},     {"Image39", &TForm1::Image39},
    {"Image40", &TForm1::Image40},     {"Image41", &TForm1::Image41},     {"Image42", &TForm1::Image42},
    {"Image43", &TForm1::Image43},     {"Image44", &TForm1::Image44},     {"Image45", &TForm1::Image45},
    {"Image46", &TForm1::Image46},     {"Image56", &TForm1::Image56},     {"Image57", &TForm1::Image57},
    {"Image58", &TForm1::Image58},     {"Image65", &TForm1::Image65},     {"Image67", &TForm1::Image67},
    {"Image68", &TForm1::Image68},     {"Image69", &TForm1::Image69},     {"Image70", &TForm1::Image70},
    {"Panel1", &TForm1::Panel1},       {"Panel2", &TForm1::Panel2},       {"Panel3", &TForm1::Panel3},
    {"PaintBox1", &TForm1::PaintBox1}, {"PaintBox2", &TForm1::PaintBox2}, {"Label1", &TForm1::Label1},
    {"Label2", &TForm1::Label2},       {"Label3", &TForm1::Label3},       {"Label4", &TForm1::Label4},
    {"Label5", &TForm1::Label5},       {"Button1", &TForm1::Button1},     {"ScrollBar1", &TForm1::ScrollBar1},
    {"Timer1", &TForm1::Timer1},       {"Timer2", &TForm1::Timer2},
};

}  // namespace

std::span<const ComponentBinding> ComponentBindings() { return kBindings; }

const ComponentMember& MemberFor(std::string_view name) {
  for (const ComponentBinding& binding : kBindings) {
    if (binding.name == name) return binding.member;
  }
  throw std::out_of_range("no member of the window for the component " + std::string(name));
}

}  // namespace tamsel::window
