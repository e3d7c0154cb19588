/*
 * Drives the file list, the directory command and the error report with scripted keys, then reads
 * the rows and colours of a fake console. The names come from real files in a temporary folder,
 * and the library holds just the two pages these services use. A script that ends without a key to
 * leave the list throws KeyScriptEnded, which some tests use to look at the screen while a name is
 * still highlighted.
 */
#include "forms/file_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/test_library.h"

namespace {

namespace fs = std::filesystem;

// A folder of its own under /tmp, removed with the test.
struct TempDirectory {
  // mkdtemp writes the chosen name over the X's, so it needs a buffer of its own that it may
  // change.
  TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "filelist.XXXXXX").string();
    Path = mkdtemp(pattern.data());
  }
  // The error_code form keeps a failed removal from throwing out of the destructor.
  ~TempDirectory() {
    std::error_code ignored;
    fs::remove_all(Path, ignored);
  }
  // The stream is a temporary, so the file is closed when the statement ends.
  void Touch(const std::string& name) const { std::ofstream(Path / name) << "x"; }
  fs::path Path;
};

// The data directory starts without a final '/', which lets the tests see that the commands add
// it. Page 19 has no fields; page 20 has one string of 44 at row 6, column 19.
class FileListTest : public testing::Test {
 protected:
  FileListTest() : forms(console, 293) {
    AddTestPage(forms.Library, kFileListPage, {}, {}, ' ', 0x71);
    AddTestPage(forms.Library, kDataDirectoryPage, {{kStringField, 6, 19, 44, 0}}, {1});
    forms.DataDirectory = folder.Path.string();
  }

  // The names 00.MIX, 01.MIX, ... in the folder.
  void MakeFiles(int count) {
    for (int k = 0; k < count; ++k) {
      // The leading zero makes the order by character codes the order of the numbers, as long as
      // there are at most 100 files.
      std::string name = (k < 10 ? "0" : "") + std::to_string(k) + ".MIX";
      folder.Touch(name);
    }
  }
  // The keys are queued before the call because SelectFile does not return until it has read Enter
  // or Esc.
  std::string Pick(const std::string& keys) {
    console.Type(keys);
    return SelectFile(forms, "*.MIX");
  }
  // The text of a grid cell: 13 cells at screen column 15c + 10 of row 6 + r.
  std::string CellAt(int screenRow, int c) {
    // Screen columns count from 1 and the string from 0, hence 9 in place of 10.
    return console.RowText(screenRow).substr(15 * c + 9, 13);
  }

  // Members are built in this order, and forms needs the console in its constructor.
  TempDirectory folder;
  FakeConsole console;
  FormsState forms;
};

TEST(WildcardTest, ExtensionMatchesInEitherCase) {
  struct Case {
    const char* wildcard;
    const char* name;
    bool matches;
  };
  // "a.b.mix" makes the star give up its first dot and try the second. "A.MIX.bak" shows that the
  // match must reach the end of the name. In "A.GAS" the '?' takes the dot, and the dot of the
  // wildcard then meets G.
  const Case kCases[] = {
      {"*.MIX", "A.MIX", true},      {"*.MIX", "a.mix", true},   {"*.MIX", "Tank.Mix", true},
      {"*.MIX", "a.b.mix", true},    {"*.MIX", "a.mixx", false}, {"*.MIX", "amix", false},
      {"*.MIX", "A.MIX.bak", false}, {"*.GAS", "A.MIX", false},  {"A?.GAS", "ab.gas", true},
      {"A?.GAS", "A.GAS", false},    {"*", "anything", true},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.wildcard) + " " + c.name);
    EXPECT_EQ(MatchesWildcard(c.wildcard, c.name), c.matches);
  }
}

