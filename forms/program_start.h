#pragma once
// What the start-up of both design programs shares: the two data files that must open before
// any page is shown, and the screen library read from them with page 1's command field.

#include <string>

struct FormsState;

// Ends the program with the run-time error unless the file at path opens for reading; an
// empty path is a file the search did not find, named by name.
void CheckDataFileOpens(const std::string& path, const char* name);

// Reads the screen file (pageCount pages) and the input-sequence file into the library; a
// file that cannot be read, or a page 1 without its one-character command field, ends the
// program with the run-time error.
void ReadProgramLibrary(FormsState& forms, const std::string& screenFile,
                        const std::string& sequenceFile, int pageCount);
