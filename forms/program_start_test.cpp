/*
 * Checks the command line and the start-up reading of the screen library by their visible results.
 * Parse feeds words to ParseCommandLine and keeps the returned line with both output texts. The
 * library tests write a four-page screen file and its sequence file into a temporary folder, cut
 * to chosen sizes, run ReadProgramLibrary on them, and compare the standard error, the console and
 * the library with what the cut should leave.
 */
#include "forms/program_start.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "forms/fault_test_support.h"
#include "forms/forms_state.h"
#include "forms/screen_library.h"

namespace {

const ProgramDescription kProgram = {"vortane", "Designs a mixer.", "1.0.0"};

struct Parsed {
  CommandLine Line;
  std::string Out, Err;
};

Parsed Parse(std::vector<std::string> words) {
  words.insert(words.begin(), "vortane");
  // getopt_long takes writable char pointers, so these point into the strings of words, which must
  // not change from here on.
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
  // "--he" is accepted because getopt_long completes an unambiguous abbreviation.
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
  // For "--help=yes" optopt is h, a known short option, so the whole word is named; for "-xV" it
  // is x, which is not known, so "-x" alone is named.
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

// After "-x" the scan index stands at 2; if it were kept, the last call would start past
// "--version" at index 1 and print nothing.
TEST(CommandLineTest, ParsesAfreshEachTime) {
  EXPECT_EQ(Parse({"-x"}).Line.Status, 2);
  EXPECT_TRUE(Parse({}).Line.Run);
  EXPECT_EQ(Parse({"--version"}).Out, "vortane 1.0.0\n");
}

// A library of 4 pages on disk, page 1 with its command field, cut to the sizes given.
class ShortLibraryTest : public testing::Test {
 protected:
  ShortLibraryTest() : forms(console, 293) {
    std::string pattern = (std::filesystem::temp_directory_path() / "shortlib.XXXXXX").string();
    // mkdtemp writes the unique name over the X's of pattern, so the string must be writable.
    Folder = mkdtemp(pattern.data());
    Screen = (Folder / "T.PIC").string();
    Sequence = (Folder / "t.inp").string();
  }
  ~ShortLibraryTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }
  // Writes the files cut to these sizes and reads them; what the standard error got.
  std::string Read(std::size_t screenBytes, std::size_t sequenceBytes) {
    // Filled with spaces so that a page that was read can be told from a blank one, whose image
    // holds zeros.
    std::string pages(4 * kPageFileBytes, ' ');
    const char command[] = {kCharField, 0, 24, 40, 1, 0};
    pages.replace(kImageBytes, sizeof command, command, sizeof command);
    pages[kImageBytes + 637] = 1;
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // it is read.
    std::ofstream(Screen, std::ios::binary) << pages.substr(0, screenBytes);
    std::ofstream(Sequence, std::ios::binary)
        << std::string(4 * kSequenceBytes, '\1').substr(0, sequenceBytes);
    testing::internal::CaptureStderr();
    try {
      ReadProgramLibrary(forms, Screen, Sequence, 4);
    } catch (...) {
      // Ends the capture before the exception goes on: googletest allows one capture of the stream
      // at a time, and the next Read starts another.
      testing::internal::GetCapturedStderr();
      throw;
    }
    return testing::internal::GetCapturedStderr();
  }

  // Declared before forms, so it exists when forms is constructed with it.
  fault::FaultConsole console;
  FormsState forms;
  std::filesystem::path Folder;
  std::string Screen, Sequence;
};

// A file short of pages after page 1 is named with how many it lacks, on the standard error
// and on the message line until a key, which is taken; the pages from the cut on are blank.
TEST_F(ShortLibraryTest, AShortFileIsNamedWithThePagesItLacks) {
  const std::string me = program_invocation_short_name;
  struct Case {
    std::size_t screen, sequence;
    std::string said;  // after the file's name, on both
  };
  // A partly present page counts as missing: 100 bytes of page 3 leave 2 whole pages, and a third
  // sequence one byte short leaves 2 as well.
  const Case kCases[] = {
      {2 * kPageFileBytes + 100, 4 * kSequenceBytes,
       "short file: 2 of its 4 pages missing (pages 3-4)"},
      {3 * kPageFileBytes, 4 * kSequenceBytes, "short file: 1 of its 4 pages missing (page 4)"},
      {4 * kPageFileBytes, 3 * kSequenceBytes - 1,
       "short file: 2 of its 4 pages missing (pages 3-4)"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.said);
    console.Keys.clear();
    console.Seen.clear();
    console.Type("x");
    bool isSequence = c.sequence < 4 * kSequenceBytes;
    const std::string& file = isSequence ? Sequence : Screen;
    EXPECT_EQ(Read(c.screen, c.sequence), me + ": " + file + ": " + c.said + "\n");
    std::string name = isSequence ? "t.inp" : "T.PIC";
    EXPECT_TRUE(console.Said(" " + name + ": " + c.said + " -- Press a key"));
    EXPECT_FALSE(console.KeysLeft());
    EXPECT_EQ(forms.Library.PageImages[4][0], isSequence ? ' ' : 0);  // page 4 blank when cut
  }
  // Beeps is not reset between the cases, so it adds up one for each of the three reports.
  EXPECT_EQ(console.Beeps, 3);
}

TEST_F(ShortLibraryTest, BothFilesShortAreNamedInTurnAndCompleteFilesSayNothing) {
  // One key for each of the two reports.
  console.Type("ab");
  std::string said = Read(3 * kPageFileBytes, kSequenceBytes);
  EXPECT_NE(said.find(Screen + ": short file: 1 of its 4 pages"), std::string::npos);
  EXPECT_NE(said.find(Sequence + ": short file: 3 of its 4 pages"), std::string::npos);
  EXPECT_FALSE(console.KeysLeft());

  console.Seen.clear();
  EXPECT_EQ(Read(4 * kPageFileBytes, 4 * kSequenceBytes), "");  // no key is waited for
  EXPECT_FALSE(console.Said("short file"));
}

TEST_F(ShortLibraryTest, AScreenFileCutInPageOneEndsTheProgramNamingTheFile) {
  // The last size is the longest cut that still lacks a whole page 1.
  for (std::size_t bytes : {std::size_t{0}, std::size_t{100}, std::size_t{kPageFileBytes - 1}}) {
    SCOPED_TRACE(bytes);
    EXPECT_EQ(fault::RunTimeErrorOf([&]() { Read(bytes, 4 * kSequenceBytes); }),
              Screen + ": short file: page 1 is missing or cut");
  }
  EXPECT_EQ(console.Shows, 0);
}

}  // namespace
