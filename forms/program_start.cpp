#include "forms/program_start.h"

#include <getopt.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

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

namespace {

void WriteUsage(std::ostream& stream, const ProgramDescription& program) {
  stream << "Usage: " << program.Name << " [OPTION]\n"
         << program.Summary << "\n"
         << "A full-screen, keyboard-driven program for a terminal of 80 x 25 or more.\n"
         << "\n"
         << "  -h, --help      show this help and exit\n"
         << "  -V, --version   show the version and exit\n";
}

CommandLine Refuse(std::ostream& err, const ProgramDescription& program,
                   const std::string& reason) {
  err << program.Name << ": " << reason << "\n";
  WriteUsage(err, program);
  return {false, 2};
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[], const ProgramDescription& program,
                             std::ostream& out, std::ostream& err) {
  static constexpr char kShortOptions[] = ":hV";  // ':' first: a missing argument is ':'
  static const option kOptions[] = {
      {"help", no_argument, nullptr, 'h'},
      {"version", no_argument, nullptr, 'V'},
      {nullptr, 0, nullptr, 0},
  };
  // getopt_long keeps its place in the C library: start it afresh, and let it say nothing.
  optind = 0;
  opterr = 0;
  int code = 0;
  while ((code = getopt_long(argc, argv, kShortOptions, kOptions, nullptr)) != -1) {
    switch (code) {
      case 'h':
        WriteUsage(out, program);
        return {false, 0};
      case 'V':
        out << program.Name << " " << program.Version << "\n";
        return {false, 0};
      case ':':
        return Refuse(err, program,
                      std::string("option '") + argv[optind - 1] + "' needs an argument");
      default: {
        // A short option getopt does not know is optopt; a long one (or a long one given an
        // argument it does not take) is the word just read.
        bool shortOption = optopt != 0 && std::strchr(kShortOptions + 1, optopt) == nullptr;
        std::string word = shortOption ? std::string("-") + static_cast<char>(optopt)
                                       : std::string(argv[optind - 1]);
        return Refuse(err, program, "unknown option '" + word + "'");
      }
    }
  }
  if (optind < argc)
    return Refuse(err, program, std::string("unexpected argument '") + argv[optind] + "'");
  return {};
}
