// The case-file commands when the disk or the user's surroundings fail them: a hang-up in the
// middle of a save, a disk that fills, a read-only data directory, a file that goes away or
// changes between the list and the load, names that are directories or devices, and a data
// directory of thousands of cases. In each the user is told, the command ends, and no case
// file already on the disk is changed.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

#include "forms/case_file.h"
#include "forms/fault_test_support.h"
#include "forms/file_list.h"
#include "forms/forms_state.h"
#include "forms/test_library.h"

namespace {

using namespace fault;

constexpr std::size_t kSize = 586;
constexpr int kNamePage = 17;
constexpr CaseFileSetup kSetup{"MIX", kNamePage};

class CaseFaultTest : public testing::Test {
 protected:
  CaseFaultTest() : forms(console, 293) {
    AddTestPage(forms.Library, kFileListPage, {}, {}, ' ', 0x71);
    AddTestPage(forms.Library, kNamePage,
                {{kStringField, 8, 19, 48, 0}, {kStringField, 9, 19, 56, 0}}, {1});
    forms.DataDirectory = folder.Path.string();
  }
  // Each command starts on its own keys: the key that ended a report of the one before is
  // left for the next input, which in the program is the menu.
  bool Save(const std::string& keys, const Bytes& record) {
    console.Keys.clear();
    console.Type(keys);
    return SaveCaseRecord(forms, kSetup, record);
  }
  bool Load(const std::string& keys, Bytes& record) {
    console.Keys.clear();
    console.Type(keys);
    return LoadCaseRecord(forms, "MIX", kSize, record);
  }
  std::string Row(int row) {
    forms.Screen.Flush();
    return console.RowText(row);
  }

  ScratchDirectory folder;
  FaultConsole console;
  FormsState forms;
};

// The process is ended by SIGHUP (the terminal hung up) at some moment of a run of saves:
// the case file is whole, old or new, and no temporary file is left beside it.
TEST(SaveSignalTest, AHangUpDuringSavesLeavesAWholeFileAndNoTemporary) {
  ScratchDirectory folder;
  folder.Put("A.MIX", Pattern(kSize, 1));
  for (int trial = 0; trial < 12; ++trial) {
    SCOPED_TRACE(trial);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      signal(SIGHUP, SIG_DFL);
      for (std::uint8_t seed = 2;; seed = seed == 2 ? 3 : 2)
        WriteCaseFile(folder.File("A.MIX"), Pattern(kSize, seed));
    }
    timespec pause{0, (5 + 3 * trial) * 1000000L};
    nanosleep(&pause, nullptr);
    kill(child, SIGHUP);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGHUP) << status;
    EXPECT_EQ(folder.Names(), "A.MIX");
    Bytes now = folder.Get("A.MIX");
    EXPECT_TRUE(now == Pattern(kSize, 1) || now == Pattern(kSize, 2) || now == Pattern(kSize, 3));
  }
}

// A disk of 64 KiB that a filler file has filled: the save is reported as the disk write
// error with the cause, the old file stays as it was, and once there is room again the same
// command saves.
TEST_F(CaseFaultTest, AFullDiskIsReportedAndKeepsTheOldFile) {
  std::string outcome = InChild([this]() -> std::string {
    std::string problem = MountSmallDisk(folder.Path.string(), 64);
    if (!problem.empty()) return problem;
    folder.Put("A.MIX", Pattern(kSize, 1));
    if (!FillDisk(folder.File("filler"))) return "the small disk did not fill";
    std::string failures;
    auto check = [&failures](bool ok, const std::string& what) {
      if (!ok) failures += what + "; ";
    };
    check(!Save("A\ryx", Pattern(kSize, 2)), "the replacement was taken as saved");
    check(forms.IoFailed, "IoFailed not set");
    check(console.Said("Disk write error"), "no \"Disk write error\"");
    check(console.Said("A.MIX: No space left on device"), "no cause on the message line");
    check(!Save("B\rx", Pattern(kSize, 2)), "the new file was taken as saved");
    check(folder.Get("A.MIX") == Pattern(kSize, 1), "the old file changed");
    check(folder.Names() == "A.MIX filler", "left behind: " + folder.Names());
    std::remove(folder.File("filler").c_str());
    check(Save("B\r", Pattern(kSize, 3)), "no save once there is room");
    check(folder.Get("B.MIX") == Pattern(kSize, 3), "B.MIX not saved whole");
    return failures;
  });
  if (Skipped(outcome)) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "");
}

