/*
 * Reads the command's options and case file from the words, checks them, scales the case by the
 * chosen rule and writes the result to a new file. NamesScaleup decides whether the words are this
 * command, and RunScaleup relies on that answer when it skips the command word. Checks that need
 * no file come first; the case is then opened, because the extension required of the output
 * depends on its program. Writing comes after every check, and the comparison table is printed
 * once the file is written.
 */
#include "casetool/scaleup_command.h"

#include <getopt.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string_view>

#include "casetool/case_commands.h"
#include "casetool/case_records.h"
#include "explore/scaleup.h"
#include "forms/case_file.h"

namespace {

// The + 6 drops six of the usage line's seven leading spaces. "Usage:" is six characters long and
// takes their place, so the second usage line stays aligned.
int ScaleupError(std::ostream& err, const std::string& reason) {
  err << "casetool: " << reason << "\nUsage:" << (kScaleupUsage + 6);
  return kExitUsage;
}

// Whether path ends in .EXT, in any case.
bool HasExtension(const std::string& path, std::string_view extension) {
  // Looks at the file name alone, so a dot in a folder name does not count. The extension must be
  // given in upper case, since only the name's letters are raised: "plant.mix" matches "MIX".
  const std::string name = std::filesystem::path(path).filename().string();
  if (name.size() < extension.size() + 1 || name[name.size() - extension.size() - 1] != '.')
    return false;
  for (std::size_t i = 0; i < extension.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(name[name.size() - extension.size() + i])) !=
        extension[i])
      return false;
  return true;
}

bool SameFile(const std::string& a, const std::string& b) {
  namespace fs = std::filesystem;
  // Two tests, because the output often does not exist yet. For an existing file, equivalent also
  // sees through links; otherwise the resolved paths are compared, so "a/../X.MIX" and "X.MIX"
  // agree. A path that cannot be resolved counts as different.
  std::error_code e1, e2;
  if (fs::exists(b, e2) && fs::equivalent(a, b, e1)) return true;
  const fs::path ca = fs::weakly_canonical(a, e1), cb = fs::weakly_canonical(b, e2);
  return !e1 && !e2 && ca == cb;
}

}  // namespace

// The first word that is neither an option nor an option's value decides. In "--out scaleup FILE"
// the word scaleup is a value and is stepped over, so FILE decides and the answer is false.
// "--rule=tip" is a single word and skips nothing after it.
bool NamesScaleup(const std::vector<std::string>& args) {
  // The options of casetool's commands that take their value as the next word.
  constexpr std::string_view kTakingValues[] = {"--format", "--vary", "--volume", "--rule",
                                                "--out"};
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& word = args[i];
    if (word == "--") return i + 1 < args.size() && args[i + 1] == "scaleup";
    if (word.size() < 2 || word[0] != '-') return word == "scaleup";
    for (std::string_view option : kTakingValues)
      if (word == option) ++i;
  }
  return false;
}

