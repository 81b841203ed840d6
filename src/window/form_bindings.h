#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "window/form.h"

namespace tamsel::window {

// The member of TForm1 that refers to a layout row's component.
using ComponentMember =
    std::variant<Image * TForm1::*, Panel * TForm1::*, PaintBox * TForm1::*, Label * TForm1::*,
                 Button * TForm1::*, ScrollBar * TForm1::*, Timer * TForm1::*>;

struct ComponentBinding {
  std::string_view name;
  ComponentMember member;
};

// One row per component of the layout, in no particular order.
std::span<const ComponentBinding> ComponentBindings();

// The member for a component's name; throws std::out_of_range for a name
// that has none.
const ComponentMember& MemberFor(std::string_view name);

}  // namespace tamsel::window
