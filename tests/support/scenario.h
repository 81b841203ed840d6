#pragma once

namespace tamsel::window {
class TForm1;
}

namespace tamsel::scenario {

// START, then the ten ticks of the formation, handlers called directly.
void FormContact(window::TForm1& form);

// Moves the scroll bar one position at a time, as the arrow keys would.
void WalkTo(window::TForm1& form, int position);

// Lets the window carry out the repaints it has asked for.
void Settle();

}  // namespace tamsel::scenario