// The data directory may be read, not written: the save says it cannot write the file, the
// file there stays, and cases still load from it. Root writes anywhere, so the child gives up
// root first.
TEST_F(CaseFaultTest, AReadOnlyDirectoryRefusesTheSaveAndStillLoads) {
  folder.Put("A.MIX", Pattern(kSize, 1));
  fs::permissions(folder.Path / "A.MIX", fs::perms(0644));
  fs::permissions(folder.Path, fs::perms(0555));
  std::string outcome = InChild([this]() -> std::string {
    std::string problem = GiveUpRoot();
    if (!problem.empty()) return problem;
    std::string failures;
    auto check = [&failures](bool ok, const std::string& what) {
      if (!ok) failures += what + "; ";
    };
    check(!Save("A\ryx", Pattern(kSize, 2)), "the replacement was taken as saved");
    check(console.Said("File not open for output"), "no \"File not open for output\"");
    check(console.Said("A.MIX: Permission denied"), "no cause on the message line");
    check(!Save("B\rx", Pattern(kSize, 2)), "the new file was taken as saved");
    Bytes record;
    check(Load("\r", record) && record == Pattern(kSize, 1), "the case no longer loads");
    return failures;
  });
  if (Skipped(outcome)) GTEST_SKIP() << outcome;
  EXPECT_EQ(outcome, "");
  EXPECT_EQ(folder.Get("A.MIX"), Pattern(kSize, 1));
  EXPECT_EQ(folder.Names(), "A.MIX");
}

