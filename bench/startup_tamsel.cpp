// The program's start-up, the very same as the program's own, ending once
// both paint boxes have painted for the first time (see first_paint.h).
// ./bench.sh compares it with startup_minimal.
#include "app/program.h"
#include "first_paint.h"
#include "window/form.h"

int main(int, char** argv) {
  tamsel::bench::FirstPaintWatch watch(2);
  return tamsel::app::RunProgram(argv[0], [&watch](tamsel::window::TForm1& form) {
    // The paint boxes' handlers, each followed by the report of its paint.
    for (auto* box : {form.PaintBox1, form.PaintBox2}) {
      box->OnPaint = [box, paint = box->OnPaint, &watch] {
        paint();
        watch.Painted(box);
      };
    }
  });
}