int RunScaleup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // getopt_long wants a program name first and reorders argv, so it gets pointers into a copy of
  // the words. That copy must not change while argv is in use.
  std::vector<std::string> words{"casetool"};
  words.insert(words.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  // Numbered from 1000 so that no option code can equal the characters ':' and '?' that
  // getopt_long returns for errors.
  enum { kVolumeOption = 1000, kRuleOption, kOutOption };
  const option kOptions[] = {{"volume", required_argument, nullptr, kVolumeOption},
                             {"rule", required_argument, nullptr, kRuleOption},
                             {"out", required_argument, nullptr, kOutOption},
                             {nullptr, 0, nullptr, 0}};
  std::optional<std::string> volumeText, ruleText, outPath;
  // Zero makes getopt start afresh, needed when the command runs more than once in a process, as
  // in the tests. With opterr off and the leading ':' in the option string, a missing value comes
  // back as ':' and the messages are written here.
  optind = 0;
  opterr = 0;
  const int argc = static_cast<int>(words.size());
  for (int o; (o = getopt_long(argc, argv.data(), ":", kOptions, nullptr)) != -1;) {
    // The word just scanned, cut at '=' in the messages so that "--speed=3" is named as "--speed".
    const std::string word = argv[optind - 1] != nullptr ? argv[optind - 1] : "";
    switch (o) {
      case kVolumeOption:
        volumeText = optarg;
        break;
      case kRuleOption:
        ruleText = optarg;
        break;
      case kOutOption:
        outPath = optarg;
        break;
      case ':':
        return ScaleupError(err, word.substr(0, word.find('=')) + " needs a value");
      default:
        return ScaleupError(err, "unknown option '" + word.substr(0, word.find('=')) +
                                     "' of scaleup (--volume, --rule, --out)");
    }
  }
  // By now the options have been moved to the front, so argv[optind] is the command word and the
  // rest are files. The end leaves out the closing null pointer.
  std::vector<std::string> files(argv.begin() + optind + 1, argv.end() - 1);  // after "scaleup"
  if (files.empty()) return ScaleupError(err, "scaleup needs a case file");
  if (files.size() > 1) return ScaleupError(err, "scaleup takes one case file");
  if (!volumeText) return ScaleupError(err, "scaleup needs --volume GAL, the new batch");
  if (!ruleText)
    return ScaleupError(err, "scaleup needs --rule pv, tip, blend, reynolds or torque");
  if (!outPath) return ScaleupError(err, "scaleup needs --out, the file of the scaled case");
  char* end = nullptr;
  const Real volume = std::strtold(volumeText->c_str(), &end);
  // The number must use up the whole text, so "640gal" is refused. Empty text would pass that test
  // and has its own; isfinite turns away "inf" and "nan".
  if (volumeText->empty() || end != volumeText->c_str() + volumeText->size() ||
      !std::isfinite(volume) || !(volume > 0))
    return ScaleupError(err, "--volume '" + *volumeText + "': the new batch in gal, above 0");
  const std::optional<ScaleRule> rule = ScaleRuleNamed(*ruleText);
  if (!rule)
    return ScaleupError(
        err, "--rule '" + *ruleText + "': unknown rule (pv, tip, blend, reynolds or torque)");

  const std::string& path = files[0];
  std::vector<std::uint8_t> bytes;
  CaseProgram program;
  if (!OpenValidCase(path, err, bytes, program)) return kExitNotACase;
  const std::string_view extension = ProgramExtension(program);
  if (!HasExtension(*outPath, extension))
    return ScaleupError(err, "--out " + *outPath + ": a " + std::string(ProgramName(program)) +
                                 " case is written as ." + std::string(extension));
  // Keeps the scaled case from overwriting the one it was made from.
  if (SameFile(path, *outPath))
    return ScaleupError(
        err, "--out " + *outPath + ": the case itself; the scaled case goes to a file of its own");
  if (std::filesystem::is_directory(*outPath))
    return ScaleupError(err, "--out " + *outPath + ": a directory, not a case file");
  // A bare file name has an empty parent path and means the current directory, so it is not looked
  // up.
  if (const std::filesystem::path folder = std::filesystem::path(*outPath).parent_path();
      !folder.empty() && !std::filesystem::is_directory(folder))
    return ScaleupError(err, "--out " + *outPath + ": no directory " + folder.string());

  const ScaleOutcome o = program == CaseProgram::Mixer ? ScaleMixerCase(bytes, volume, *rule)
                                                       : ScaleGasCase(bytes, volume, *rule);
  // A batch the scaling itself refuses also ends with the usage status, but with the case's path
  // in the message and without the usage text.
  if (!o.Refusal.empty()) {
    err << "casetool: " << path << ": " << o.Refusal << '\n';
    return kExitUsage;
  }
  const IoOutcome written = WriteCaseFile(*outPath, o.Record);
  if (!written.Ok()) {
    err << "casetool: --out " << *outPath
        << ": the scaled case cannot be written: " << written.Reason << '\n';
    return kExitOutput;
  }
  out << ScaleTable(o, path, *outPath, *rule);
  return kExitOk;
}
