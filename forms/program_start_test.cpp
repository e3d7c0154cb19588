#include "forms/program_start.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

const ProgramDescription kProgram = {"vortane", "Designs a mixer.", "1.0.0"};

struct Parsed {
  CommandLine Line;
  std::string Out, Err;
};

Parsed Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "vortane");
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  std::ostringstream out, err;
  Parsed parsed;
  parsed.Line =
      ParseCommandLine(static_cast<int>(argv.size()) - 1, argv.data(), kProgram, out, err);
  parsed.Out = out.str();
  parsed.Err = err.str();
  return parsed;
}

TEST(CommandLineTest, NoOptionsRunsTheProgram) {
  Parsed parsed = Parse({});
  EXPECT_TRUE(parsed.Line.Run);
  EXPECT_EQ(parsed.Out + parsed.Err, "");
}

TEST(CommandLineTest, HelpAndVersionAnswerOnStandardOutputAndEnd) {
  for (const char* word : {"--help", "-h", "--he"}) {
    Parsed parsed = Parse({word});
    EXPECT_FALSE(parsed.Line.Run) << word;
    EXPECT_EQ(parsed.Line.Status, 0) << word;
    EXPECT_EQ(parsed.Out.rfind("Usage: vortane [OPTION]\nDesigns a mixer.\n", 0), 0u) << parsed.Out;
    EXPECT_NE(parsed.Out.find("--version"), std::string::npos);
    EXPECT_EQ(parsed.Err, "");
  }
  for (const char* word : {"--version", "-V"}) {
    Parsed parsed = Parse({word});
    EXPECT_FALSE(parsed.Line.Run);
    EXPECT_EQ(parsed.Line.Status, 0);
    EXPECT_EQ(parsed.Out, "vortane 1.0.0\n");
    EXPECT_EQ(parsed.Err, "");
  }
}

TEST(CommandLineTest, RefusalsNameTheWordAndShowTheUsageOnStandardError) {
  struct Case {
    std::vector<std::string> words;
    std::string firstLine;
  };
  const Case kCases[] = {
      {{"--colour"}, "vortane: unknown option '--colour'"},
      {{"-x"}, "vortane: unknown option '-x'"},
      {{"-xV"}, "vortane: unknown option '-x'"},  // before the V of the same word
      {{"--help=yes"}, "vortane: unknown option '--help=yes'"},
      {{"case.MIX"}, "vortane: unexpected argument 'case.MIX'"},
  };
  for (const Case& c : kCases) {
    Parsed parsed = Parse(c.words);
    EXPECT_FALSE(parsed.Line.Run) << c.firstLine;
    EXPECT_EQ(parsed.Line.Status, 2) << c.firstLine;
    EXPECT_EQ(parsed.Out, "") << c.firstLine;
    EXPECT_EQ(parsed.Err.substr(0, parsed.Err.find('\n')), c.firstLine);
    EXPECT_NE(parsed.Err.find("\nUsage: vortane [OPTION]\n"), std::string::npos) << parsed.Err;
  }
}

TEST(CommandLineTest, ParsesAfreshEachTime) {
  EXPECT_EQ(Parse({"-x"}).Line.Status, 2);
  EXPECT_TRUE(Parse({}).Line.Run);
  EXPECT_EQ(Parse({"--version"}).Out, "vortane 1.0.0\n");
}

}  // namespace
