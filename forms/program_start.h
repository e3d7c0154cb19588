#pragma once
// What the start-up of both design programs shares: the command line, the two data files that
// must open before any page is shown, and the screen library read from them with page 1's
// command field.

#include <iosfwd>
#include <string>

#include "design/units.h"

struct FormsState;

// Ends the program with the run-time error unless the file at path opens for reading; an
// empty path is a file the search did not find, named by name.
void CheckDataFileOpens(const std::string& path, const char* name);

// Reads the screen file (pageCount pages) and the input-sequence file into the library; a
// file that cannot be read, a screen file cut before the end of page 1, or a page 1 without
// its one-character command field, ends the program with the run-time error. A file short of
// later pages is named with how many it lacks, on the standard error and on the message line
// until a key is pressed; the program then goes on with those pages blank.
void ReadProgramLibrary(FormsState& forms, const std::string& screenFile,
                        const std::string& sequenceFile, int pageCount);

// The two files of a program's screen library in each unit system, both compiled from the same
// page sources.
struct LibraryFiles {
  const char* Sequence;
  const char* Screen;
};
struct ProgramLibraries {
  LibraryFiles Us, Si;
  const LibraryFiles& Of(UnitSystem units) const { return units == UnitSystem::Si ? Si : Us; }
};

// The command line of a design program, read before the terminal is touched.
struct ProgramDescription {
  const char* Name;     // the program's name in the usage and the version line
  const char* Summary;  // one line saying what the program designs
  const char* Version;  // the suite's version
};

// What the command line asks for. Run false: the program ends at once with Status (0 after
// --help or --version, 2 after a refused command line), having written its answer.
struct CommandLine {
  bool Run = true;
  int Status = 0;
  UnitSystem Units = UnitSystem::Us;  // --units us|si, else TESSALY_UNITS, else US
};

// Reads the options with getopt_long: --help (-h) writes the usage to out, --version (-V)
// the version line, --units us|si the unit system of every page (TESSALY_UNITS when not given); an
// unknown option, a missing or extra argument is refused on err with the usage. New options are
// added to the table in program_start.cpp and to CommandLine.
CommandLine ParseCommandLine(int argc, char* argv[], const ProgramDescription& program,
                             std::ostream& out, std::ostream& err);
