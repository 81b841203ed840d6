#pragma once

namespace tamsel::window {

class TForm1;

// What the window offers beyond its designed layout: keys, pausing, help,
// names for screen readers and tooltips. Each part attaches its own objects
// to the form (as its QObject children, found again with findChild) and
// changes nothing that the window shows or does until it is used.
void AttachExtensions(TForm1& form);

}  // namespace tamsel::window
