/*
 * Runs the experiment command on the arguments, sending the report to standard output and messages
 * to standard error.
 */
#include <unistd.h>

#include <iostream>
#include <string_view>
#include <vector>

#include "tools/experiment_command.h"

int main(int argc, char** argv) {
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  return gas::runGasExperiment(args, std::cout, std::cerr, {.errIsTerminal = isatty(STDERR_FILENO) == 1});
}
