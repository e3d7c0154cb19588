/*
 * Runs the scaleup command through RunCaseTool, as casetool's own words would, on pilot cases
 * written to a temporary folder. One test scales a case of each program and opens the results
 * again as valid cases; the other goes through a table of wrong arguments and checks the status,
 * the message and the folder's contents. Both share a fixture that holds the folder, the two pilot
 * files and the captured output of the latest run.
 */
#include "casetool/scaleup_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "casetool/case_commands.h"
#include "casetool/case_records.h"
#include "explore/scaleup_pilots.h"

namespace {

namespace fs = std::filesystem;
using scaleup_test::PilotAerator;
using scaleup_test::PilotMixer;

// The folder is made anew for each test and removed after it, so files written by one test are not
// seen by another.
class ScaleupCommandTest : public testing::Test {
 protected:
  ScaleupCommandTest() {
    // mkdtemp writes the unique name over the X's, so the pattern has to be a string of its own
    // that can be changed.
    std::string pattern = (fs::temp_directory_path() / "scaleupcmd.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
    Mix = (Folder / "PILOT.MIX").string();
    Gas = (Folder / "PILOT.GAS").string();
    // EXPECT is used because gtest's ASSERT macros return from the function and cannot stand in a
    // constructor.
    EXPECT_TRUE(WriteCaseFile(Mix, PilotMixer()).Ok());
    EXPECT_TRUE(WriteCaseFile(Gas, PilotAerator()).Ok());
  }
  ~ScaleupCommandTest() override {
    // With an error code remove_all reports failure there instead of throwing, which a destructor
    // must not do.
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  // Empties both streams first, so a check sees the text of the latest run only.
  int Run(const std::vector<std::string>& args) {
    Out.str("");
    Err.str("");
    return RunCaseTool(args, Out, Err);
  }
  std::vector<std::string> Files() const {
    std::vector<std::string> names;
    for (const fs::directory_entry& e : fs::directory_iterator(Folder))
      names.push_back(e.path().filename().string());
    // A directory is listed in no set order, so the names are sorted to make two listings
    // comparable.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path Folder;
  std::string Mix, Gas;
  std::ostringstream Out, Err;
};

TEST_F(ScaleupCommandTest, ACaseOfEachProgramIsWrittenAndComparedSideBySide) {
  // The lower-case extension is deliberate input: the output's extension is matched in any case.
  const std::string plant = (Folder / "plant.mix").string();
  ASSERT_EQ(Run({"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out", plant}), kExitOk)
      << Err.str();
  EXPECT_EQ(Err.str(), "");
  const std::string text = Out.str();
  EXPECT_NE(text.find("rule pv, equal power per volume"), std::string::npos) << text;
  EXPECT_NE(text.find("126 rpm"), std::string::npos) << text;  // 200 x (9.333/18.67)^(2/3)
  // The leading line break and the trailing space pin the name to a whole label at the start of a
  // line, not a part of a longer word.
  EXPECT_NE(text.find("\nVesselDiameter "), std::string::npos);
  EXPECT_NE(text.find("\nPowerPer1000Gallons "), std::string::npos);
  std::vector<std::uint8_t> bytes;
  CaseProgram program;
  // A stream apart from Err, so reopening the file does not mix its messages with those of the
  // command.
  std::ostringstream err;
  EXPECT_TRUE(OpenValidCase(plant, err, bytes, program)) << err.str();
  EXPECT_EQ(program, CaseProgram::Mixer);

  const std::string aerator = (Folder / "PLANT.GAS").string();
  // Options stand on both sides of the command, in both the "--rule=tip" and the "--out FILE"
  // form. To find scaleup here the command search must step over the value of --out.
  ASSERT_EQ(Run({"--rule=tip", "--out", aerator, "scaleup", Gas, "--volume=2000"}), kExitOk)
      << Err.str();
  EXPECT_NE(Out.str().find("gas feed scaled at equal superficial velocity"), std::string::npos);
  EXPECT_TRUE(OpenValidCase(aerator, err, bytes, program)) << err.str();
  EXPECT_EQ(program, CaseProgram::Gas);
}

// Every wrong argument: a message naming it, status 2, nothing on the output, no file written.
TEST_F(ScaleupCommandTest, ABadArgumentIsNamedAndNothingIsWritten) {
  const std::string out = (Folder / "NEW.MIX").string();
  const std::string gasOut = (Folder / "NEW.GAS").string();
  // A directory with a proper extension passes the extension check and so reaches the check for
  // directories.
  fs::create_directory(Folder / "DIR.MIX");
  const std::string dir = (Folder / "DIR.MIX").string();
  // Named is text the message must contain. Quoted values such as '-5' are refused while the
  // arguments are read; the unquoted 1e+09 and 0.001 are valid numbers that the scaling itself
  // refuses, and they end with the same status.
  struct {
    std::vector<std::string> Args;
    std::string Named;
  } const cases[] = {
      {{"scaleup", Mix, "--volume", "640", "--rule", "fast", "--out", out}, "--rule 'fast'"},
      {{"scaleup", Mix, "--volume", "640", "--out", out}, "--rule"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv"}, "--out"},
      {{"scaleup", Mix, "--rule", "pv", "--out", out}, "--volume"},
      {{"scaleup", Mix, "--volume", "lots", "--rule", "pv", "--out", out}, "--volume 'lots'"},
      {{"scaleup", Mix, "--volume", "-5", "--rule", "pv", "--out", out}, "--volume '-5'"},
      {{"scaleup", Mix, "--volume", "0", "--rule", "pv", "--out", out}, "--volume '0'"},
      {{"scaleup", Mix, "--volume", "1e9", "--rule", "pv", "--out", out}, "--volume 1e+09"},
      {{"scaleup", Mix, "--volume", "0.001", "--rule", "pv", "--out", out}, "--volume 0.001"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out", gasOut}, "--out"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out", Mix}, "--out"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out", dir}, "--out"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out",
        (Folder / "no" / "A.MIX").string()},
       "--out"},
      {{"scaleup", Gas, "--volume", "2000", "--rule", "pv", "--out", out}, "--out"},
      {{"scaleup", Gas, "--volume", "2000", "--rule", "blend", "--out", gasOut}, "--rule blend"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out", out, "--speed", "3"},
       "--speed"},
      {{"scaleup", Mix, "--volume", "640", "--rule", "pv", "--out"}, "--out"},
      {{"scaleup", "--volume", "640", "--rule", "pv", "--out", out}, "case file"},
      {{"scaleup", Mix, Gas, "--volume", "640", "--rule", "pv", "--out", out}, "one case file"},
  };
  // Taken after DIR.MIX is made, so that directory is part of the listing. As no case may add a
  // file, one listing serves them all.
  const std::vector<std::string> before = Files();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Named);
    EXPECT_EQ(Run(c.Args), kExitUsage);
    EXPECT_EQ(Out.str(), "");
    // Searching backwards from position 0 can match only at the start, so the message has to begin
    // with the program's name.
    EXPECT_EQ(Err.str().rfind("casetool: ", 0), 0u) << Err.str();
    EXPECT_NE(Err.str().find(c.Named), std::string::npos) << Err.str();
    EXPECT_EQ(Files(), before);
  }
}

}  // namespace
