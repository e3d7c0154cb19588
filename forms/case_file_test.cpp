/*
 * Checks reading and writing fixed-size case records, first through the file functions directly
 * and then through the load and save dialogues. The tests work on real files in a temporary folder
 * that is removed afterwards. Dialogue tests queue a key script on a fake console, run the
 * dialogue to its end, and then compare the return value, the files on disk, the remembered name
 * and the screen rows. A script must hold every key the dialogue asks for, because running out of
 * keys throws. Failures are provoked with real system limits and permissions, so the old file, the
 * caller's record and the remembered name can be checked for survival.
 */
#include "forms/case_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/fake_console.h"
#include "forms/file_list.h"
#include "forms/forms_state.h"
#include "forms/test_library.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kSize = 586;
constexpr int kNamePage = 17;

// Byte i is seed + 7i modulo 256: seed 1 gives 1, 8, 15, and at i = 37 the sum 260 wraps to 4. Two
// different seeds differ at every position, so a mix of old and new content can't compare equal to
// either pattern.
std::vector<std::uint8_t> Pattern(std::size_t size, std::uint8_t seed) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i * 7);
  return bytes;
}

struct TempDirectory {
  TempDirectory() {
    std::string pattern = (fs::temp_directory_path() / "casefile.XXXXXX").string();
    // mkdtemp replaces the X's inside the buffer and returns a pointer into it, so the string must
    // be mutable and Path has to take its own copy before the buffer goes.
    Path = mkdtemp(pattern.data());
  }
  // A test may have taken away write permission on the folder, and then its entries could not be
  // deleted; the owner's rights come back first. The error_code overloads keep a failed cleanup
  // from throwing out of the destructor.
  ~TempDirectory() {
    std::error_code ignored;
    fs::permissions(Path, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(Path, ignored);
  }
  std::string File(const std::string& name) const { return (Path / name).string(); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and the
  // code under test sees all the bytes.
  void Put(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
    std::ofstream(Path / name, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // A file that cannot be opened comes back as an empty vector, which fails a comparison with any
  // non-empty pattern.
  std::vector<std::uint8_t> Get(const std::string& name) const {
    std::ifstream in(Path / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Every entry of the folder: a save leaves no temporary file behind.
  int Entries() const { return static_cast<int>(std::distance(fs::directory_iterator(Path), {})); }
  fs::path Path;
};

// The file size limit of the process for one test: writing past it fails with EFBIG, even
// for root, which no read-only directory stops.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &Saved);
    // By default SIGXFSZ ends the process; only with the signal ignored does the oversized write
    // return an error the code can report.
    OldHandler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = Saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so the destructor may raise
    // the soft one again without privileges.
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &Saved);
    signal(SIGXFSZ, OldHandler);
  }

 private:
  rlimit Saved{};
  sighandler_t OldHandler;
};

TEST(ReadCaseFileTest, ExactlyOneRecordIsRead) {
  TempDirectory folder;
  folder.Put("A.MIX", Pattern(kSize, 1));
  std::vector<std::uint8_t> longer = Pattern(kSize + 10, 2);
  folder.Put("LONG.MIX", longer);
  std::vector<std::uint8_t> record;
  EXPECT_TRUE(ReadCaseFile(folder.File("A.MIX"), kSize, record).Ok());
  EXPECT_EQ(record, Pattern(kSize, 1));
  // The record still holds A.MIX here, so this also shows that a read replaces the contents and
  // doesn't append. Of the 596 bytes in the file, the last 10 are ignored.
  EXPECT_TRUE(ReadCaseFile(folder.File("LONG.MIX"), kSize, record).Ok());
  EXPECT_EQ(record, std::vector<std::uint8_t>(longer.begin(), longer.begin() + kSize));
}

TEST(ReadCaseFileTest, FailuresLeaveTheRecordAsItWas) {
  TempDirectory folder;
  folder.Put("SHORT.MIX", Pattern(kSize - 1, 3));
  fs::create_directory(folder.Path / "DIR.MIX");
  struct Case {
    std::string path;
    int code;
    bool refused;
    const char* reason;
  };
  // Two kinds of failure: an error carries a nonzero code, while a path of the wrong kind is
  // refused with code 0. Reasons name only the last part of the path, so /dev/null appears as
  // "null".
  const Case kCases[] = {
      {folder.File("SHORT.MIX"), 153, false, "SHORT.MIX: 585 bytes, a case holds 586"},
      {folder.File("NONE.MIX"), 1, false, "NONE.MIX: No such file or directory"},
      {folder.File("DIR.MIX"), 0, true, "DIR.MIX is a directory, not a case file"},
      {"/dev/null", 0, true, "null is not a regular file, not a case file"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.path);
    std::vector<std::uint8_t> record = Pattern(kSize, 9);
    IoOutcome outcome = ReadCaseFile(c.path, kSize, record);
    EXPECT_EQ(outcome.Code, c.code);
    EXPECT_EQ(outcome.Refused, c.refused);
    EXPECT_EQ(outcome.Reason, c.reason);
    EXPECT_EQ(record, Pattern(kSize, 9));
  }
}

TEST(WriteCaseFileTest, CreatesOrReplacesThroughATemporaryFile) {
  TempDirectory folder;
  ASSERT_TRUE(WriteCaseFile(folder.File("NEW.MIX"), Pattern(kSize, 4)).Ok());
  EXPECT_EQ(folder.Get("NEW.MIX"), Pattern(kSize, 4));

  folder.Put("OLD.MIX", Pattern(900, 5));  // a longer old file is replaced whole
  fs::permissions(folder.Path / "OLD.MIX", fs::perms(0640));
  ASSERT_TRUE(WriteCaseFile(folder.File("OLD.MIX"), Pattern(kSize, 6)).Ok());
  EXPECT_EQ(folder.Get("OLD.MIX"), Pattern(kSize, 6));
  // A temporary file starts with a mode of its own, so the old file's 0640 survives only if the
  // save carries it over.
  EXPECT_EQ(fs::status(folder.Path / "OLD.MIX").permissions(), fs::perms(0640));
  EXPECT_EQ(folder.Entries(), 2);
}

// Renaming a temporary file onto the link's own path would replace the link with a plain file and
// leave REAL.MIX old; both halves are checked.
TEST(WriteCaseFileTest, ALinkIsFollowedToTheFileItNames) {
  TempDirectory folder;
  folder.Put("REAL.MIX", Pattern(kSize, 1));
  fs::create_symlink(folder.Path / "REAL.MIX", folder.Path / "LINK.MIX");
  ASSERT_TRUE(WriteCaseFile(folder.File("LINK.MIX"), Pattern(kSize, 2)).Ok());
  EXPECT_TRUE(fs::is_symlink(folder.Path / "LINK.MIX"));
  EXPECT_EQ(folder.Get("REAL.MIX"), Pattern(kSize, 2));
}

TEST(WriteCaseFileTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporary) {
  TempDirectory folder;
  folder.Put("OLD.MIX", Pattern(kSize, 7));
  {
    // The limit holds for the whole process, so it lives in a block of its own. The saves below
    // must fail for their own reasons, not for their size.
    FileSizeLimit limit(100);
    IoOutcome outcome = WriteCaseFile(folder.File("OLD.MIX"), Pattern(kSize, 8));
    EXPECT_EQ(outcome.Code, 242);  // "File size overflow"
  }
  EXPECT_EQ(folder.Get("OLD.MIX"), Pattern(kSize, 7));
  EXPECT_EQ(folder.Entries(), 1);

  EXPECT_EQ(WriteCaseFile(folder.File("none/A.MIX"), Pattern(kSize, 8)).Code, 3);
  fs::create_directory(folder.Path / "DIR.MIX");
  EXPECT_TRUE(WriteCaseFile(folder.File("DIR.MIX"), Pattern(kSize, 8)).Refused);
  EXPECT_TRUE(fs::is_directory(folder.Path / "DIR.MIX"));
}

TEST(WriteCaseFileTest, AReadOnlyDirectoryIsReportedAndTheOldFileKept) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into a read-only directory";
  TempDirectory folder;
  folder.Put("OLD.MIX", Pattern(kSize, 7));
  // OLD.MIX itself stays writable, so writing it in place would succeed. The expected failure
  // comes from not being able to create a file beside it.
  fs::permissions(folder.Path, fs::perms(0555));
  EXPECT_EQ(WriteCaseFile(folder.File("OLD.MIX"), Pattern(kSize, 8)).Code, 3);
  EXPECT_EQ(folder.Get("OLD.MIX"), Pattern(kSize, 7));
}

TEST(CaseNameTest, NamesThatCannotBeAFileInTheDirectoryAreRefused) {
  struct Case {
    const char* name;
    bool ok;
  };
  const Case kCases[] = {
      {"PUMP", true},    {"-pilot.mix", true}, {".hidden", true},  {"a b", true},
      {"", false},       {".", false},         {"..", false},      {"cases/A", false},
      {"/etc/x", false}, {"tab\there", false}, {"del\x7f", false},
  };
  for (const Case& c : kCases) EXPECT_EQ(CaseNameProblem(c.name).empty(), c.ok) << c.name;
  // 300 characters is beyond the 255 bytes that common file systems allow for one name.
  EXPECT_FALSE(CaseNameProblem(std::string(300, 'a')).empty());
}

TEST(CaseNameTest, TheExtensionIsAddedToANameWithoutOne) {
  struct Case {
    const char* name;
    const char* saved;
  };
  // A trailing dot is an empty extension and gets no second dot, a leading dot does not start an
  // extension, and an extension already there is kept in its own case.
  const Case kCases[] = {
      {"PUMP", "PUMP.MIX"},   {"pump.mix", "pump.mix"},   {"case.", "case.MIX"},
      {"a.b.txt", "a.b.txt"}, {".hidden", ".hidden.MIX"},
  };
  for (const Case& c : kCases) EXPECT_EQ(WithExtension(c.name, "MIX"), c.saved);
}

class CaseDialogueTest : public testing::Test {
 protected:
  CaseDialogueTest() : forms(console, 293) {
    AddTestPage(forms.Library, kFileListPage, {}, {}, ' ', 0x71);
    // The name field begins at row 8, column 19 and is 48 wide. Row texts count from 0, so the
    // tests look for it at offset 18.
    AddTestPage(forms.Library, kNamePage,
                {{kStringField, 8, 19, 48, 0}, {kStringField, 9, 19, 56, 0}}, {1});
    forms.DataDirectory = folder.Path.string();
  }
  bool Save(const std::string& keys) {
    console.Type(keys);
    return SaveCaseRecord(forms, {"MIX", kNamePage}, Pattern(kSize, 3));
  }
  bool Load(const std::string& keys, std::vector<std::uint8_t>& record) {
    console.Type(keys);
    return LoadCaseRecord(forms, "MIX", kSize, record);
  }
  // Output is held in the screen buffer until it is flushed; without the flush the console could
  // still show an earlier state.
  std::string Row(int row) {
    forms.Screen.Flush();
    return console.RowText(row);
  }

  TempDirectory folder;
  FakeConsole console;
  // Declared after the console because it is built on it; members are destroyed in reverse order,
  // so the console outlives it.
  FormsState forms;
};

TEST_F(CaseDialogueTest, SaveOffersTheLastNameAndAddsTheExtension) {
  forms.CaseFileName = "OLD.MIX";
  EXPECT_TRUE(Save("\r"));
  EXPECT_EQ(folder.Get("OLD.MIX"), Pattern(kSize, 3));
  EXPECT_EQ(Row(8).substr(18, 8), "OLD.MIX ");  // the name offered
  EXPECT_EQ(Row(9).substr(18, forms.DataDirectory.size()), forms.DataDirectory);

  // The first save left OLD.MIX as the offered name. Typing replaces the offer instead of adding
  // to it, hence pump.MIX.
  EXPECT_TRUE(Save("pump\r"));
  EXPECT_EQ(folder.Get("pump.MIX"), Pattern(kSize, 3));
  EXPECT_EQ(forms.CaseFileName, "pump.MIX");
  EXPECT_EQ(forms.CaseFilePath, folder.File("pump.MIX"));
}

TEST_F(CaseDialogueTest, AnExistingFileIsReplacedOnlyAfterYes) {
  folder.Put("A.MIX", Pattern(kSize, 1));
  EXPECT_FALSE(Save("A\rn\x1b"));  // N goes back to the name, Esc leaves without saving
  EXPECT_EQ(folder.Get("A.MIX"), Pattern(kSize, 1));
  // A becomes A.MIX, which exists, so the question appears; x and the space each beep, and y
  // replaces the file. That accounts for the count of 2 below.
  EXPECT_TRUE(Save("A\rx y"));  // other keys beep
  EXPECT_EQ(folder.Get("A.MIX"), Pattern(kSize, 3));
  EXPECT_EQ(console.Beeps, 2);
}

TEST_F(CaseDialogueTest, ABadNameIsRefusedAndAskedForAgain) {
  console.Type("cases/A\r");
  // The script ends after the refused name, so the exception proves that the dialogue went on to
  // ask for another key instead of returning.
  EXPECT_THROW(SaveCaseRecord(forms, {"MIX", kNamePage}, Pattern(kSize, 3)), KeyScriptEnded);
  EXPECT_EQ(console.ClockMs, 2500);
  EXPECT_EQ(folder.Entries(), 0);
  EXPECT_TRUE(Save("B\r"));  // asked again: a good name saves
}

TEST_F(CaseDialogueTest, ALongOfferedNameIsKeptWhole) {
  // At 54 characters this is 6 more than the field holds. Reading the name back from the field
  // would cut it after "rev_" and save under a different name.
  forms.CaseFileName = "pilot_reactor_with_jacket_and_two_impellers_rev_12.MIX";
  ASSERT_GT(forms.CaseFileName.size(), 48u);
  EXPECT_TRUE(Save("\r"));
  EXPECT_EQ(folder.Get(forms.CaseFileName), Pattern(kSize, 3));
}

TEST_F(CaseDialogueTest, AFailedSaveIsReportedAndKeepsTheOldFileAndName) {
  folder.Put("A.MIX", Pattern(kSize, 1));
  forms.CaseFileName = "B.MIX";
  {
    FileSizeLimit limit(100);
    // A names the existing file, y agrees to replace it, and x answers the error report once the
    // write has failed.
    EXPECT_FALSE(Save("A\ryx"));
  }
  EXPECT_TRUE(forms.IoFailed);
  EXPECT_EQ(Row(24).substr(0, 18), "File size overflow");
  EXPECT_EQ(folder.Get("A.MIX"), Pattern(kSize, 1));
  EXPECT_EQ(forms.CaseFileName, "B.MIX");
  EXPECT_EQ(folder.Entries(), 1);
}

TEST_F(CaseDialogueTest, LoadReadsThePickedFileAndNamesIt) {
  folder.Put("A.MIX", Pattern(kSize, 1));
  folder.Put("B.MIX", Pattern(kSize, 2));
  std::vector<std::uint8_t> record;
  EXPECT_TRUE(Load("{Right}\r", record));
  EXPECT_EQ(record, Pattern(kSize, 2));
  EXPECT_EQ(forms.CaseFileName, "B.MIX");
  EXPECT_EQ(forms.CaseFilePath, folder.File("B.MIX"));
}

// Names outside ASCII: the list shows each as the screen can (the UTF-8 name in its CP437
// glyphs, '?' where there is none or where the bytes are no UTF-8), loads the file by its real
// name, and S)ave offers the name shown and saves to the real one when it is kept.
TEST_F(CaseDialogueTest, ANameOutsideAsciiIsShownAsItsGlyphsAndLoadsByItsRealName) {
  struct Case {
    const char* disk;
    const char* shown;  // the screen's glyphs as UTF-8 text
  };
  const Case kCases[] = {
      {"tänk 1.MIX", "tänk 1.MIX"},
      {"€5.MIX", "?5.MIX"},             // the euro sign has no CP437 glyph
      {"t\xE4nk 2.MIX", "t?nk 2.MIX"},  // Latin-1, not UTF-8
  };
  std::uint8_t seed = 20;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.disk);
    fs::remove_all(folder.Path);
    // Emptying the folder leaves one file in the list for each case, so a bare Enter picks it and
    // the count of entries below starts from one.
    fs::create_directory(folder.Path);
    folder.Put(c.disk, Pattern(kSize, ++seed));
    std::vector<std::uint8_t> record;
    console.Type("\r");
    ASSERT_TRUE(LoadCaseRecord(forms, "MIX", kSize, record));
    // The position is a byte offset into UTF-8 text; it equals the column only because what
    // precedes the name is ASCII.
    EXPECT_EQ(console.RowText(6).find(std::string(c.shown) + "   "), 9u);  // row 0, column 0
    EXPECT_EQ(record, Pattern(kSize, seed));
    EXPECT_EQ(forms.CaseFileName, c.disk);

    EXPECT_TRUE(Save("\ry"));  // the offered name kept: the file replaced, no second file
    EXPECT_EQ(Row(8).find(std::string(c.shown) + " "), 18u);
    EXPECT_EQ(folder.Get(c.disk), Pattern(kSize, 3));
    // Saving under the shown text, such as ?5.MIX, would have created a second entry beside the
    // real file.
    EXPECT_EQ(folder.Entries(), 1);
  }
}

