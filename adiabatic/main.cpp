/*
 * Runs the Brisken window through the shared start-up with the command line.
 */
#include "adiabatic/brisken_window.h"
#include "presentation/program_start.h"

int main(int argc, char** argv) { return gas::runProgram<brisken::BriskenWindow>(argc, argv); }
