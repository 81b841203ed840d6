#include "app/program.h"

int main(int, char** argv) { return tamsel::app::RunProgram(argv[0]); }
