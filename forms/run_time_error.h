#pragma once
// The run-time error of the design programs: a file the program cannot do without is missing
// or unreadable, or memory runs out. The program ends: main() catches the failure, the
// terminal guard restores the terminal, and the one-line message goes to stderr with a
// non-zero exit status.

#include <stdexcept>
#include <string>

struct RunTimeFailure : std::runtime_error {
  explicit RunTimeFailure(const std::string& message) : std::runtime_error(message) {}
};

// message names the file and the reason: "MIX.PIC: No such file or directory".
[[noreturn]] inline void RunTimeError(const std::string& message) { throw RunTimeFailure(message); }