TEST_F(FileListTest, NamesAreSortedIntoTheGridAndRightRightEnterPicksTheThird) {
  // Created out of order, with one name that the wildcard must leave out.
  for (const char* name : {"C.MIX", "A.MIX", "B.MIX", "d.mix", "notes.txt"}) folder.Touch(name);
  EXPECT_EQ(Pick("{Right}{Right}\r"), "C.MIX");
  EXPECT_FALSE(forms.IoFailed);
  forms.Screen.Flush();
  EXPECT_EQ(CellAt(6, 0), "A.MIX        ");
  EXPECT_EQ(CellAt(6, 1), "B.MIX        ");
  EXPECT_EQ(CellAt(6, 2), "C.MIX        ");
  EXPECT_EQ(CellAt(6, 3), "d.mix        ");  // character codes: lower case after upper
  // The picked name is in column 2, which starts at 15 x 2 + 10 = 40.
  EXPECT_EQ(console.AttrAt(6, 40), 0x71);    // unhighlighted again after Enter
  EXPECT_NE(console.RowText(5).find(forms.DataDirectory + "*.MIX"), std::string::npos);
  EXPECT_EQ(forms.DataDirectory.back(), '/');
}

TEST_F(FileListTest, TheCurrentNameIsWhiteOnRedAndTheRowBelowTellsTheCount) {
  MakeFiles(3);
  // No Enter follows, so the highlight is still on when the script runs out.
  console.Type("{Right}");
  EXPECT_THROW(SelectFile(forms, "*.MIX"), KeyScriptEnded);
  // One step right is column 1, at 15 + 10 = 25; the first name at 10 is back in the list colour.
  EXPECT_EQ(console.AttrAt(6, 25), 0x4F);
  EXPECT_EQ(console.AttrAt(6, 10), 0x71);
  std::string status = console.RowText(18).substr(9, 58);
  EXPECT_EQ(status.substr(0, 6), "01.MIX");
  EXPECT_EQ(status.substr(status.size() - 7), "3 files");
}

// 30 names fill rows 0-7, row 7 holding two; Down moves only onto a name.
TEST_F(FileListTest, DownMovesOnlyWhereTheRowBelowHoldsANameInTheColumn) {
  MakeFiles(30);
  struct Case {
    const char* keys;
    const char* picked;
  };
  // Six rows down and three right is 6 x 4 + 3 = 27; below it would be 31, past the last name, so
  // Down is refused. From column 1 the place below is 29, which exists. In the third case the
  // fourth Right is refused, so Left goes from 3 to 2.
  const Case kCases[] = {
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Right}{Right}{Down}\r", "27.MIX"},
      {"{Down}{Down}{Down}{Down}{Down}{Down}{Right}{Down}\r", "29.MIX"},
      {"{Right}{Right}{Right}{Right}{Left}\r", "02.MIX"},  // no column 4
      {"{Up}{Left}\r", "00.MIX"},                          // nothing above or left of 0, 0
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Pick(c.keys), c.picked);
  }
}

TEST_F(FileListTest, SixtyNamesScrollByOneRowBelowRowElevenAndBackUp) {
  MakeFiles(60);  // 15 rows
  std::string down;
  // Twelve steps reach list row 12, one more than the grid can show from row 0, so the list
  // scrolls once.
  for (int k = 0; k < 12; ++k) down += "{Down}";
  console.Type(down);
  EXPECT_THROW(SelectFile(forms, "*.MIX"), KeyScriptEnded);
  EXPECT_EQ(CellAt(6, 0), "04.MIX       ");   // row 1 at the top
  EXPECT_EQ(CellAt(17, 0), "48.MIX       ");  // row 12 at the bottom, highlighted
  EXPECT_EQ(console.AttrAt(17, 10), 0x4F);
  // The status line counts rows from 1: the grid shows rows 1 to 12 of the list, written as 2-13.
  EXPECT_NE(console.RowText(18).find("60 files, rows 2-13 of 15"), std::string::npos);

  std::string up;
  for (int k = 0; k < 12; ++k) up += "{Up}";
  // On the way up the list scrolls back at the last step alone, when the highlight moves from row
  // 1 to row 0.
  EXPECT_EQ(Pick(down + up + "\r"), "00.MIX");
  EXPECT_EQ(CellAt(6, 0), "00.MIX       ");
}

