/*
 * Parses the casetool command line, checks it completely and runs one command on the case files it
 * names. RunCaseTool hands scaleup and chart to their own modules first, then gathers the options
 * and names into a Command, which Check, Dump, Sweep or Report receives. These handlers load files
 * through OpenCase, which reads the bytes, settles the program and lists the record's problems;
 * OpenValidCase is the strict form that refuses a record with problems. Results go to out and
 * messages to err, and each step returns the exit status. The flush at the end of RunCaseTool can
 * replace a handler's status, because an output error may show only there.
 */
#include "casetool/case_commands.h"

#include <getopt.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "casetool/case_records.h"
#include "casetool/case_report.h"
#include "casetool/chart_command.h"
#include "casetool/scaleup_command.h"
#include "casetool/sweep.h"
#include "design/units.h"
#include "forms/screen_library.h"

#ifndef TESSALY_VERSION
// Used when the build defines no version: --version then prints "casetool unknown", which does not
// match the three numbers that the test of --version expects.
#define TESSALY_VERSION "unknown"
#endif

namespace {

// More than any case record: a longer file is read only this far, so a device or a huge file
// cannot hold the tool up.
constexpr std::size_t kMostBytesRead = 65536;

// Written to err after the reason of a usage error, and to out ahead of kHelp for --help. It lists
// scaleup and chart too, although their options are not in the table of RunCaseTool.
constexpr const char* kUsage =
    "Usage: casetool report [--format text|json|print] [--units us|si] FILE\n"
    "       casetool basis [--format text|json] [--units us|si] FILE\n"
    "       casetool dump FILE\n"
    "       casetool check FILE...\n"
    "       casetool sweep --vary NAME=FROM:TO:N [--vary NAME=FROM:TO:N]\n"
    "                [--format csv|json] [--units us|si] FILE\n"
    "       casetool scaleup FILE --volume GAL --rule pv|tip|blend|reynolds|torque\n"
    "                --out NEW.MIX|NEW.GAS\n"
    "       casetool chart FILE --x NAME[=FROM:TO] [--y NAME[=FROM:TO]] [limits]\n"
    "                [--points N] [--units us|si] --out CHART.svg|.png|.pdf\n"
    "       casetool --help | --version\n";

// Only --help prints this text. It repeats facts that the code holds elsewhere, such as the exit
// statuses, the default formats and the record sizes, so a change to one of those has to be made
// here as well.
constexpr const char* kHelp =
    "Reports, calculation basis and data export of vortane (.MIX) and sparvane\n"
    "(.GAS) case files, without the programs' screens.\n"
    "\n"
    "Commands:\n"
    "  report FILE   load the case as its program loads it, recompute every result\n"
    "                page its menus show (as far as the case's flags allow) and\n"
    "                write each page as P)rint prints it, a form feed between pages:\n"
    "                as UTF-8 text with LF line ends; --format print gives the\n"
    "                printer's bytes (CP437, CR LF), --format json every named value\n"
    "                with its unit, grouped by page\n"
    "  basis FILE    the formula behind every result with its inputs' values, the\n"
    "                branch or interval of each correlation, and the inputs outside\n"
    "                what the calculations define (marked !)\n"
    "  dump FILE     every value of the record by its name, as JSON; reserved bytes\n"
    "                as hex\n"
    "  check FILE... whether each file is a valid case record of either program,\n"
    "                and why not\n"
    "  sweep FILE    the case recomputed over N points from FROM to TO (ends\n"
    "                included) of one input, or over the grid of two (the second\n"
    "                varying fastest), one row per point with the agitator page's\n"
    "                results (and the shaft's, where the case has one), as CSV (the\n"
    "                default) or JSON; NAME is speed, diameter, count or volume for\n"
    "                a .MIX case, speed, diameter, gasflow or volume for a .GAS case\n"
    "  scaleup FILE  the case carried to a batch of GAL gal and written to NEW: the\n"
    "                vessel sized by D)esign at the same H/D and head type, the\n"
    "                agitator's lengths scaled with the vessel, the speed that keeps\n"
    "                the rule's quantity (pv power per volume, tip speed, blend\n"
    "                time, Reynolds number, torque per volume); a .GAS case's gas\n"
    "                feed at the same superficial velocity; the old and new designs\n"
    "                side by side with the ratio of each result\n"
    "  chart FILE    the operating window as a chart: over one input (--x) the\n"
    "                agitator's results (power with the motor ratings, blend time,\n"
    "                Reynolds number; for a .GAS case gassed power, kLa, holdup and\n"
    "                the flooding speed); over two (--x, --y) the plane shaded where\n"
    "                every limit is kept, each limit's boundary named and the\n"
    "                power's contours; the design marked. FROM:TO left out: from\n"
    "                half to 1.5 times the case's value. Limits: --max-blend-time S,\n"
    "                --min-kla 1/h, --max-power HP, --max-tip-speed FT/MIN,\n"
    "                --max-torque FT-LBF, --max-speed-ratio R (of the speed to the\n"
    "                top-supported shaft's critical speed, 0.7 when the case has a\n"
    "                shaft); a stock shaft, a motor within the ratings and no\n"
    "                flooding always. --points N per axis (200)\n"
    "\n"
    "Options:\n"
    "  --format FORMAT  text (the default) or json for report and basis; print for\n"
    "                   report; csv (the default) or json for sweep\n"
    "  --vary NAME=FROM:TO:N  an input of sweep and its points (once or twice)\n"
    "  --units SYSTEM   us or si for report, basis, sweep and chart: every value in\n"
    "                   its US unit (the units the case file holds) or its SI unit;\n"
    "                   sweep's and chart's FROM and TO and chart's limits in the\n"
    "                   same units (--max-power kW, --max-tip-speed m/s,\n"
    "                   --max-torque N·m in SI); the default is TESSALY_UNITS (us or\n"
    "                   si), otherwise us\n"
    "  --volume GAL, --rule RULE, --out NEW\n"
    "                   the new batch, the rule and the file of scaleup\n"
    "  -h, --help       this text\n"
    "  --version        the version of the suite\n"
    "  --               the end of the options: what follows are file names\n"
    "\n"
    "The program of a file is told by its extension (.MIX or .GAS, in any case),\n"
    "otherwise by its size (586 or 1595 bytes). The screen libraries (MIX.PIC and\n"
    "mix.inp, GAS3.PIC and gas3.inp) are looked for where the programs look for\n"
    "them: the current directory, the directory of casetool, its ../share/tessaly,\n"
    "then the installed data folder.\n"
    "\n"
    "Exit status: 0 success, 1 a file that cannot be read or is not a valid case, 2\n"
    "a usage error, 3 a screen library that cannot be read or a report that failed,\n"
    "4 the output cannot be written (a full disk). Every status but 0 comes with a\n"
    "message on standard error.\n";

// Filled by RunCaseTool and checked there before a handler sees it. The handlers rely on that:
// Dump, Sweep and Report take Files[0] without asking whether there is one.
struct Command {
  std::string Name;
  // Sweep has another default: RunCaseTool puts "csv" here when no --format was given. An explicit
  // "sweep --format text" keeps "text" and is refused as an unknown format.
  std::string Format = "text";
  std::vector<std::string> Files;
  std::vector<std::string> Varied;    // --vary of sweep, in their order
  UnitSystem Units = UnitSystem::Us;  // --units, or TESSALY_UNITS
};

// Returns the status as well as writing the message, so a caller can leave with "return
// UsageError(...)". The reason comes before the usage text.
int UsageError(std::ostream& err, const std::string& reason) {
  err << "casetool: " << reason << '\n' << kUsage;
  return kExitUsage;
}

// The file's bytes, at most kMostBytesRead of them; empty text on success, else why not.
std::string ReadFile(const std::string& path, std::vector<std::uint8_t>& bytes) {
  // With an error_code the lookup reports a failure through it instead of throwing, so a bad path
  // becomes a message for that file and check can go on to the next one.
  std::error_code error;
  std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(status)) return "no such file";
  if (std::filesystem::is_directory(status)) return "a directory, not a case file";
  // Asked before the file is opened, since opening a pipe could wait for a writer and a device
  // such as /dev/zero has no end. The status is that of a link's target, so a symbolic link to a
  // case file passes.
  if (!std::filesystem::is_regular_file(status)) return "not a regular file";
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::strerror(errno);
  // One byte above the limit, so that a longer file differs from one of exactly 65536 bytes: it
  // comes back as 65537 bytes, which is no record's size either.
  bytes.resize(kMostBytesRead + 1);
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Reading a 586-byte file into this buffer ends early and sets the stream's end and fail flags,
  // which is the normal course. Only bad() means a real read error, so testing the stream itself
  // would refuse every valid case.
  if (in.bad()) return "the file cannot be read";
  // Cuts the buffer to what was read, for example from 65537 to 586 bytes. The callers take
  // bytes.size() as the file's size; an empty file gives an empty vector and still counts as read.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return {};
}

