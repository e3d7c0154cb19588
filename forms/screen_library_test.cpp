/*
 * Checks the library through real temporary files: page and sequence bytes built by hand must land
 * at their offsets, a missing file must give the exact message, and damaged files must survive
 * display, editing and printing. The last test drives ShowPage with a FakeConsole and a stub
 * printer; it expects only that both reads succeed, and relies on the sanitizers to catch an
 * access out of bounds.
 */
#include "forms/screen_library.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/show_page.h"

namespace {

// The process id in the name keeps test processes running at the same time from overwriting each
// other's files.
std::filesystem::path TempFile(const std::string& name, const std::string& bytes) {
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("screen_library_test_" + std::to_string(getpid()) + name);
  std::ofstream(path, std::ios::binary) << bytes;
  return path;
}

// One page of a screen file: an image of 'P' cells in attribute 1F and two fields.
std::string PageBytes(char fill) {
  std::string page(kPageFileBytes, '\0');
  for (int i = 0; i < kImageBytes; i += 2) {
    page[i] = fill;
    page[i + 1] = 0x1F;
  }
  // Six bytes per descriptor: a real at row 2, column 10, width 8 with 2 decimals, then a string
  // at row 3, column 10, width 20.
  const std::uint8_t fields[] = {kRealField, 0, 2, 10, 8, 2, kStringField, 0, 3, 10, 20, 0};
  for (int i = 0; i < 12; ++i) page[kImageBytes + i] = static_cast<char>(fields[i]);
  page[kImageBytes + 637] = 2;
  return page;
}

TEST(ScreenLibraryTest, ReadsPagesTablesAndSequencesAtTheirOffsets) {
  auto pic = TempFile("a.PIC", PageBytes('P') + PageBytes('Q'));
  std::string sequences(2 * kSequenceBytes, '\0');
  // The two records differ in their first step, and only page 2 has a step count, so swapped
  // records fail the checks below.
  sequences[0] = 2;
  sequences[kSequenceBytes] = 1;
  sequences[kSequenceBytes + 127] = 1;
  auto inp = TempFile("a.inp", sequences);
  ScreenLibrary library;
  EXPECT_EQ(ReadScreenFile(library, pic.string(), 2), "");
  EXPECT_EQ(ReadSequenceFile(library, inp.string()), "");
  EXPECT_EQ(library.PageImages[2][0], 'Q');
  EXPECT_EQ(FieldCount(library.PageFields[1]), 2);
  EXPECT_EQ(library.PageFields[1].Fields[1].Width, 20);
  EXPECT_EQ(FieldOffset(library.PageFields[1], 2), 8);  // 2 + one real
  EXPECT_EQ(library.PageSequences[1].Steps[0], 2);
  EXPECT_EQ(library.PageSequences[2].Steps[127], 1);
  std::filesystem::remove(pic);
  std::filesystem::remove(inp);
}

TEST(ScreenLibraryTest, AMissingFileNamesTheFileAndTheReason) {
  ScreenLibrary library;
  std::string error = ReadScreenFile(library, "/nonexistent/MIX.PIC", 28);
  EXPECT_EQ(error, "/nonexistent/MIX.PIC: No such file or directory");
}

// Truncated and garbage files load without error, and every page of them can be shown and
// edited without touching memory outside a buffer (run under the sanitizers).
TEST(ScreenLibraryTest, TruncatedAndGarbageFilesAreSafeToShowAndEdit) {
  std::mt19937 random(12345);
  // 14440 bytes: three whole pages and 1000 bytes of a fourth, so the last of the four pages
  // requested below is cut inside its image.
  std::string garbage(3 * kPageFileBytes + 1000, '\0');
  for (char& c : garbage) c = static_cast<char>(random());
  std::string truncated = PageBytes('P').substr(0, kPageFileBytes / 2);
  for (const std::string& bytes : {garbage, truncated}) {
    auto pic = TempFile("b.PIC", bytes);
    // 300 bytes make two whole sequences and 44 bytes of a third; page 4 gets none.
    auto inp = TempFile("b.inp", bytes.substr(0, 300));
    FakeConsole console;
    FormsState forms(console, 293);
    EXPECT_EQ(ReadScreenFile(forms.Library, pic.string(), 4), "");
    EXPECT_EQ(ReadSequenceFile(forms.Library, inp.string()), "");
    for (int page = 1; page <= 4; ++page) {
      forms.CurrentPage = page;
      LoadFieldSequence(forms);
      for (int step = 1; step <= 3; ++step) {
        console.Type("12{Bksp}x.5\r");
        std::uint8_t key = 0;
        // Even pages take the overlay path, in which a zero character leaves the screen cell as it
        // was.
        ShowPage(forms, page, kScreenMode, page % 2 == 0, SequenceField(forms, step), true, "\x1b",
                 key);
      }
      std::uint8_t key = 0;
      forms.Printer = [](const std::string&, const std::string&) {
        return PrintOutcome{true, "nowhere"};
      };
      ShowPage(forms, page, kPrinterMode, false, 0, false, "", key);
    }
    std::filesystem::remove(pic);
    std::filesystem::remove(inp);
  }
}

}  // namespace