TEST_F(CaseDialogueTest, AShortFileOrADirectoryLoadsNothing) {
  folder.Put("A.MIX", Pattern(kSize - 1, 1));
  fs::create_directory(folder.Path / "B.MIX");
  forms.CaseFileName = "KEPT.MIX";
  struct Case {
    const char* keys;
    const char* report;
  };
  const Case kCases[] = {
      {"\rx", "Unexpected end-of-file"},
      {"{Right}\rx", "B.MIX is a directory, not a case file"},
      {"\x1b", ""},  // Esc: nothing picked, nothing said
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    // Clears the report row, so that a message left by the previous case can't be taken for this
    // one's.
    forms.Screen.GotoXY(1, 24);
    forms.Screen.ClrEol();
    std::vector<std::uint8_t> record = Pattern(kSize, 9);
    EXPECT_FALSE(Load(c.keys, record));
    EXPECT_EQ(record, Pattern(kSize, 9));
    EXPECT_EQ(forms.CaseFileName, "KEPT.MIX");
    EXPECT_EQ(Row(24).substr(0, std::string(c.report).size()), c.report);
  }
}

TEST(FileRealTest, ExponentZeroIsZeroWhateverTheOtherBytes) {
  Real48 noise{};
  // Byte 0, the exponent, stays 0 from the initialiser while the other five are set. Values read
  // from a file must come out as a valid zero here, not as missing.
  for (int i = 1; i < 6; ++i) noise.Bytes[i] = 0xFF;  // the in-memory mark of no value
  EXPECT_TRUE(FileReal(noise).IsValid());
  EXPECT_EQ(FileReal(noise).Get(), 0.0L);
  EXPECT_EQ(FileReal(Real48(2.5L)).Get(), 2.5L);
}

}  // namespace
