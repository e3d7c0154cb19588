/*
 * Reads a program's screen and sequence files into one library, the second only if the first
 * succeeded, and builds its benchmark names.
 */
#include "bench/bench_support.h"

namespace bench {

std::string LoadProgramLibrary(const Program& program, ScreenLibrary& library) {
  std::string failure = ReadScreenFile(library, program.ScreenFile, program.PageCount);
  if (failure.empty()) failure = ReadSequenceFile(library, program.SequenceFile);
  return failure;
}

std::string NameOf(const char* group, const Program& program) {
  return std::string(group) + "/" + program.Name;
}

}  // namespace bench
