/*
 * Entry point: runs LunsettWindow through gas::runProgram with the command-line arguments.
 */
#include "free_expansion/lunsett_window.h"
#include "presentation/program_start.h"

int main(int argc, char** argv) { return gas::runProgram<lunsett::LunsettWindow>(argc, argv); }
