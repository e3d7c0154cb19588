#pragma once
// The command line of casetool: report, basis, dump and check of case files, with the exit
// statuses scripts rely on.

#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "casetool/case_records.h"

// Exit statuses.
constexpr int kExitOk = 0;
constexpr int kExitNotACase = 1;  // a file that cannot be read or is no valid case record
constexpr int kExitUsage = 2;     // the command line is wrong
constexpr int kExitFailure = 3;   // the screen library is missing, or the report itself failed
constexpr int kExitOutput = 4;    // the output cannot be written (a full disk)

// Runs the command given by args (without the program name; options parsed by getopt_long, "--"
// ends them); output on out, messages naming the file and the reason on err. Returns the exit
// status; every status but kExitOk comes with a message.
int RunCaseTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The file read and recognised as a valid case of one program (RecordProblems empty); false,
// with the message naming the file written on err, otherwise.
bool OpenValidCase(const std::string& path, std::ostream& err, std::vector<std::uint8_t>& bytes,
                   CaseProgram& program);