// Between the list and the Enter that picks it the file is deleted or replaced: the load
// reports what it found, changes nothing, and never waits on what now stands there.
TEST_F(CaseFaultTest, AFileChangedAfterTheListIsReportedAndLoadsNothing) {
  struct Case {
    const char* what;
    std::function<void(const std::string& path)> change;
    const char* report;
  };
  const Case kCases[] = {
      {"deleted", [](const std::string& p) { std::remove(p.c_str()); }, "File does not exist"},
      {"cut short", [](const std::string& p) { fs::resize_file(p, 100); },
       "Unexpected end-of-file"},
      {"a directory",
       [](const std::string& p) {
         std::remove(p.c_str());
         fs::create_directory(p);
       },
       "A.MIX is a directory, not a case file"},
      {"a pipe",
       [](const std::string& p) {
         std::remove(p.c_str());
         mkfifo(p.c_str(), 0644);
       },
       "A.MIX is not a regular file, not a case file"},
      {"a link to /dev/zero",
       [](const std::string& p) {
         std::remove(p.c_str());
         fs::create_symlink("/dev/zero", p);
       },
       "A.MIX is not a regular file, not a case file"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    std::error_code ignored;
    fs::remove_all(folder.Path / "A.MIX", ignored);
    folder.Put("A.MIX", Pattern(kSize, 1));
    forms.CaseFileName = "KEPT.MIX";
    console.Seen.clear();
    console.KeysRead = 0;
    console.AtKey(0, [&]() { c.change(folder.File("A.MIX")); });
    Bytes record = Pattern(kSize, 9);
    EXPECT_FALSE(Load("\rx", record));
    EXPECT_TRUE(console.Said(c.report));
    EXPECT_TRUE(forms.IoFailed);
    EXPECT_EQ(record, Pattern(kSize, 9));
    EXPECT_EQ(forms.CaseFileName, "KEPT.MIX");
    EXPECT_EQ(console.Keys, std::deque<int>{'x'});  // the report waited, the key stays
  }

  // Replaced by another whole case: that one is what the disk holds, and it loads whole.
  fs::remove_all(folder.Path / "A.MIX");
  folder.Put("A.MIX", Pattern(kSize, 1));
  console.KeysRead = 0;
  console.AtKey(0, [&]() {
    folder.Put("A.new", Pattern(kSize, 5));
    fs::rename(folder.Path / "A.new", folder.Path / "A.MIX");
  });
  Bytes record;
  EXPECT_TRUE(Load("\r", record));
  EXPECT_EQ(record, Pattern(kSize, 5));
}

// Directories, devices and pipes with the extension are listed but refused as cases, at once,
// and a save under their names is refused and asked again without touching them.
TEST_F(CaseFaultTest, DirectoriesAndDevicesAreNoCaseFiles) {
  fs::create_directory(folder.Path / "DIR.MIX");
  fs::create_symlink("/dev/null", folder.Path / "NULL.MIX");
  ASSERT_EQ(mkfifo(folder.File("PIPE.MIX").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", folder.Path / "ZERO.MIX");
  struct Case {
    const char* keys;
    const char* report;
  };
  const Case kCases[] = {
      {"\rx", "DIR.MIX is a directory, not a case file"},
      {"{Right}\rx", "NULL.MIX is not a regular file, not a case file"},
      {"{Right}{Right}\rx", "PIPE.MIX is not a regular file, not a case file"},
      {"{Right}{Right}{Right}\rx", "ZERO.MIX is not a regular file, not a case file"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    console.Seen.clear();
    Bytes record = Pattern(kSize, 9);
    EXPECT_FALSE(Load(c.keys, record));
    EXPECT_TRUE(console.Said(c.report));
    EXPECT_EQ(record, Pattern(kSize, 9));
  }

  for (const char* name : {"DIR", "NULL", "PIPE", "ZERO"}) {
    SCOPED_TRACE(name);
    console.Seen.clear();
    EXPECT_FALSE(Save(std::string(name) + "\r\x1b", Pattern(kSize, 2)));
    EXPECT_TRUE(console.Said(std::string(name) + ".MIX is no case file: choose another name"));
  }
  EXPECT_TRUE(fs::is_directory(folder.Path / "DIR.MIX"));
  EXPECT_TRUE(fs::is_fifo(folder.Path / "PIPE.MIX"));
  EXPECT_EQ(fs::read_symlink(folder.Path / "ZERO.MIX"), "/dev/zero");
  EXPECT_EQ(folder.Names(), "DIR.MIX NULL.MIX PIPE.MIX ZERO.MIX");
}

// A screen file without the directory page (cut short, damaged): C)hange takes no key there,
// so it says so and keeps the directory rather than make the root the data directory.
TEST_F(CaseFaultTest, ChangeDirectoryWithoutItsPageKeepsTheDirectory) {
  std::string before = forms.DataDirectory;
  ChangeDataDirectory(forms);
  EXPECT_EQ(forms.DataDirectory, before);
  EXPECT_TRUE(console.Said("The screen file has no page for the data directory"));
}

// 5,000 cases: the list says how many there are and which rows it shows, scrolls to the last
// name, and loads it.
TEST_F(CaseFaultTest, FiveThousandCasesListScrollToTheLastAndLoadIt) {
  constexpr int kCount = 5000;
  for (int k = 1; k <= kCount; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "C%04d.MIX", k);
    if (k == kCount)
      folder.Put(name, Pattern(kSize, 4));
    else
      std::ofstream(folder.Path / name) << "x";
  }
  std::string keys;
  for (int row = 1; row < kCount / 4; ++row) keys += "{Down}";
  keys += "{Right}{Right}{Right}";
  console.Type(keys + "{Down}{Right}");  // nothing further down or right: no move
  try {
    Bytes ignored;
    LoadCaseRecord(forms, "MIX", kSize, ignored);
  } catch (const KeyScriptEnded&) {
  }
  EXPECT_NE(Row(18).find("C5000.MIX"), std::string::npos) << Row(18);
  EXPECT_NE(Row(18).find("5000 files, rows 1239-1250 of 1250"), std::string::npos) << Row(18);
  EXPECT_EQ(Row(17).substr(54, 9), "C5000.MIX");

  Bytes record;
  EXPECT_TRUE(Load(keys + "\r", record));
  EXPECT_EQ(record, Pattern(kSize, 4));
  EXPECT_EQ(forms.CaseFileName, "C5000.MIX");
}

}  // namespace
