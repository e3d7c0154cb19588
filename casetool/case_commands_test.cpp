/*
 * Checks casetool's commands by exit status, output and messages, mostly through the Tool helper,
 * whose results are read from out and err. The cases start from one known mixer record, which a
 * test damages at chosen bytes and writes into the test's directory. The last two tests start the
 * built program through a shell instead, to see its real exit status, its redirected streams, a
 * full disk and a missing screen library. Checks of the JSON's content use jq where it is
 * installed.
 */
#include "casetool/case_commands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "casetool/case_tool_test_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

class CaseCommandsTest : public CaseToolTest {
 protected:
  // The stream is a temporary that closes at the end of its statement, so the file is complete
  // when the path is returned. Binary mode keeps the bytes as given.
  std::string Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(PathOf(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    return PathOf(name);
  }
  // A mixer record of known values: type '4', D 61 in, H 59 in, the title, the vessel flag,
  // the bulk viscosity 1 cP; every other byte 0.
  Bytes KnownMixerRecord() {
    Bytes r(586, 0);
    r[0] = '4';
    // The first byte is the exponent: 0x81 stands for 2^0 in k1 below, so 0x86 is five more, 2^5.
    // The last byte adds its 128ths to 1: 0x74 is 116, and 1 + 116/128 = 1.90625, times 32 is 61.
    const std::uint8_t k61[6] = {0x86, 0, 0, 0, 0, 0x74};  // 1.90625 x 2^5
    const std::uint8_t k59[6] = {0x86, 0, 0, 0, 0, 0x6C};  // 1.84375 x 2^5
    const std::uint8_t k1[6] = {0x81, 0, 0, 0, 0, 0};
    std::copy(k61, k61 + 6, r.begin() + 1);
    std::copy(k59, k59 + 6, r.begin() + 7);
    std::copy(k1, k1 + 6, r.begin() + 61);  // BulkViscosity
    const std::string title = "T-101 \"north\"";
    // The text is stored with its length in front: 13 at offset 345, the characters from 346. With
    // at most 80 characters it ends before the flag at 426. The quotes in the title make the dump
    // test cover escaping.
    r[345] = static_cast<std::uint8_t>(title.size());
    std::copy(title.begin(), title.end(), r.begin() + 346);
    r[428] = 1;  // VesselEntered
    return r;
  }
};

TEST_F(CaseCommandsTest, ExitStatusesOfTheCommandLine) {
  std::string valid = Write("valid.MIX", KnownMixerRecord());
  Bytes bad = KnownMixerRecord();
  bad[0] = 'Z';
  std::string invalid = Write("invalid.MIX", bad);
  // One byte short of a mixer record: the extension still makes it a vortane case, so the message
  // is about the size and not about an unknown file.
  std::string shortFile = Write("short.MIX", Bytes(585, 0));
  std::string unknown = Write("notes.txt", Bytes(100, 'x'));
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* message;  // in the messages; empty: none
  };
  const Case kCases[] = {
      {{}, kExitUsage, "no command given"},
      {{"print", valid}, kExitUsage, "unknown command 'print'"},
      {{"report"}, kExitUsage, "report needs a case file"},
      {{"report", valid, valid}, kExitUsage, "report takes one case file"},
      {{"report", "--format", "xml", valid}, kExitUsage, "unknown format 'xml'"},
      {{"report", "--format"}, kExitUsage, "--format needs text, json or print"},
      {{"basis", "--format", "print", valid}, kExitUsage, "unknown format 'print' (text or json)"},
      {{"report", "--frobnicate=1", valid}, kExitUsage, "unknown option '--frobnicate'"},
      {{"dump", "--format=json", valid}, kExitUsage, "--format belongs to report and basis"},
      {{"check", "-x", valid}, kExitUsage, "unknown option '-x'"},
      {{"check", valid}, kExitOk, ""},
      // The record has no impeller type: the agitator page is left out, and said so.
      {{"report", valid}, kExitOk, "Agitator (page 6) not reported"},
      {{"basis", "--format", "json", valid}, kExitOk, "Agitator (page 6) not reported"},
      {{"dump", valid}, kExitOk, ""},
      {{"check", valid, invalid}, kExitNotACase, "invalid.MIX: not a valid vortane case"},
      {{"report", invalid}, kExitNotACase, "CaseRecord.ImpellerType at offset 0: code 'Z'"},
      {{"dump", invalid}, kExitNotACase, "invalid.MIX: not a valid vortane case"},
      {{"check", shortFile}, kExitNotACase, "holds 586 bytes; this one has 585"},
      {{"check", unknown}, kExitNotACase, "notes.txt: 100 bytes and no .MIX or .GAS extension"},
      {{"report", PathOf("none.MIX")}, kExitNotACase, "none.MIX: no such file"},
      {{"check", directory.string()}, kExitNotACase, "a directory, not a case file"},
      {{"check", "/dev/zero"}, kExitNotACase, "/dev/zero: not a regular file"},
  };
  for (const Case& c : kCases) {
    std::string line;
    // The command line goes into the trace because all rows share the same assertions; without it
    // a failure would not tell which row it came from.
    for (const std::string& a : c.args) line += a + " ";
    SCOPED_TRACE(line);
    EXPECT_EQ(Tool(c.args), c.status) << err;
    // A row without a message demands an empty err, so an unexpected warning fails the test too.
    // Other rows look only for a part of the text.
    if (c.message[0] == 0)
      EXPECT_EQ(err, "");
    else
      EXPECT_NE(err.find(c.message), std::string::npos) << err;
  }
}

