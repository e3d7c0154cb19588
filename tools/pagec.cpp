// pagec: compiles page sources into a screen library, writes a library back as page sources,
// and prints its pages as text.

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tools/page_source.h"

namespace {

constexpr const char* kUsage =
    "usage:\n"
    "  pagec compile --pages N [--record-size BYTES] [--units us|si] --pic OUT.PIC --inp OUT.inp "
    "DIR...\n"
    "  pagec dump FILE.PIC FILE.inp --pages N OUTDIR\n"
    "  pagec render FILE.PIC FILE.inp --pages N [--values] [PAGE]\n";

// Returns 2, the exit status for a faulty command line, so a caller can write "return Usage(...)".
// A command that was understood but failed gives 1.
int Usage(const std::string& problem) {
  std::fprintf(stderr, "pagec: %s\n%s", problem.c_str(), kUsage);
  return 2;
}

// The defaults mean "not given": Pages 0 is refused after parsing, RecordSize 0 leaves out the
// check against the page record, and an empty Pic or Inp is refused by compile.
struct Arguments {
  int Pages = 0;
  int RecordSize = 0;
  bool Values = false;
  bool Si = false;  // --units si: the SI library
  std::string Pic, Inp;
  std::vector<std::string> Plain;  // the arguments that are no option
};

bool ParseCount(const std::string& text, int low, int high, int& value) {
  // Digits only, so signs, spaces and trailing letters fail. Five digits at most keep the number
  // to 99999, so stoi cannot throw.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
    return false;
  // The number is stored before its range is checked, so callers must go by the result and not by
  // value.
  value = std::stoi(text);
  return value >= low && value <= high;
}

// Options may stand anywhere; everything else is kept in order.
bool ParseArguments(int argc, char** argv, Arguments& args, std::string& problem) {
  // Starts behind the program name and the command.
  for (int i = 2; i < argc; ++i) {
    std::string arg = argv[i];
    // Takes the next argument as the option's value and moves i past it, so the loop does not see
    // it again. Whatever stands there is taken, even if it begins with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        problem = arg + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string text;
    if (arg == "--pages") {
      if (!value(text)) return false;
      if (!ParseCount(text, 1, 255, args.Pages)) {
        problem = "--pages takes a page count of 1 to 255, not " + text;
        return false;
      }
    } else if (arg == "--record-size") {
      if (!value(text)) return false;
      // 0 is not accepted here; leaving the option out is the way to compile without the size
      // check.
      if (!ParseCount(text, 2, 65535, args.RecordSize)) {
        problem = "--record-size takes a record size in bytes, not " + text;
        return false;
      }
    } else if (arg == "--units") {
      if (!value(text)) return false;
      if (text != "us" && text != "si") {
        problem = "--units takes us or si, not " + text;
        return false;
      }
      args.Si = text == "si";
    } else if (arg == "--pic") {
      if (!value(args.Pic)) return false;
    } else if (arg == "--inp") {
      if (!value(args.Inp)) return false;
    } else if (arg == "--values") {
      args.Values = true;
    } else if (arg.size() > 1 && arg[0] == '-' && arg[1] == '-') {
      // Two leading dashes make an option. An argument with a single dash, such as "-x", goes to
      // Plain as a name.
      problem = "unknown option " + arg;
      return false;
    } else {
      args.Plain.push_back(arg);
    }
  }
  // Can only be checked after the loop, as the option may come last. All three commands need it:
  // the files are sized by the number of pages.
  if (args.Pages == 0) {
    problem = "--pages N is required";
    return false;
  }
  return true;
}

int Compile(const Arguments& args) {
  if (args.Pic.empty() || args.Inp.empty()) return Usage("compile needs --pic and --inp");
  ScreenLibrary library;
  std::vector<std::string> errors;
  bool ok = CompileFolders(args.Plain, args.Pages, args.RecordSize, library, errors, args.Si);
  // All errors are printed, so one run shows everything there is to correct in the sources.
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  // The overload with an error code does not throw, and a file that was not there to remove is no
  // reason to stop.
  std::error_code ignored;
  if (!ok) {
    // No library from sources with errors: the build must not go on with an older one.
    std::filesystem::remove(args.Pic, ignored);
    std::filesystem::remove(args.Inp, ignored);
    std::fprintf(stderr, "pagec: %zu error(s), %s not written\n", errors.size(), args.Pic.c_str());
    return 1;
  }
  // The bytes of both files are built before the first is written. An empty answer from the write
  // means success.
  for (const auto& [path, bytes] : {std::pair{args.Pic, ScreenFileBytes(library)},
                                    std::pair{args.Inp, SequenceFileBytes(library)}}) {
    std::string error = WriteFileAtomically(path, bytes);
    if (!error.empty()) {
      std::fprintf(stderr, "pagec: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

// Reads a library of the given size; the files must hold every page.
bool ReadLibrary(const Arguments& args, ScreenLibrary& library) {
  if (args.Plain.size() < 2) {
    Usage("give the screen file and the input-sequence file");
    return false;
  }
  const std::string& pic = args.Plain[0];
  const std::string& inp = args.Plain[1];
  // Path refers to a string in args, which outlives the loop.
  struct Expected {
    const std::string& Path;
    std::uintmax_t Bytes;
  };
  // The page count is widened before the multiplication, so the product is worked out in the type
  // that file_size returns.
  for (const Expected& file : {Expected{pic, std::uintmax_t(args.Pages) * kPageFileBytes},
                               Expected{inp, std::uintmax_t(args.Pages) * kSequenceBytes}}) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(file.Path, error);
    // Must come before the size is used: on failure file_size returns the largest value, which
    // would pass the comparison below.
    if (error) {
      std::fprintf(stderr, "pagec: %s: %s\n", file.Path.c_str(), error.message().c_str());
      return false;
    }
    // Only a file that is too short is refused; a longer one passes this check.
    if (size < file.Bytes) {
      std::fprintf(stderr, "pagec: %s: %ju bytes, %d pages take %ju\n", file.Path.c_str(), size,
                   args.Pages, file.Bytes);
      return false;
    }
  }
  std::string error = ReadScreenFile(library, pic, args.Pages);
  // Read second, because this call is given no page count and works on the library that the screen
  // file was read into.
  if (error.empty()) error = ReadSequenceFile(library, inp);
  if (!error.empty()) {
    std::fprintf(stderr, "pagec: %s\n", error.c_str());
    return false;
  }
  return true;
}

int Dump(const Arguments& args) {
  if (args.Plain.size() != 3) return Usage("dump takes the two files and the output folder");
  ScreenLibrary library;
  if (!ReadLibrary(args, library)) return 1;
  std::filesystem::path folder = args.Plain[2];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::fprintf(stderr, "pagec: %s: %s\n", folder.c_str(), error.message().c_str());
    return 1;
  }
  // A page that cannot be dumped or written is counted and the loop goes on, so the others are
  // still written and every problem is reported. One failure is enough for exit status 1.
  int failed = 0;
  for (int page = 1; page <= library.PageCount; ++page) {
    if (IsBlankPage(library, page)) continue;  // compiles back from no source
    std::string problem;
    std::string source = DumpPage(library, page, problem);
    if (!problem.empty()) {
      std::fprintf(stderr, "pagec: %s\n", problem.c_str());
      ++failed;
      continue;
    }
    char name[32];
    // Page 3 becomes page03.page, which keeps name order and page order the same up to 99. From
    // 100 on the number takes three digits and still fits the buffer.
    std::snprintf(name, sizeof name, "page%02d.page", page);
    std::string written = WriteFileAtomically((folder / name).string(), source);
    if (!written.empty()) {
      std::fprintf(stderr, "pagec: %s\n", written.c_str());
      ++failed;
    }
  }
  return failed == 0 ? 0 : 1;
}

int Render(const Arguments& args) {
  if (args.Plain.size() < 2 || args.Plain.size() > 3)
    return Usage("render takes the two files and, if wanted, one page number");
  ScreenLibrary library;
  if (!ReadLibrary(args, library)) return 1;
  if (args.Plain.size() == 3) {
    int page = 0;
    // The upper limit is the library's page count, so RenderPage is not asked for a page outside
    // it.
    if (!ParseCount(args.Plain[2], 1, library.PageCount, page))
      return Usage("no page " + args.Plain[2] + " in a library of " +
                   std::to_string(library.PageCount) + " pages");
    // The text goes out through fputs and not as a printf format, since a page may contain '%'. It
    // ends with its own line break, so none is added.
    std::fputs(RenderPage(library, page, args.Values).c_str(), stdout);
    return 0;
  }
  for (int page = 1; page <= library.PageCount; ++page) {
    if (IsBlankPage(library, page)) {
      std::printf("---- page %d: blank\n\n", page);
      continue;
    }
    // The break after the text leaves an empty line between this page and the next heading.
    std::printf("---- page %d\n%s\n", page, RenderPage(library, page, args.Values).c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage("no command");
  std::string command = argv[1];
  Arguments args;
  std::string problem;
  // Checked before the options, so a mistyped command is reported as such and not as a missing
  // --pages.
  if (command != "compile" && command != "dump" && command != "render")
    return Usage("unknown command " + command);
  if (!ParseArguments(argc, argv, args, problem)) return Usage(problem);
  if (command == "compile") return Compile(args);
  if (command == "dump") return Dump(args);
  // Only render is left, as the names were checked above.
  return Render(args);
}
