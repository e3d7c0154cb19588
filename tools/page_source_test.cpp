/*
 * Checks the page compiler, the dump and the text rendering by feeding them page sources written
 * as string literals or read from the source tree, and comparing bytes, texts or messages. A
 * source goes through CompilePageSource into a CompiledPage, PutPage sets that into a library of
 * blank pages, and the byte functions turn the library into file contents that the tests index
 * directly. Folder tests go through CompileFolders, and the round trips feed DumpPage's output
 * back into it. Errors collect in a vector that the compile calls append to, so an empty vector is
 * the sign of success.
 */
#include "tools/page_source.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifndef TESSALY_SOURCE_DIR
// Without a definition from the build, the page folders are looked up from the working directory.
// The value has to be a string literal, because one test joins it to a path by placing the two
// literals side by side.
#define TESSALY_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class TempFolder {
 public:
  // The path combines the test's name and the process id, so tests running at the same time in
  // separate processes do not share a folder. Two objects within one test would get the same path.
  TempFolder() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    Path = fs::temp_directory_path() /
           ("pagec_" + std::string(test->name()) + "_" + std::to_string(getpid()));
    // Clears what an earlier process with the same id may have left behind; stray page files there
    // would be compiled along with those of the test.
    fs::remove_all(Path);
    fs::create_directories(Path);
  }
  ~TempFolder() { fs::remove_all(Path); }
  // Binary mode writes the newlines as they are given. The stream is a temporary, so the file is
  // closed and complete when Write returns.
  void Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path / name, std::ios::binary) << text;
  }
  fs::path Path;
};

std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

// Compiles for the messages alone and drops the page. A recordSize of 0 switches off the check
// that the values fit the page record, which lets a case reach a different limit.
std::vector<std::string> ErrorsOf(const std::string& source, int recordSize = 293) {
  std::vector<std::string> errors;
  CompilePageSource(source, "t.page", recordSize, errors);
  return errors;
}

// The cast keeps codes above 127 positive where char is signed, so 0x82 compares as 130. at()
// throws beyond the end, so a file that is too short fails the test instead of being read outside
// its bounds.
std::uint8_t Byte(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint8_t>(bytes.at(at));
}

// Two cells of text (the second coloured by the map), a real input and a string result numbered
// against the reading order, and a character outside ASCII.
constexpr const char* kSmallPage =
    "# a small page\n"
    "page 2\n"
    "title Small\n"
    "attr 1F\n"
    "input 70\n"
    "result 1E\n"
    "colors\n"
    "  w 4F\n"
    "image\n"
    "AB ##.# ####\n"
    "\xC3\xA9\n"  // é
    "end\n"
    "map\n"
    ".w\n"
    "end\n"
    "fields\n"
    "  2 real input\n"
    "  1 string result\n"
    "end\n"
    "steps 2\n";

