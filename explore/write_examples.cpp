// explore_examples DIR: writes the example cases (explore/example_cases.h) into DIR as
// REACTOR.MIX and AERATOR.GAS, the bytes the programs' S)ave writes.

#include <iostream>
#include <string>

#include "explore/example_cases.h"
#include "forms/case_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: explore_examples DIR\n";
    return 2;
  }
  const std::string dir = argv[1];
  for (const auto& [name, bytes] : {std::pair{"REACTOR.MIX", ReactorExample().Record()},
                                    std::pair{"AERATOR.GAS", AeratorExample().Record()}}) {
    const IoOutcome outcome = WriteCaseFile(dir + "/" + name, bytes);
    if (!outcome.Ok()) {
      std::cerr << "explore_examples: " << dir << "/" << name << ": cannot be written\n";
      return 4;
    }
  }
  return 0;
}
