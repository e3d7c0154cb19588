#pragma once
// What the tests of casetool share: a scratch data directory for the case files a test makes,
// the tool run in the process with its output and messages kept, a program's session on a
// headless console whose printed pages are kept by page number, and named fields of a record.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "casetool/case_commands.h"
#include "casetool/case_records.h"
#include "design/units.h"
#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "numcore/real48.h"

// A named field of a case record set to a value: a real, or the character of a char field.
inline void SetField(std::vector<std::uint8_t>& record, CaseProgram program,
                     const std::string& name, long double value) {
  for (const RecordField& f : RecordFields(program)) {
    if (f.Name != name) continue;
    if (f.Kind == RecordKind::Real)
      WriteReal(record.data(), f.Offset, value);
    else
      record[f.Offset] = static_cast<std::uint8_t>(value);
    return;
  }
  ADD_FAILURE() << "no field " << name;
}
inline long double FieldValue(const std::vector<std::uint8_t>& record, CaseProgram program,
                              const std::string& name) {
  for (const RecordField& f : RecordFields(program))
    if (f.Name == name) return ReadReal(record.data(), f.Offset);
  ADD_FAILURE() << "no field " << name;
  return 0;
}

class CaseToolTest : public testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("TESSALY_UNITS");  // the outputs of the tests are in US units unless they ask
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    directory = std::filesystem::temp_directory_path() /
                ("casetool_" + std::string(test->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
  }
  void TearDown() override { std::filesystem::remove_all(directory); }

  std::string PathOf(const std::string& name) const { return (directory / name).string(); }

  int Tool(const std::vector<std::string>& args) {
    std::ostringstream o, e;
    int status = RunCaseTool(args, o, e);
    out = o.str();
    err = e.str();
    return status;
  }

  // The program's data directory becomes the scratch directory and its printer keeps each
  // page it is given under the number of the page on the screen; then the main menu runs on
  // the keys (the program must end on them).
  template <typename State, typename Menu>
  std::map<int, std::string> RunSession(State& state, const std::string& keys, Menu mainMenu) {
    state.Forms.DataDirectory = directory.string() + "/";
    std::map<int, std::string> printed;
    state.Forms.Printer = [&](const std::string& bytes, const std::string&) {
      printed[state.Forms.CachedPage] = bytes;
      return PrintOutcome{true, "the test"};
    };
    console.Type(keys);
    try {
      mainMenu();
    } catch (const KeyScriptEnded&) {
      ADD_FAILURE() << "the keys ran out:\n" << console.ScreenText();
    }
    return printed;
  }

  // A case file of the scratch directory as it is.
  std::vector<std::uint8_t> FileBytes(const std::string& name) const {
    std::ifstream in(PathOf(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  // The basis of a case that is the design with some fields set: it shows the text, and it
  // flags an input outside what the calculations define or it does not.
  struct BasisCase {
    const char* What;
    std::vector<std::pair<const char*, long double>> Set;
    const char* Shown;
    bool Flagged;
  };
  void ExpectBasis(const std::vector<std::uint8_t>& design, CaseProgram program,
                   const std::vector<BasisCase>& cases) {
    const std::string path = PathOf(std::string("case.") + std::string(ProgramExtension(program)));
    for (const BasisCase& c : cases) {
      SCOPED_TRACE(c.What);
      std::vector<std::uint8_t> record = design;
      for (const auto& [name, value] : c.Set) SetField(record, program, name, value);
      std::ofstream(path, std::ios::binary)
          .write(reinterpret_cast<const char*>(record.data()),
                 static_cast<std::streamsize>(record.size()));
      ASSERT_EQ(Tool({"basis", path}), kExitOk) << err;
      EXPECT_NE(out.find(c.Shown), std::string::npos) << out;
      EXPECT_EQ(out.find("No input lies outside") == std::string::npos, c.Flagged) << out;
    }
  }

  // What report writes as text for printed pages: LF for CR LF, and the characters of the
  // page text that the print leaves out (the units' ², °, ·) in UTF-8 where the print has spaces.
  static std::string AsText(const std::string& printed, const std::string& text) {
    std::string lines;
    for (std::size_t i = 0; i < printed.size(); ++i)
      if (!(printed[i] == '\r' && i + 1 < printed.size() && printed[i + 1] == '\n'))
        lines += printed[i];
    std::string blanked = text;
    for (const char* unit : {"²", "°", "·"})
      for (std::size_t at; (at = blanked.find(unit)) != std::string::npos;)
        blanked.replace(at, std::string(unit).size(), " ");
    return blanked == lines ? text : "not the printed pages:\n" + text;
  }

  // The JSON of report, basis and dump of the case, as one array in a file for jq. Checked: the
  // basis names every number the report shows (quantity names are those of the page and record
  // fields), and every unit written is one of the units the guide lists, in UTF-8.
  void ExpectOneSetOfNamesAndUnits(const std::string& casePath) {
    std::string all = "[";
    for (const char* command : {"report", "basis", "dump"}) {
      std::vector<std::string> args{command};
      if (std::string(command) != "dump") args.insert(args.end(), {"--format", "json"});
      args.push_back(casePath);
      ASSERT_EQ(Tool(args), kExitOk) << command << ": " << err;
      all += (all.size() > 1 ? "," : "") + out;
    }
    const std::string json = PathOf("all.json");
    std::ofstream(json) << all << "]";
    const std::string unbased = JqText(
        "([.[0].pages[].values | to_entries[] | select(.value.value | type != \"string\") | "
        ".key] | unique) - ([.[1].load[].quantity, .[1].pages[].basis[].quantity] | unique) | "
        ".[]",
        json);
    EXPECT_EQ(unbased, "") << "report values without a basis entry";
    const std::string mismatched = JqText(
        "([.[0].pages[].values | to_entries[] | {key, value: .value.unit}] | from_entries) as $u "
        "| [.[1].load[], .[1].pages[].basis[] | select(.formula != \"\" and $u[.quantity] != "
        "null and $u[.quantity] != .unit) | .quantity] | unique | .[]",
        json);
    EXPECT_EQ(mismatched, "") << "quantities whose basis and report units differ";
    const std::set<std::string> kUnits = {"-",
                                          "in",
                                          "ft²",
                                          "ft³",
                                          "gal",
                                          "psi",
                                          "psia",
                                          "lb",
                                          "lbf",
                                          "lb/ft³",
                                          "lb/in³",
                                          "cP",
                                          "Btu/lb·°F",
                                          "Btu/h·ft·°F",
                                          "Btu/h·ft²·°F",
                                          "dyn/cm",
                                          "rpm",
                                          "HP",
                                          "HP/1000 gal",
                                          "ft/min",
                                          "ft/s",
                                          "ft³/min",
                                          "1/s",
                                          "1/h",
                                          "s",
                                          "ft·lbf",
                                          "in·lbf",
                                          "°F",
                                          "°R",
                                          "%",
                                          "lb/h",
                                          "lb-mol/h",
                                          "lb/lb-mol",
                                          "lb-mol/h·ft³",
                                          "10⁻² lb-mol/h·ft³",
                                          "cm²/s",
                                          "10⁻⁵ cm²/s",
                                          "cm³/g-mol",
                                          "ft²/ft³",
                                          "atm·ft³/lb-mol",
                                          "10⁴ atm·ft³/lb-mol"};
    std::istringstream units(JqText("[.. | objects | .unit? | strings] | unique | .[]", json));
    int count = 0;
    for (std::string unit; std::getline(units, unit); ++count) {
      EXPECT_EQ(kUnits.count(unit), 1u) << "unit \"" << unit << "\"";
      EXPECT_TRUE(UnitKnown(unit)) << "unit \"" << unit << "\" is not in the unit table";
    }
    EXPECT_GT(count, 10);
  }

  // The report and the basis of the case in SI units against the same in US units: every
  // number converted by the unit table and written with its SI label, the texts the same, and
  // "unit_system" named; TESSALY_UNITS=si gives the same, --units us the US output. The SI
  // report's JSON is left in si.json.
  void ExpectSiOutputsConvertTheUsOnes(const std::string& casePath) {
    auto lines = [&](const std::string& output, const std::string& filter) {
      const std::string json = PathOf("units.json");
      std::ofstream(json) << output;
      std::istringstream in(JqText(filter, json));
      std::vector<std::vector<std::string>> rows;
      for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        rows.push_back(cells);
      }
      return rows;
    };
    const std::string kValues =
        ".pages[].values | to_entries[] | [.key, (.value.value | tostring), .value.unit] | @tsv";
    const std::string kBasis =
        ".load[], .pages[].basis[] | [.quantity, (.value | tostring), .unit, (.us_value | "
        "tostring), .us_unit] | @tsv";
    for (const char* command : {"report", "basis"}) {
      SCOPED_TRACE(command);
      ASSERT_EQ(Tool({command, "--format", "json", casePath}), kExitOk) << err;
      const std::string us = out;
      ASSERT_EQ(Tool({command, "--format", "json", "--units", "si", casePath}), kExitOk) << err;
      const std::string si = out;
      ASSERT_EQ(Tool({command, "--format", "json", "--units", "us", casePath}), kExitOk) << err;
      EXPECT_EQ(out, us);
      ::setenv("TESSALY_UNITS", "si", 1);
      ASSERT_EQ(Tool({command, "--format", "json", casePath}), kExitOk) << err;
      EXPECT_EQ(out, si);
      ASSERT_EQ(Tool({command, "--format", "json", "--units", "us", casePath}), kExitOk) << err;
      EXPECT_EQ(out, us);
      ::unsetenv("TESSALY_UNITS");
      EXPECT_NE(si.find("\n  \"unit_system\": \"si\",\n"), std::string::npos);
      EXPECT_EQ(us.find("unit_system"), std::string::npos);
      if (std::string(command) == "report") std::ofstream(PathOf("si.json")) << si;

      // Each SI row against its US row (the basis gives its own US value beside the SI one).
      const bool report = std::string(command) == "report";
      const auto usRows = lines(us, report ? kValues : kBasis);
      const auto siRows = lines(si, report ? kValues : kBasis);
      ASSERT_EQ(usRows.size(), siRows.size());
      ASSERT_GT(usRows.size(), 20u);
      int converted = 0;
      for (std::size_t i = 0; i < usRows.size(); ++i) {
        const std::vector<std::string>& u = usRows[i];
        const std::vector<std::string>& v = siRows[i];
        ASSERT_GE(u.size(), 3u);
        ASSERT_EQ(v.size(), report ? 3u : 5u);
        SCOPED_TRACE(u[0] + " " + u[1] + " " + u[2]);
        EXPECT_EQ(v[0], u[0]);
        if (!report) EXPECT_EQ(v[4], u[2]);  // the US unit beside the SI one
        const Unit unit = UnitOf(u[0], u[2]);
        EXPECT_EQ(v[2], unit.Si);
        char* end = nullptr;
        const long double x = std::strtold(u[1].c_str(), &end);
        if (u[1].empty() || *end != '\0' || u[1] == "null") {
          EXPECT_EQ(v[1], u[1]);  // a text, or no value
          continue;
        }
        const long double y = std::strtold(v[1].c_str(), nullptr);
        const long double expected = x * unit.Factor + unit.Offset;
        EXPECT_NEAR(static_cast<double>(y), static_cast<double>(expected),
                    1e-10 * std::fabs(static_cast<double>(expected)) + 1e-12);
        if (unit.Factor != 1) ++converted;
      }
      EXPECT_GT(converted, 10);
    }
  }

  // What jq prints for the filter on a JSON file (-r: strings without quotes).
  static std::string JqText(const std::string& filter, const std::string& file) {
    std::string command = "jq -r '" + filter + "' " + file;
    std::string text;
    if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
      char buffer[4096];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
        text.append(buffer, n);
      if (::pclose(pipe) != 0) text += "(jq failed)";
    }
    return text;
  }

  // jq's verdict on a JSON file: true when the filter's last output is true.
  static bool Jq(const std::string& filter, const std::string& file) {
    std::string command = "jq -e '" + filter + "' " + file + " > /dev/null";
    return std::system(command.c_str()) == 0;
  }
  static bool HaveJq() { return std::system("command -v jq > /dev/null 2>&1") == 0; }

  FakeConsole console;
  std::filesystem::path directory;
  std::string out, err;  // of the last Tool run
};
