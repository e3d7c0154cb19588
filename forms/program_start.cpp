#include "forms/program_start.h"

#include <getopt.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ostream>

#include "forms/cp437.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/run_time_error.h"
#include "forms/screen.h"
#include "forms/screen_library.h"
#include "forms/utilities.h"

void CheckDataFileOpens(const std::string& path, const char* name) {
  if (path.empty())
    RunTimeError(std::string(name) + ": not found in the current directory or the data folder");
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) RunTimeError(path + ": " + std::strerror(errno));
  std::fclose(file);
}

namespace {

std::string BaseName(const std::string& path) {
  std::size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// What a short file lacks: "short file: 3 of its 28 pages missing (pages 26-28)". A record of
// the input-sequence file is a page's edit order, so it counts in pages too.
std::string Lacking(int whole, int pageCount) {
  int first = whole + 1;
  std::string pages = first == pageCount
                          ? "page " + std::to_string(first)
                          : "pages " + std::to_string(first) + "-" + std::to_string(pageCount);
  return "short file: " + std::to_string(pageCount - whole) + " of its " +
         std::to_string(pageCount) + " pages missing (" + pages + ")";
}

// A short file is named with what it lacks on the standard error, unless that is a terminal
// (the line would be drawn over the program's own screen), and on the message line until a key
// is pressed; the key is taken.
void ReportShortFile(FormsState& forms, const std::string& path, const std::string& lacking) {
  if (isatty(STDERR_FILENO) == 0)
    std::fprintf(stderr, "%s: %s: %s\n", program_invocation_short_name, path.c_str(),
                 lacking.c_str());
  std::string message = " " + BaseName(path) + ": " + lacking + " -- Press a key";
  ShowMessage(forms.Screen, FileNameToCp437(message).substr(0, kScreenColumns - 1));
  Beep(forms.Screen);
  char ch = 0;
  std::uint8_t ext = 0;
  ReadKeyCode(forms.Screen, ch, ext);
}

}  // namespace

void ReadProgramLibrary(FormsState& forms, const std::string& screenFile,
                        const std::string& sequenceFile, int pageCount) {
  std::string error = ReadScreenFile(forms.Library, screenFile, pageCount);
  if (error.empty()) error = ReadSequenceFile(forms.Library, sequenceFile);
  if (!error.empty()) RunTimeError(error);
  const ScreenLibrary& library = forms.Library;
  if (library.WholePages == 0) RunTimeError(screenFile + ": short file: page 1 is missing or cut");
  // The main loop cannot run on a screen file whose page 1 has no command field to edit.
  const FieldTable& table = library.PageFields[1];
  if (!FieldFits(table, 1, forms.RecordSize()) || table.Fields[0].Kind != kCharField)
    RunTimeError(screenFile + ": page 1 has no command field");
  // The pages from a cut on are blank, and a page without its edit order edits no field: the
  // program goes on, but says which file is short.
  if (library.WholePages < pageCount)
    ReportShortFile(forms, screenFile, Lacking(library.WholePages, pageCount));
  if (library.WholeSequences < pageCount)
    ReportShortFile(forms, sequenceFile, Lacking(library.WholeSequences, pageCount));
}

namespace {

void WriteUsage(std::ostream& stream, const ProgramDescription& program) {
  stream << "Usage: " << program.Name << " [OPTION]\n"
         << program.Summary << "\n"
         << "A full-screen, keyboard-driven program for a terminal of 80 x 25 or more.\n"
         << "\n"
         << "  -h, --help      show this help and exit\n"
         << "  -V, --version   show the version and exit\n"
         << "      --units us|si\n"
         << "                  show and take every value in US customary or SI units\n"
         << "                  (default: the environment's TESSALY_UNITS, else us)\n";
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
      {"units", required_argument, nullptr, 'u'},
      {nullptr, 0, nullptr, 0},
  };
  constexpr int kUnitsOption = 'u';  // long only: not in kShortOptions
  const char* units = nullptr;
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
      case kUnitsOption:
        units = optarg;
        break;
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
  CommandLine line;
  std::string problem = ChooseUnitSystem(units, line.Units);
  if (!problem.empty()) return Refuse(err, program, problem);
  return line;
}
