/*
 * Runs a CorvaleWindow as the program and returns its exit code.
 */
#include "equilibrium/corvale_window.h"
#include "presentation/program_start.h"

int main(int argc, char** argv) { return gas::runProgram<corvale::CorvaleWindow>(argc, argv); }