TEST_F(FileListTest, AnEmptyOrMissingFolderSaysSoAndEnterReturnsNoName) {
  // The first folder exists and is empty, the second does not exist; both must end the same way.
  for (std::string directory : {folder.Path.string(), folder.Path.string() + "/none"}) {
    SCOPED_TRACE(directory);
    forms.DataDirectory = directory;
    // A single Enter is enough: it ends the wait after the message, stays in the queue and then
    // leaves the empty list. If the wait used it up, the script would run out and throw.
    EXPECT_EQ(Pick("\r"), "");
    EXPECT_TRUE(forms.IoFailed);
    EXPECT_NE(console.RowText(25).find("Error in Path or File not found"), std::string::npos);
  }
}

TEST_F(FileListTest, ALongNameIsCutInItsColumnAndReturnedWhole) {
  folder.Touch("pilot_reactor_2024_rev3.MIX");
  // A line feed is allowed in a file name on Linux. The name sorts first, b before p, so one Right
  // reaches the long one.
  folder.Touch("bad\nname.MIX");
  EXPECT_EQ(Pick("{Right}\r"), "pilot_reactor_2024_rev3.MIX");
  EXPECT_EQ(CellAt(6, 0), "bad?name.MIX ");  // a control code never reaches the screen
  EXPECT_EQ(CellAt(6, 1), "pilot_reacto~");
  // The status row has room for all 27 characters that the cell cuts to 13.
  EXPECT_EQ(console.RowText(18).substr(9, 27), "pilot_reactor_2024_rev3.MIX");
}

TEST_F(FileListTest, EscLeavesTheListWithoutAName) {
  MakeFiles(3);
  EXPECT_EQ(Pick("{Right}\x1b"), "");
  // Esc and a failed listing both return an empty name; the flag tells them apart.
  EXPECT_FALSE(forms.IoFailed);
}

TEST_F(FileListTest, ChangeDataDirectoryStoresTheEntryWithASeparator) {
  // The first typed character replaces the directory offered, so the entry does not have to be
  // cleared first.
  console.Type("/tmp/cases\r");
  ChangeDataDirectory(forms);
  EXPECT_EQ(forms.DataDirectory, "/tmp/cases/");
}

TEST_F(FileListTest, AnEmptiedEntryKeepsTheDataDirectory) {
  // Typing starts a new entry, so a blank, or a typed character taken back, empties it.
  for (const char* keys : {" \r", "x{Bksp}\r", "   \r"}) {
    SCOPED_TRACE(keys);
    // Set again for each case, since the command changes it in place.
    forms.DataDirectory = "/tmp/cases/";
    console.Type(keys);
    ChangeDataDirectory(forms);
    EXPECT_EQ(forms.DataDirectory, "/tmp/cases/");
  }
}

TEST_F(FileListTest, ADirectoryWithCharactersOutsideAsciiIsShownAndKeptWhole) {
  // The lone byte E4 is not valid UTF-8 before an n, so the screen gets '?' for it. Each escape
  // ends where it should because h and n are not hex digits.
  forms.DataDirectory = "/srv/K\xC3\xBChlung/t\xE4nke";  // u umlaut in UTF-8, a Latin-1 byte
  console.Type("\r");
  ChangeDataDirectory(forms);
  EXPECT_NE(console.RowText(6).find("/srv/Kühlung/t?nke "), std::string::npos);
  // The untouched entry is not converted back, which would have stored the '?' in the path.
  EXPECT_EQ(forms.DataDirectory, "/srv/K\xC3\xBChlung/t\xE4nke/");
}

TEST_F(FileListTest, LeavingTheFieldUntouchedKeepsALongDirectoryWhole) {
  std::string longDirectory = "/srv/projects/plant-7/mixing/vessel-design/cases/2024";
  // Without a directory longer than the field nothing would be cut, and the cases below would
  // prove nothing.
  ASSERT_GT(longDirectory.size(), 44u);
  // Three ways to leave the field without typing: Enter, Esc and an arrow key.
  for (const char* keys : {"\r", "\x1b", "{Down}"}) {
    SCOPED_TRACE(keys);
    forms.DataDirectory = longDirectory;
    console.Type(keys);
    ChangeDataDirectory(forms);
    EXPECT_EQ(forms.DataDirectory, longDirectory + "/");
    EXPECT_EQ(console.RowText(6).substr(18, 44), longDirectory.substr(0, 44));
  }
  forms.DataDirectory = longDirectory;
  // A real entry still replaces the whole directory, including the part the field could not show.
  console.Type("/srv/x\r");
  ChangeDataDirectory(forms);
  EXPECT_EQ(forms.DataDirectory, "/srv/x/");
}

