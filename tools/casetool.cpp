// casetool: reports, calculation basis and data export of the suite's case files, on the
// command line, without the programs' screens.

#include <iostream>
#include <string>
#include <vector>

#include "tools/case_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int status = RunCaseTool(args, std::cout, std::cerr);
  std::cout.flush();
  return std::cout ? status : kExitFailure;  // a closed pipe or a full disk is no success
}