TEST_F(CaseCommandsTest, HelpAndVersion) {
  EXPECT_EQ(Tool({"--help"}), kExitOk);
  // A search from the end that may start only at position 0 finds the text just when the output
  // begins with it.
  EXPECT_EQ(out.rfind("Usage: casetool report", 0), 0u) << out;
  EXPECT_NE(out.find("Exit status: 0 success, 1 a file"), std::string::npos);
  // No file is named, yet this succeeds: --version is answered before the command's files are
  // counted.
  EXPECT_EQ(Tool({"check", "--version"}), kExitOk);
  // The whole output has to match, so a build without a version number, which prints "unknown",
  // fails here.
  EXPECT_TRUE(std::regex_match(out, std::regex("casetool [0-9]+\\.[0-9]+\\.[0-9]+\n"))) << out;
}

// Puts two faults into one record, to show that the list does not stop at the first.
TEST_F(CaseCommandsTest, CheckSaysWhyNotForEveryProblem) {
  Bytes bad = KnownMixerRecord();
  bad[345] = 90;  // a title longer than 80
  bad[426] = 7;   // FluidEntered
  EXPECT_EQ(Tool({"check", Write("bad.MIX", bad)}), kExitNotACase);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("CaseRecord.CaseTitle at offset 345: a string length of 90 above its maximum "
                     "of 80"),
            std::string::npos)
      << err;
  EXPECT_NE(err.find("CaseRecord.FluidEntered at offset 426: a flag byte of 7, not 0 or 1"),
            std::string::npos);
  EXPECT_EQ(Tool({"check", Write("good.MIX", KnownMixerRecord())}), kExitOk);
  EXPECT_EQ(out, PathOf("good.MIX") + ": a valid vortane case (586 bytes)\n");
}