// The file read and recognised as a case of one program; the problems found in it (none for a
// valid record). False, with the message written, when the file is no case at all.
bool OpenCase(const std::string& path, std::ostream& err, std::vector<std::uint8_t>& bytes,
              CaseProgram& program, std::vector<std::string>& problems) {
  std::string reason = ReadFile(path, bytes);
  if (!reason.empty()) {
    err << "casetool: " << path << ": " << reason << '\n';
    return false;
  }
  // Recognising is not validating: a .MIX file of 585 bytes gets through here by its extension,
  // and its wrong size is then one of the problems listed below.
  if (!ProgramOfFile(path, bytes.size(), program)) {
    err << "casetool: " << path << ": " << bytes.size()
        << " bytes and no .MIX or .GAS extension: neither a vortane case (586 bytes) nor a "
           "sparvane case (1595 bytes)\n";
    return false;
  }
  // From here on the result is true even for a damaged record, so a caller must look at problems
  // as well as at the return value.
  problems = RecordProblems(program, bytes);
  return true;
}

// JSON holds text in UTF-8: a file name that is not gets U+FFFD for each byte that is not part
// of a UTF-8 character, and the messages say so.
void SayNameIsNotUtf8(std::ostream& err, const std::string& path) {
  // JsonUtf8 is called only for its flag; the converted text is dropped, as the JSON has been
  // written by the time this runs.
  bool replaced = false;
  JsonUtf8(path, &replaced);
  if (replaced)
    err << "casetool: " << path
        << ": the file name is not valid UTF-8: the JSON shows U+FFFD for each byte that is not "
           "part of a UTF-8 character\n";
}