TEST(PageCompileTest, SmallPageGivesTheseExactBytes) {
  std::vector<std::string> errors;
  PageSource source = CompilePageSource(kSmallPage, "small.page", 293, errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  EXPECT_EQ(source.Page, 2);
  EXPECT_EQ(source.Title, "Small");
  ScreenLibrary library = BlankLibrary(2);
  PutPage(library, 2, source.Compiled);
  std::string pic = ScreenFileBytes(library);
  std::string inp = SequenceFileBytes(library);
  ASSERT_EQ(pic.size(), 8960u);  // 2 x 4480
  ASSERT_EQ(inp.size(), 256u);   // 2 x 128

  // Page 1 has no source: spaces in 07, a field table of zeros.
  EXPECT_EQ(Byte(pic, 0), 0x20);
  EXPECT_EQ(Byte(pic, 1), 0x07);
  EXPECT_EQ(Byte(pic, 3838), 0x20);
  // ASSERT stops at the first wrong byte, so a bad table does not print hundreds of failures.
  for (int at = 3840; at < 4480; ++at) ASSERT_EQ(Byte(pic, at), 0) << at;

  // Page 2 from byte 4480; cell (r, c) at (r - 1) x 160 + (c - 1) x 2.
  struct Cell {
    int Row, Column;
    std::uint8_t Char, Attr;
  };
  const Cell kCells[] = {
      {1, 1, 'A', 0x1F},  {1, 2, 'B', 0x4F},                        // the map's w
      {1, 3, ' ', 0x1F},  {1, 4, ' ', 0x70},                        // field 2, an input: "##.#"
      {1, 7, ' ', 0x70},  {1, 8, ' ', 0x1F},   {1, 9, ' ', 0x1E},   // field 1, a result: "####"
      {1, 12, ' ', 0x1E}, {1, 13, ' ', 0x1F},  {2, 1, 0x82, 0x1F},  // é is CP437 130
      {2, 2, ' ', 0x1F},  {24, 80, ' ', 0x1F},
  };
  // A handful of cells is enough here: each side of a field's edges, the mapped letter, the
  // character outside ASCII, and the last cell of the page.
  for (const Cell& c : kCells) {
    SCOPED_TRACE(testing::Message() << "row " << c.Row << " column " << c.Column);
    // Row 2 column 1 gives 4480 + 160 + 0 = 4640. Row 24 column 80 gives 4480 + 3680 + 158 = 8318,
    // and its attribute at 8319 is the last byte of the image.
    std::size_t at = 4480 + (c.Row - 1) * 160 + (c.Column - 1) * 2;
    EXPECT_EQ(Byte(pic, at), c.Char);
    EXPECT_EQ(Byte(pic, at + 1), c.Attr);
  }
  // The field table after the image: field j at 6 x (j - 1), the count at 637.
  const std::uint8_t kTable[12] = {
      4, 0, 1, 9, 4, 0,  // field 1: string, row 1, column 9, width 4
      2, 0, 1, 4, 4, 1,  // field 2: real, row 1, column 4, width 4, 1 decimal
  };
  // The table of page 2 starts at 8320. The fields stand in it by their number, not by their place
  // on the screen, so field 1 comes first although its run is the second one in the row.
  std::size_t table = 4480 + 3840;
  for (int i = 0; i < 12; ++i) EXPECT_EQ(Byte(pic, table + i), kTable[i]) << "table byte " << i;
  // Everything behind the two entries has to be zero except the count of fields, so unused slots
  // are checked as well.
  for (int i = 12; i < 640; ++i)
    EXPECT_EQ(Byte(pic, table + i), i == 637 ? 2 : 0) << "table byte " << i;
  // The edit order of page 2 in record 1: step 1 edits field 2; one step in all.
  for (int i = 0; i < 128; ++i) EXPECT_EQ(Byte(inp, i), 0);
  // A sequence record holds the field numbers from its first byte on and the number of steps in
  // its last, byte 127. For page 2 these are bytes 128 and 255 of the file.
  EXPECT_EQ(Byte(inp, 128), 2);
  for (int i = 1; i < 127; ++i) EXPECT_EQ(Byte(inp, 128 + i), 0);
  EXPECT_EQ(Byte(inp, 255), 1);
}

// A '~' stands for a transparent cell, stored as character 0, while a typed space is stored as
// 0x20. The two must stay apart, since one lets the page below show and the other hides it.
TEST(PageCompileTest, OverlayLeavesOutTheCellsItDoesNotCover) {
  std::vector<std::string> errors;
  PageSource source = CompilePageSource(
      "page 1\noverlay yes\nattr 70\nimage\n~x~~ \n\n~~#\nend\nfields\n"
      "  1 char input\nend\n",
      "o.page", 0, errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  const ScreenImage& image = source.Compiled.Image;
  // Reads the character byte of a cell counted from 1; its attribute is the byte after it.
  auto ch = [&](int row, int column) { return image[(row - 1) * 160 + (column - 1) * 2]; };
  EXPECT_EQ(ch(1, 1), 0);
  EXPECT_EQ(ch(1, 2), 'x');
  EXPECT_EQ(ch(1, 5), ' ');  // a written space covers the page below
  EXPECT_EQ(ch(1, 6), 0);    // past the end of the line
  EXPECT_EQ(ch(2, 1), 0);    // an empty line
  EXPECT_EQ(ch(3, 3), ' ');  // a field's cell
  EXPECT_EQ(ch(24, 80), 0);  // rows the image leaves out
  // The cell at row 1 column 1 is transparent by its character alone: its attribute byte still
  // holds the page's attr.
  EXPECT_EQ(image[1], 0x70);
}

TEST(PageCompileTest, LibrariesOfBothProgramsHaveTheirFileSizes) {
  TempFolder folder;
  struct Case {
    int Pages;
    std::size_t Pic, Inp;
  };
  const Case kCases[] = {{28, 125440, 3584}, {29, 129920, 3712}};  // 4480 and 128 a page
  for (const Case& c : kCases) {
    ScreenLibrary library;
    std::vector<std::string> errors;
    // An empty folder and a missing one: every page blank.
    ASSERT_TRUE(CompileFolders({folder.Path.string(), (folder.Path / "none").string()}, c.Pages,
                               293, library, errors))
        << Joined(errors);
    EXPECT_EQ(ScreenFileBytes(library).size(), c.Pic);
    EXPECT_EQ(SequenceFileBytes(library).size(), c.Inp);
    for (int p = 1; p <= c.Pages; ++p) EXPECT_TRUE(IsBlankPage(library, p)) << p;
  }
}

TEST(PageCompileTest, PagesComeFromEveryFolderAndTheRestStayBlank) {
  TempFolder folder;
  fs::create_directories(folder.Path / "a");
  fs::create_directories(folder.Path / "b");
  // The temporary streams close at the end of their statements, so the files are on disk before
  // CompileFolders reads them.
  std::ofstream(folder.Path / "a" / "page01.page") << "page 1\nimage\nOne\nend\n";
  std::ofstream(folder.Path / "b" / "page03.page") << "page 3\nimage\nThree\nend\n";
  std::ofstream(folder.Path / "b" / "notes.txt") << "page 2\n";  // not a page file
  ScreenLibrary library;
  std::vector<std::string> errors;
  ASSERT_TRUE(CompileFolders({(folder.Path / "a").string(), (folder.Path / "b").string()}, 4, 293,
                             library, errors))
      << Joined(errors);
  // PageImages is indexed by the page number itself, from 1, and byte 0 of an image is the
  // character at row 1 column 1.
  EXPECT_EQ(library.PageImages[1][0], 'O');
  EXPECT_EQ(library.PageImages[3][0], 'T');
  EXPECT_TRUE(IsBlankPage(library, 2));
  EXPECT_TRUE(IsBlankPage(library, 4));
}

// Files are taken in name order, so first.page owns page 2 and second.page gets the message. Both
// faults are expected from one call: the compile does not stop at the first bad file.
TEST(PageCompileTest, LibraryErrorsNameTheFileAndThePage) {
  TempFolder folder;
  folder.Write("first.page", "page 2\n");
  folder.Write("second.page", "# the same page again\npage 2\n");
  folder.Write("third.page", "page 5\n");
  ScreenLibrary library;
  std::vector<std::string> errors;
  EXPECT_FALSE(CompileFolders({folder.Path.string()}, 4, 293, library, errors));
  std::string all = Joined(errors);
  std::string path = folder.Path.string() + "/";
  EXPECT_NE(all.find(path + "second.page:2:1: page 2 already comes from " + path + "first.page"),
            std::string::npos)
      << all;
  EXPECT_NE(all.find(path + "third.page:1:1: page 5 is outside 1..4 of this library"),
            std::string::npos)
      << all;
}

// The image part of a source: the page setting, then the lines given.
std::string PageWith(const std::string& body) { return "page 1\n" + body; }

TEST(PageCompileTest, MalformedSourcesAreRefusedWithTheirPlace) {
  std::string longLine(81, 'x');
  std::string rows25;
  for (int i = 0; i < 25; ++i) rows25 += "row\n";
  std::string runs107, list107;
  for (int i = 0; i < 107; ++i) {
    runs107 += "# ";
    if (i % 40 == 39) runs107 += "\n";
    list107 += "  " + std::to_string(i + 1) + " char result\n";
  }
  // A run as wide as the page. Runs end with their row, so several of these rows below each other
  // are separate fields of 80 cells.
  std::string wide = std::string(80, '#') + "\n";
  struct Case {
    const char* What;
    std::string Source;
    int RecordSize;
    // An empty message marks a source that must compile.
    std::string Message;  // what the first error says, place first
  };
  const Case kCases[] = {
      {"a line longer than 80 cells", PageWith("image\n" + longLine + "\nend\n"), 293,
       "t.page:3:81: the line is 81 cells long, a page has 80"},
      {"a box line of 80 cells fits", PageWith("image\n" + std::string(80, 'x') + "\nend\n"), 293,
       ""},
      {"more than 24 image lines", PageWith("image\n" + rows25 + "end\n"), 293,
       "t.page:27:1: more than 24 lines of image"},
      {"no CP437 code", PageWith("image\nVolume ft\xC2\xB3\nend\n"), 293,
       "t.page:3:10: '\xC2\xB3' (U+00B3) has no code in code page 437"},
      {"a tab", PageWith("image\na\tb\nend\n"), 293, "t.page:3:2: a tab"},
      {"not UTF-8", PageWith("image\nab\xFF\nend\n"), 293, "t.page:3:3: the line is not UTF-8"},
      {"more runs than field lines", PageWith("image\n## ##\nend\nfields\n 1 real input\nend\n"),
       293,
       "t.page:5:1: the image has 2 field runs, the fields list 1 lines; the first run without a "
       "line is on line 3 column 4"},
      {"a number outside 1..n",
       PageWith("image\n## ##\nend\nfields\n 1 real input\n 3 real input\nend\n"), 293,
       "t.page:7:1: field number 3 is outside 1..2"},
      {"a number twice", PageWith("image\n## ##\nend\nfields\n 1 real input\n 1 real input\nend\n"),
       293, "t.page:7:1: field 1 is listed twice (also on line 6)"},
      {"a second point", PageWith("image\n##.#.#\nend\nfields\n 1 real input\nend\n"), 293,
       "t.page:3:5: a second point in the field at column 1"},
      {"a point in an integer", PageWith("image\n##.#\nend\nfields\n 1 integer input\nend\n"), 293,
       "t.page:3:3: a point in integer field 1: only a real field has decimals"},
      {"a step of no field",
       PageWith("image\n## ##\nend\nfields\n 1 real input\n 2 real input\nend\nsteps 1 3\n"), 293,
       "t.page:9:9: step 2 edits field 3, the page has fields 1..2"},
      {"107 fields", PageWith("image\n" + runs107 + "\nend\nfields\n" + list107 + "end\n"), 0,
       "t.page:7:1: 107 fields: a page holds at most 106"},
      {"a bad attribute", PageWith("attr 1G\n"), 293, "t.page:2:6: bad attribute '1G'"},
      {"an unknown colour letter", PageWith("colors\n  h 1E\nimage\nab\nend\nmap\nhx\nend\n"), 293,
       "t.page:8:2: unknown colour letter 'x' (U+0078) (not in colors)"},
      // 4 strings of 80 take 4 x 81 bytes, with the 2 leading bytes 326 > 293.
      {"values beyond the record",
       PageWith("image\n" + wide + wide + wide + wide +
                "end\nfields\n 1 string input\n"
                " 2 string input\n 3 string input\n 4 string input\nend\n"),
       293,
       "t.page:8:1: the values of the fields take 326 bytes of the page record (2 + their packed "
       "sizes), more than its 293"},
      {"no page setting", "image\nx\nend\n", 293,
       "t.page:1:1: no page number: the file needs a line 'page N'"},
      {"an image without end", PageWith("image\nx\n"), 293,
       "t.page:2:1: the image section has no 'end'"},
      {"an unknown setting", PageWith("colour 1E\n"), 293, "t.page:2:1: unknown setting 'colour'"},
      {"an unknown kind", PageWith("image\n#\nend\nfields\n 1 float input\nend\n"), 293,
       "t.page:6:4: unknown field kind 'float'"},
      {"a setting twice", PageWith("attr 1F\nattr 1E\n"), 293,
       "t.page:3:1: a second 'attr' (the first is on line 2)"},
  };
  // Only the first error is compared, because one fault may bring others after it. The trace names
  // the case in a failure.
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> errors = ErrorsOf(c.Source, c.RecordSize);
    if (c.Message.empty()) {
      EXPECT_TRUE(errors.empty()) << Joined(errors);
    } else {
      // An ASSERT, because front() on an empty vector is undefined.
      ASSERT_FALSE(errors.empty());
      // The expected text is a prefix, so a case may leave out the tail of a long message.
      EXPECT_EQ(errors.front().substr(0, c.Message.size()), c.Message) << Joined(errors);
    }
  }
}

TEST(PageCompileTest, ThreeStringsAndARealFillTheRecordToTheByte) {
  // 3 x 81 + 6 + 2 = 251 bytes: a record of 251 holds them, one of 250 does not.
  std::string wide = std::string(80, '#') + "\n";
  std::string source = PageWith("image\n" + wide + wide + wide + "####\nend\nfields\n" +
                                " 1 string input\n 2 string input\n 3 string input\n"
                                " 4 real input\nend\n");
  EXPECT_TRUE(ErrorsOf(source, 251).empty()) << Joined(ErrorsOf(source, 251));
  // The overflow is one error for the page as a whole, not one for each field that no longer fits.
  EXPECT_EQ(ErrorsOf(source, 250).size(), 1u);
}

// Compiles the folders, dumps every page into a folder of its own, compiles that and compares.
void ExpectRoundTrip(const std::vector<std::string>& folders, int pages, int recordSize,
                     const fs::path& dumpFolder) {
  // The first library is the reference. Any difference between it and the one compiled from the
  // dumps means that DumpPage lost something.
  ScreenLibrary library;
  std::vector<std::string> errors;
  // A failing ASSERT leaves this helper only, not the test that called it. Passing it also proves
  // errors empty, which the second compile needs, since it appends to the same vector.
  ASSERT_TRUE(CompileFolders(folders, pages, recordSize, library, errors)) << Joined(errors);
  fs::create_directories(dumpFolder);
  for (int p = 1; p <= pages; ++p) {
    // A blank page needs no file: a number without a source compiles to a blank page again.
    if (IsBlankPage(library, p)) continue;
    std::string problem;
    std::string source = DumpPage(library, p, problem);
    ASSERT_TRUE(problem.empty()) << problem;
    // The file name is free, because the page number is read from the text. The suffix matters,
    // since the folder compile takes *.page files.
    std::ofstream(dumpFolder / ("page" + std::to_string(p) + ".page")) << source;
  }
  ScreenLibrary back;
  ASSERT_TRUE(CompileFolders({dumpFolder.string()}, pages, recordSize, back, errors))
      << Joined(errors);
  // Bytes are compared and not sources, as a dump may differ from the original in its title, its
  // colour letters and its comments.
  EXPECT_EQ(ScreenFileBytes(back), ScreenFileBytes(library));
  EXPECT_EQ(SequenceFileBytes(back), SequenceFileBytes(library));
}

TEST(PageDumpTest, TheTestLibraryCompilesBackToTheSameBytes) {
  TempFolder folder;
  ExpectRoundTrip({TESSALY_SOURCE_DIR "/forms/testpages"}, 4, 293, folder.Path);
}

TEST(PageDumpTest, BothProgramLibrariesCompileBackToTheSameBytes) {
  TempFolder folder;
  std::string root = TESSALY_SOURCE_DIR;
  std::vector<std::string> shared = {root + "/forms/pages", root + "/vessel/pages"};
  // Each program's library is the shared folders plus one of its own. A page number may come from
  // just one of the folders in such a list, or the compile refuses it.
  std::vector<std::string> mixer = shared, gas = shared;
  mixer.push_back(root + "/mixer/pages");
  gas.push_back(root + "/gasmixer/pages");
  // The two dumps go into separate subfolders, because pages of both in one folder would claim the
  // same numbers.
  ExpectRoundTrip(mixer, 28, 293, folder.Path / "mixer");
  ExpectRoundTrip(gas, 29, 345, folder.Path / "gas");
}

TEST(PageDumpTest, DumpOfASmallPageReadsAsItsSource) {
  std::vector<std::string> errors;
  PageSource source = CompilePageSource(kSmallPage, "small.page", 293, errors);
  ScreenLibrary library = BlankLibrary(2);
  PutPage(library, 2, source.Compiled);
  std::string problem;
  // What the library does not store cannot come back: the title becomes "Page 2", the colour
  // letter w becomes a, and the leading comment is gone. The settings are written out even where
  // the source left them to their defaults, as with "overlay no".
  EXPECT_EQ(DumpPage(library, 2, problem),
            "page 2\ntitle Page 2\noverlay no\nattr 1F\ninput 70\nresult 1E\ncolors\n  a 4F\n"
            "image\nAB ##.# ####\n\xC3\xA9\nend\nmap\n.a\nend\nfields\n  2 real input\n"
            "  1 string result\nend\nsteps 2\n");
  EXPECT_EQ(problem, "");
}

TEST(PageDumpTest, RefusesPagesNoSourceCanWrite) {
  // A case changes one cell or adds one field. Char 0 means no cell is changed, and a Field of
  // kind 0 means no second field.
  struct Case {
    const char* What;
    std::uint8_t Row, Column, Char;
    FieldDescriptor Field;
    std::string Message;
  };
  // The touching field starts at column 5, right behind field 1 in columns 1 to 4, so the two
  // would read as one run of 7. In the third case byte 11 is the last of field 2's six bytes, its
  // decimals: 4 decimals and a point do not fit in 4 cells.
  const Case kCases[] = {
      {"a '#' in the text", 2, 5, '#', {}, "page 1: the text has a '#' at row 2 column 5"},
      {"fields that touch",
       0,
       0,
       0,
       {kRealField, 0, 1, 5, 3, 0},
       "page 1: no page source gives back the same bytes (dump:"},
      {"decimals beyond the width",
       0,
       0,
       0,
       {kRealField, 0, 3, 1, 4, 4},
       "page 1: no page source gives back the same bytes: byte 11 of the field table differs"},
      {"a field off the page",
       0,
       0,
       0,
       {kCharField, 0, 25, 1, 1, 0},
       "page 1: field 2 does not lie on the page"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.What);
    ScreenLibrary library = BlankLibrary(1);
    // A reference, so the changes below go straight into the library. The faulty page is built by
    // hand because no source compiles to it.
    FieldTable& table = library.PageFields[1];
    table.Fields[0] = FieldDescriptor{kIntegerField, 0, 1, 1, 4, 0};  // cells 1-4 of row 1
    table.Count = 1;
    // For the '#' at row 2 column 5 this is byte 160 + 8 = 168 of the image.
    if (c.Char != 0) library.PageImages[1][(c.Row - 1) * 160 + (c.Column - 1) * 2] = c.Char;
    if (c.Field.Kind != 0) {
      table.Fields[1] = c.Field;
      // The count has to follow the added entry, or field 2 would not be part of the page.
      table.Count = 2;
    }
    std::string problem;
    // A refusal is an empty source together with a reason, so both are checked.
    EXPECT_EQ(DumpPage(library, 1, problem), "");
    EXPECT_EQ(problem.substr(0, c.Message.size()), c.Message) << problem;
  }
}

TEST(PageRenderTest, FieldsAsRunsOrAsTheValuesOfARecordOfZeros) {
  std::vector<std::string> errors;
  std::string source =
      "page 1\nimage\n Speed ####.# rpm  On #######  Name ####  Code ##  N ###\nend\n"
      "fields\n 1 real input\n 2 boolean input\n 3 string input\n 4 char input\n"
      " 5 integer result\nend\n";
  PageSource page = CompilePageSource(source, "r.page", 293, errors);
  ASSERT_TRUE(errors.empty()) << Joined(errors);
  ScreenLibrary library = BlankLibrary(1);
  PutPage(library, 1, page.Compiled);
  std::string runs = RenderPage(library, 1, false);
  std::string values = RenderPage(library, 1, true);
  // Only row 1 holds text, so the comparison stops at the first line break.
  EXPECT_EQ(runs.substr(0, runs.find('\n')),
            " Speed ####.# rpm  On #######  Name ####  Code ##  N ###");
  // 0.0 right-aligned in 6, FALSE and two spaces, an empty string, character 0 as a space,
  // 0 right-aligned in 3.
  EXPECT_EQ(values.substr(0, values.find('\n')),
            " Speed    0.0 rpm  On FALSE    Name       Code     N   0");
  // Empty rows still give a line, and the last line ends with a break too, hence 24 and not 23.
  EXPECT_EQ(std::count(values.begin(), values.end(), '\n'), 24);
}

}  // namespace