TEST_F(CaseCommandsTest, DumpOfTheGoldenRecordNamesEveryValue) {
  if (!HaveJq()) GTEST_SKIP() << "jq is not installed (tools/install-deps.sh installs it)";
  // Stops the test on failure, since everything below reads this output.
  ASSERT_EQ(Tool({"dump", Write("golden.MIX", KnownMixerRecord())}), kExitOk) << err;
  std::string json = Write("dump.json", Bytes(out.begin(), out.end()));
  // Besides single values this pins the number of entries at 65, so a field dropped from the dump
  // or added to it is noticed.
  EXPECT_TRUE(
      Jq(".blocks.CaseRecord | (.VesselDiameter.value == 61 and .StraightSide.value == "
         "59 and .ImpellerType.value == \"4\" and .VesselEntered.value == true and "
         ".FluidEntered.value == false and .BulkViscosity.value == 1 and "
         ".CaseTitle.value == \"T-101 \\\"north\\\"\" and "
         ".\"ImpellerOverhang[10]\".offset == 490 and (to_entries | length) == 65)",
         json))
      << out;
  // Compares the text itself, because jq would accept any spacing and any order of the members.
  EXPECT_NE(out.find("\"VesselDiameter\": {\"offset\": 1, \"value\": 61, \"unit\": \"in\"}"),
            std::string::npos);

  // The gas mixer's reserved bytes as hex: VesselBlock bytes 257-280.
  Bytes gas(1595, 0);
  gas[764 + 83] = '1';
  // Marks the first and the last of the 24 reserved bytes (257 to 280), so a range that is off by
  // one at either end changes the expected hex text.
  gas[257] = 0xAB;
  gas[280] = 0x01;
  ASSERT_EQ(Tool({"dump", Write("golden.GAS", gas)}), kExitOk) << err;
  EXPECT_NE(
      out.find("\"Reserved257\": {\"offset\": 257, \"value\": \"AB 00 00 00 00 00 00 00 00 00 "
               "00 00 00 00 00 00 00 00 00 00 00 00 00 01\"}"),
      std::string::npos)
      << out;
  std::string gasJson = Write("gas.json", Bytes(out.begin(), out.end()));
  EXPECT_TRUE(Jq(".blocks | keys | length == 6", gasJson));
}

// Names as the file system has them: after "--" a name may start with '-'; JSON holds a UTF-8
// name as it is, and a name that is not UTF-8 with U+FFFD for its stray bytes, said on stderr.
TEST_F(CaseCommandsTest, FileNamesPassThroughAfterTheOptionsAndAsUtf8InJson) {
  std::string dashed = Write("-x.MIX", KnownMixerRecord());
  ASSERT_EQ(Tool({"check", "--", "-x.MIX"}), kExitNotACase);  // relative: not in this folder
  EXPECT_NE(err.find("casetool: -x.MIX: no such file"), std::string::npos) << err;
  EXPECT_EQ(Tool({"check", "--", dashed}), kExitOk) << err;
  EXPECT_EQ(Tool({"dump", "--", dashed}), kExitOk) << err;
  // Here the word is scanned as option letters and x is unknown, so the status is 2, against 1 for
  // the same name after "--".
  EXPECT_EQ(Tool({"check", "-x.MIX"}), kExitUsage);  // without "--" it is an option
  // Options after the file are options still; after "--" they are file names.
  ASSERT_EQ(Tool({"basis", dashed, "--format", "json"}), kExitOk) << err;
  EXPECT_EQ(out.rfind("{\n  \"program\": \"vortane\"", 0), 0u) << out;
  // After "--" the words --format and json are names as well, so basis is given three files.
  EXPECT_EQ(Tool({"basis", "--", dashed, "--format", "json"}), kExitUsage);
  EXPECT_NE(err.find("basis takes one case file"), std::string::npos) << err;

  struct Case {
    const char* name;
    // The expected text runs from the slash before the name to the closing quote and comma, so the
    // whole file name is compared and not just a piece of it.
    const char* inJson;  // how the JSON string ends
    bool said;           // stderr says the name is not UTF-8
  };
  const Case kCases[] = {
      {"t\xC3\xA4nk 1.MIX", "/t\xC3\xA4nk 1.MIX\",", false},   // "tänk 1.MIX" as it is
      {"t\xE4nk 2.MIX", "/t\xEF\xBF\xBDnk 2.MIX\",", true},    // Latin-1 ä: U+FFFD
      {"line\nbreak.MIX", "/line\\u000abreak.MIX\",", false},  // a control character, escaped
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::string path = Write(c.name, KnownMixerRecord());
    ASSERT_EQ(Tool({"dump", path}), kExitOk) << err;
    EXPECT_NE(out.find(c.inJson), std::string::npos) << out;
    // Compares the presence of the message with said, so a needless warning for a valid name fails
    // as well as a missing one.
    EXPECT_EQ(err.find(path + ": the file name is not valid UTF-8") != std::string::npos, c.said)
        << err;
    if (HaveJq()) {
      std::string json = Write("dump.json", Bytes(out.begin(), out.end()));
      EXPECT_TRUE(Jq(".file | endswith(\".MIX\")", json)) << out;
    }
  }
}

