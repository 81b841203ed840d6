#include "ui/program.h"

int main(int, char** argv) { return tamsel::ui::RunProgram(argv[0]); }