// Each line repeats the tool's name and the path, so a line still tells which file it concerns
// when check has gone through many files.
void ReportProblems(std::ostream& err, const std::string& path, CaseProgram program,
                    const std::vector<std::string>& problems) {
  err << "casetool: " << path << ": not a valid " << ProgramName(program) << " case:\n";
  for (const std::string& p : problems) err << "casetool: " << path << ":   " << p << '\n';
}

// Goes through all the files even after a bad one, and a later valid file does not reset the
// status. With a valid and then an invalid file, the first gets its line on out, the second its
// problems on err, and the result is kExitNotACase.
int Check(const Command& c, std::ostream& out, std::ostream& err) {
  int status = kExitOk;
  for (const std::string& path : c.Files) {
    std::vector<std::uint8_t> bytes;
    // Has no value until OpenCase returns true; the branches that read it are reached only then.
    CaseProgram program;
    std::vector<std::string> problems;
    if (!OpenCase(path, err, bytes, program, problems)) {
      status = kExitNotACase;
    } else if (!problems.empty()) {
      ReportProblems(err, path, program, problems);
      status = kExitNotACase;
    } else {
      out << path << ": a valid " << ProgramName(program) << " case (" << bytes.size()
          << " bytes)\n";
    }
  }
  return status;
}

// Looser than Report and Sweep: it uses OpenCase directly, so a record with bad values is still
// shown, and only a wrong size stops it.
int Dump(const Command& c, std::ostream& out, std::ostream& err) {
  const std::string& path = c.Files[0];
  std::vector<std::uint8_t> bytes;
  CaseProgram program;
  std::vector<std::string> problems;
  if (!OpenCase(path, err, bytes, program, problems)) return kExitNotACase;
  // The size has to be right before DumpJson gets the bytes. A .MIX file of 585 bytes ends here
  // with its problems on err and nothing on out.
  if (bytes.size() != RecordSize(program)) {
    ReportProblems(err, path, program, problems);
    return kExitNotACase;
  }
  // A record of the right size is shown whatever it holds: that is what a dump is for.
  out << DumpJson(program, bytes, path);
  SayNameIsNotUtf8(err, path);
  // For a damaged record the JSON is already on out at this point and the status is still
  // kExitNotACase, so a script has to look at the status and not only at whether there was output.
  if (problems.empty()) return kExitOk;
  ReportProblems(err, path, program, problems);
  return kExitNotACase;
}

}  // namespace