// The installed tool itself: its exit status and where its messages go.
TEST_F(CaseCommandsTest, TheProgramExitsWithTheStatusAndWritesMessagesToStandardError) {
  std::string valid = Write("valid.MIX", KnownMixerRecord());
  // Returns -1 when the program did not exit by itself, a value no expected status has. The shell
  // gets args unquoted, so they must not hold spaces or other characters it would interpret.
  auto run = [&](const std::string& args) {
    std::string command =
        std::string(TESSALY_CASETOOL) + " " + args + " > " + PathOf("out") + " 2> " + PathOf("err");
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  // Reads what the latest run left: each run writes both files anew.
  auto text = [&](const char* name) {
    std::ifstream in(PathOf(name));
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_EQ(run("check " + valid), kExitOk);
  EXPECT_EQ(text("err"), "");
  EXPECT_EQ(run("report " + PathOf("missing.GAS")), kExitNotACase);
  EXPECT_EQ(text("out"), "");
  EXPECT_EQ(text("err"), "casetool: " + PathOf("missing.GAS") + ": no such file\n");
  EXPECT_EQ(run("frobnicate"), kExitUsage);
  EXPECT_NE(text("err").find("Usage: casetool"), std::string::npos);
  EXPECT_EQ(run("--version"), kExitOk);
  EXPECT_EQ(text("out").rfind("casetool ", 0), 0u);
  // A full disk is an output error, with its message.
  std::string command =
      std::string(TESSALY_CASETOOL) + " dump " + valid + " > /dev/full 2> " + PathOf("err");
  // Writing to /dev/full fails as on a disk without space. The valid case would otherwise give
  // status 0, so 4 shows that the output error replaces the handler's status.
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitOutput);
  EXPECT_EQ(text("err").rfind("casetool: the output cannot be written", 0), 0u) << text("err");
}

// A copy of the tool where no screen library lies beside it: the report cannot draw its pages.
TEST_F(CaseCommandsTest, AReportWithoutTheScreenLibraryEndsWithStatusThree) {
  // The tool also looks in the installed data folder, so with a library there the report would
  // succeed and the test would prove nothing.
  for (const char* installed : {"/usr/share/tessaly/MIX.PIC", "/usr/local/share/tessaly/MIX.PIC"})
    if (std::filesystem::exists(installed)) GTEST_SKIP() << installed << " is installed";
  std::filesystem::create_directories(directory / "bin");
  // The tool searches its own directory and the share folder next to it, so it is copied to where
  // neither holds a library.
  std::filesystem::copy_file(TESSALY_CASETOOL, directory / "bin" / "casetool");
  std::string valid = Write("valid.MIX", KnownMixerRecord());
  // The current directory is searched too, hence the change into the test's directory before the
  // start.
  std::string command = "cd " + directory.string() + " && bin/casetool report " + valid +
                        " > /dev/null 2> " + PathOf("err");
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), kExitFailure);
  std::ifstream in(PathOf("err"));
  // Compares the whole of standard error, so the missing library has to give exactly one message
  // and no usage text.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}),
            "casetool: " + valid +
                ": cannot report a vortane case: the screen file MIX.PIC was "
                "not found\n");
}

}  // namespace
