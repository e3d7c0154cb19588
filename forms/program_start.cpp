#include "forms/program_start.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "forms/forms_state.h"
#include "forms/run_time_error.h"
#include "forms/screen_library.h"

void CheckDataFileOpens(const std::string& path, const char* name) {
  if (path.empty())
    RunTimeError(std::string(name) + ": not found in the current directory or the data folder");
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) RunTimeError(path + ": " + std::strerror(errno));
  std::fclose(file);
}

void ReadProgramLibrary(FormsState& forms, const std::string& screenFile,
                        const std::string& sequenceFile, int pageCount) {
  std::string error = ReadScreenFile(forms.Library, screenFile, pageCount);
  if (error.empty()) error = ReadSequenceFile(forms.Library, sequenceFile);
  if (!error.empty()) RunTimeError(error);
  // The main loop cannot run on a screen file whose page 1 has no command field to edit.
  const FieldTable& table = forms.Library.PageFields[1];
  if (!FieldFits(table, 1, forms.RecordSize()) || table.Fields[0].Kind != kCharField)
    RunTimeError(screenFile + ": page 1 has no command field");
}