TEST(IoErrorTextTest, TheTableAndTheUnknownCodes) {
  struct Case {
    int code;
    const char* text;
  };
  // The last two are outside the table: 5 is padded to three places, 100 fills them.
  const Case kCases[] = {
      {1, "File does not exist"},         {2, "File not open for input"},
      {3, "File not open for output"},    {4, "File not open"},
      {16, "Error in numeric format"},    {32, "Operation not allowed on logical device"},
      {33, "Not allowed in direct mode"}, {34, "Assign to standard files not allowed"},
      {144, "Record length mismatch"},    {145, "Seek beyond end of file"},
      {153, "Unexpected end-of-file"},    {240, "Disk write error"},
      {241, "Directory is full"},         {242, "File size overflow"},
      {255, "File disappeared"},          {5, "unknown I/O error   5"},
      {100, "unknown I/O error 100"},
  };
  for (const Case& c : kCases) EXPECT_EQ(IoErrorText(c.code), c.text) << c.code;
}

TEST(IoErrorTextTest, PlatformErrorsMapToTheCodesOfTheTable) {
  struct Case {
    int error, read, write;
  };
  // Each row holds errno, the read code and the write code. EROFS, ENOSPC, EDQUOT and EFBIG have
  // no case on the read side and fall to 100 there.
  const Case kCases[] = {
      {0, 0, 0},          {ENOENT, 1, 3},    {ENOTDIR, 1, 3}, {EACCES, 2, 3},
      {EPERM, 2, 3},      {EROFS, 100, 3},   {EMFILE, 4, 4},  {ENOSPC, 100, 240},
      {EDQUOT, 100, 240}, {EFBIG, 100, 242}, {EIO, 100, 240},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(ReadErrorCode(c.error), c.read);
    EXPECT_EQ(WriteErrorCode(c.error), c.write);
  }
}

TEST_F(FileListTest, CheckIoResultReportsOnRow24AndLeavesTheKey) {
  // Success must neither beep nor wait: no key is queued yet, so a wait would have nothing to
  // read.
  CheckIoResult(forms, 0);
  EXPECT_FALSE(forms.IoFailed);
  EXPECT_EQ(console.Beeps, 0);

  console.Type("x");
  CheckIoResult(forms, 153, "A.MIX: 585 bytes, a case holds 586");
  forms.Screen.Flush();
  EXPECT_TRUE(forms.IoFailed);
  // The text has 22 characters; the 23rd, a blank, shows that nothing follows it directly.
  EXPECT_EQ(console.RowText(24).substr(0, 23), "Unexpected end-of-file ");
  EXPECT_NE(console.RowText(25).find("A.MIX: 585 bytes"), std::string::npos);
  EXPECT_EQ(console.Beeps, 1);
  EXPECT_TRUE(console.KeysLeft());  // the key waited for stays for the next input
}

TEST_F(FileListTest, InitFileUnitStartsInTheCurrentDirectoryBlueOnGrey) {
  // Set beforehand so that the clearing can be seen; the fixture's temporary folder does the same
  // for the directory.
  forms.CaseFileName = "OLD.MIX";
  InitFileUnit(forms);
  EXPECT_EQ(forms.DataDirectory, fs::current_path().string());
  EXPECT_TRUE(forms.OverlayFlag);
  EXPECT_TRUE(forms.DrawValuesFlag);
  EXPECT_EQ(forms.ExitKeys, "\x1b");
  EXPECT_EQ(forms.ResultKey, 32);
  // Background 7 in the high four bits and colour 1 in the low four: 7 x 16 + 1 = 0x71.
  EXPECT_EQ(forms.Screen.TextAttr, 0x71);
  EXPECT_EQ(forms.CaseFileName, "");
}

}  // namespace