// Stands outside the unnamed namespace because the header offers it to other files. When it
// returns false the messages are already written, and the caller has only to return its status.
bool OpenValidCase(const std::string& path, std::ostream& err, std::vector<std::uint8_t>& bytes,
                   CaseProgram& program) {
  std::vector<std::string> problems;
  if (!OpenCase(path, err, bytes, program, problems)) return false;
  if (problems.empty()) return true;
  ReportProblems(err, path, program, problems);
  return false;
}

namespace {

// Serves both report and basis: they need the same recomputed pages, and c.Name chooses what is
// written from them.
int Report(const Command& c, std::ostream& out, std::ostream& err) {
  const std::string& path = c.Files[0];
  std::vector<std::uint8_t> bytes;
  CaseProgram program;
  if (!OpenValidCase(path, err, bytes, program)) return kExitNotACase;
  // The text and the printer's bytes are the pages of the unit system's library; the JSON and
  // the basis convert the values of the US pages.
  const bool json = c.Format == "json";
  // With --units si, report as text or print takes the SI library and SI pages. Report as JSON and
  // basis get US pages here, and their writers receive c.Units for the conversion.
  const UnitSystem pages = c.Name == "report" && !json ? c.Units : UnitSystem::Us;
  ScreenLibrary library;
  std::string missing = ReadCaseLibrary(program, library, pages);
  // The case has been found valid by now, so a library that cannot be read gives kExitFailure and
  // not kExitNotACase: the fault lies with the installation and not with the file.
  if (!missing.empty()) {
    err << "casetool: " << path << ": cannot report a " << ProgramName(program)
        << " case: " << missing << '\n';
    return kExitFailure;
  }
  CaseReport report;
  // An exception from the calculation becomes a message and status 3. Output starts only after
  // this block, so a failed report leaves nothing half written on out.
  try {
    report = program == CaseProgram::Mixer ? ReportMixerCase(bytes, library, pages)
                                           : ReportGasCase(bytes, library, pages);
  } catch (const std::exception& e) {
    err << "casetool: " << path << ": the report failed: " << e.what() << '\n';
    return kExitFailure;
  }
  // The two report functions are given bytes and no path, so the name is filled in here, before
  // the writers below, which get nothing but the report and the units.
  report.File = path;
  if (c.Name == "report")
    out << (json                  ? ReportJson(report, c.Units)
            : c.Format == "print" ? ReportPrint(report)
                                  : ReportText(report));
  else
    out << (json ? BasisJson(report, c.Units) : BasisText(report, c.Units));
  if (json) SayNameIsNotUtf8(err, path);
  // A page left out does not make the command fail: a case without an impeller type loses its
  // agitator page, gets a message and still ends with kExitOk. Text on err is therefore no sign of
  // failure by itself.
  for (const SkippedPage& page : report.Skipped)
    err << "casetool: " << path << ": " << page.Title << " (page " << page.Page
        << ") not reported: " << page.Reason << '\n';
  return kExitOk;
}

// Reads the --vary texts before it opens the file, so a malformed axis is a usage error even when
// the case file is missing too.
int Sweep(const Command& c, std::ostream& out, std::ostream& err) {
  SweepRequest request;
  request.Json = c.Format == "json";
  request.Units = c.Units;
  for (const std::string& text : c.Varied) {
    GridAxis axis;
    if (std::string reason = ParseGridAxis(text, axis); !reason.empty())
      return UsageError(err, reason);
    // The axes keep the order of the command line, which matters for a grid: the help promises
    // that the second input varies fastest.
    request.Axes.push_back(axis);
  }
  const std::string& path = c.Files[0];
  std::vector<std::uint8_t> bytes;
  CaseProgram program;
  if (!OpenValidCase(path, err, bytes, program)) return kExitNotACase;
  const int status = RunSweep(program, bytes, request, path, out, err);
  // The remark about the name explains the JSON just written, so it is left out for CSV and for a
  // sweep that failed.
  if (request.Json && status == kExitOk) SayNameIsNotUtf8(err, path);
  return status;
}

}  // namespace

int RunCaseTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // Both commands have options of their own, such as --volume or --x, which the table below would
  // refuse as unknown. They must therefore leave before getopt_long sees the arguments.
  if (NamesScaleup(args)) return RunScaleup(args, out, err);
  if (!args.empty() && args[0] == "chart") return RunChart(args, out, err);
  // getopt_long works on an argv of its own; optind = 0 starts a new scan of it.
  std::vector<std::string> words{"casetool"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, so words must not grow or change after this loop.
  // Later code copies what it keeps into Command.
  for (std::string& w : words) argv.push_back(w.data());
  // Ends the array with a null as main's argv does; argc is taken from words and so does not count
  // it.
  argv.push_back(nullptr);
  // Starts at 1000 to stay clear of the characters that getopt_long also returns, such as 'h', ':'
  // and '?'.
  enum { kFormatOption = 1000, kVersionOption, kVaryOption, kUnitsOption };
  const option kOptions[] = {{"format", required_argument, nullptr, kFormatOption},
                             {"vary", required_argument, nullptr, kVaryOption},
                             {"units", required_argument, nullptr, kUnitsOption},
                             {"help", no_argument, nullptr, 'h'},
                             {"version", no_argument, nullptr, kVersionOption},
                             {nullptr, 0, nullptr, 0}};
  Command c;
  bool formatGiven = false, help = false, version = false;
  std::optional<std::string> unitsGiven;
  optind = 0;
  opterr = 0;  // the messages are casetool's own, on err
  const int argc = static_cast<int>(words.size());
  // The leading colon in ":h" makes a missing argument come back as ':' and not as '?', so the two
  // errors can have different messages.
  for (int o; (o = getopt_long(argc, argv.data(), ":h", kOptions, nullptr)) != -1;) {
    // The word scanned last, which only the error cases use. After "--format json" it would be
    // "json", but for an unknown long option or a missing argument it is the option itself.
    const std::string word = argv[optind - 1] != nullptr ? argv[optind - 1] : "";
    switch (o) {
      case kFormatOption:
        c.Format = optarg;
        formatGiven = true;
        break;
      case kVaryOption:
        // Repeated --vary options add up, while a repeated --format or --units replaces the
        // earlier one. The number of axes is checked after the loop.
        c.Varied.push_back(optarg);
        break;
      case kUnitsOption:
        unitsGiven = optarg;
        break;
      case 'h':
        help = true;
        break;
      case kVersionOption:
        version = true;
        break;
      case ':':
        return UsageError(err, word.starts_with("--vary") ? "--vary needs NAME=FROM:TO:N"
                               : word.starts_with("--units")
                                   ? "--units needs us or si"
                                   : "--format needs text, json or print");
      default: {
        // An unknown long option leaves optopt 0; an unknown letter is optopt itself.
        std::string name = optopt != 0 ? std::string("-") + static_cast<char>(optopt)
                                       : word.substr(0, word.find('='));
        // For example, "--frobnicate=1" is named as '--frobnicate', without its value, and the
        // letter x as '-x'.
        return UsageError(err, "unknown option '" + name + "'");
      }
    }
  }
  // Decided after the whole line is scanned, so an unknown option next to --help is still an
  // error, and before a command is asked for, so --help works alone. Help wins when --version is
  // given too.
  if (help) {
    out << kUsage << '\n' << kHelp;
    return kExitOk;
  }
  if (version) {
    out << "casetool " << TESSALY_VERSION << '\n';
    return kExitOk;
  }
  // What getopt_long left, moved behind the options in their order: the command, the files.
  if (optind >= argc) return UsageError(err, "no command given");
  // For "basis FILE --format json" the scan leaves the order --format, json, basis, FILE: optind
  // is 3, the command is argv[3] and the files begin at argv[4].
  c.Name = argv[optind];
  for (int i = optind + 1; i < argc; ++i) c.Files.push_back(argv[i]);
  if (c.Name != "report" && c.Name != "basis" && c.Name != "dump" && c.Name != "check" &&
      c.Name != "sweep")
    return UsageError(err, "unknown command '" + c.Name + "'");
  const bool sweep = c.Name == "sweep";
  // Tests whether the option was given and not its value, so "dump --format text" is refused
  // although "text" is the default.
  if (formatGiven && c.Name != "report" && c.Name != "basis" && !sweep)
    return UsageError(err, "--format belongs to report and basis, and to sweep");
  if (!c.Varied.empty() && !sweep) return UsageError(err, "--vary belongs to sweep");
  // The environment's default is for the commands that have units; the option only for them.
  if (c.Name == "report" || c.Name == "basis" || sweep) {
    // A null pointer tells ChooseUnitSystem that there was no --units. Since dump and check do not
    // come here, the environment's unit setting has no effect on them.
    std::string problem = ChooseUnitSystem(unitsGiven ? unitsGiven->c_str() : nullptr, c.Units);
    if (!problem.empty()) return UsageError(err, problem);
  } else if (unitsGiven) {
    return UsageError(err, "--units belongs to report, basis, sweep and chart");
  }
  // Has to come before the format is checked, because the default "text" is no format of sweep.
  if (sweep && !formatGiven) c.Format = "csv";
  const bool known = sweep ? c.Format == "csv" || c.Format == "json"
                           : c.Format == "text" || c.Format == "json" ||
                                 (c.Format == "print" && c.Name == "report");
  if (!known)
    return UsageError(
        err, "unknown format '" + c.Format + "' (" +
                 (sweep ? std::string("csv or json")
                        : std::string("text or json") + (c.Name == "report" ? ", or print" : "")) +
                 ")");
  if (sweep && (c.Varied.empty() || c.Varied.size() > 2))
    return UsageError(err, "sweep needs one or two --vary NAME=FROM:TO:N");
  // This check and the next are what let the handlers use Files[0]; check alone may take several
  // files.
  if (c.Files.empty()) return UsageError(err, c.Name + " needs a case file");
  if (c.Name != "check" && c.Files.size() > 1)
    return UsageError(err, c.Name + " takes one case file");
  // The name was checked above, so the last branch can only be report or basis.
  int status = c.Name == "check"  ? Check(c, out, err)
               : c.Name == "dump" ? Dump(c, out, err)
               : sweep            ? Sweep(c, out, err)
                                  : Report(c, out, err);
  // Output may sit in the stream's buffer until now, so a full disk can first show in this flush.
  // The result then is kExitOutput whatever the handler returned, even if check had found a bad
  // file.
  if (!out.flush()) {
    err << "casetool: the output cannot be written\n";
    return kExitOutput;
  }
  return status;
}
