// casetool: reports, calculation basis and data export of the suite's case files, on the
// command line, without the programs' screens.

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "casetool/case_commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  int status = kExitFailure;
  try {
    status = RunCaseTool(args, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "casetool: " << e.what() << '\n';
    return kExitFailure;
  }
  // The standard output goes through stdio: a full disk shows at the latest when it is flushed.
  errno = 0;
  if (std::fflush(stdout) != 0 || std::ferror(stdout) || !std::cout) {
    const int error = errno;
    std::cerr << "casetool: the output cannot be written"
              << (error != 0 ? std::string(": ") + std::strerror(error) : std::string()) << '\n';
    return kExitOutput;
  }
  return status;
}
