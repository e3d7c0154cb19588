// Finding the suite's programs and opening them in the terminal emulator, with fake programs
// and a fake terminal on a temporary PATH.

#include "launcher/program_start.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>

#include "launcher/test_support.h"

class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void FindsProgramByNameInAnyCaseInSearchOrder();
  void SearchesCurrentDirectoryThenLauncherFolderThenPath();
  void OpensProgramInTerminalWithoutShellOrArguments();
  void FallsBackToXtermWhenThereIsNoTerminalEmulator();
  void StartsNothingWhenProgramOrTerminalIsMissing();
};

void ProgramStartTest::FindsProgramByNameInAnyCaseInSearchOrder() {
  QTemporaryDir first, second;
  const QString a = first.path(), b = second.path();
  QVERIFY(WriteFile(a + "/conduvo", "not executable"));
  QVERIFY(QDir(a).mkdir("nodalis"));  // a folder, not a program
  QVERIFY(WriteExecutable(a + "/vortane", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(b + "/vortane", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(b + "/CONDUVO", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(b + "/Nodalis", "#!/bin/sh\n"));

  struct Case {
    const char* programFile;
    QString expected;
  };
  const Case cases[] = {
      {"Vortane.exe", a + "/vortane"},  // the first folder wins
      {"Conduvo.exe", b + "/CONDUVO"},  // a file without execute permission is passed over
      {"Nodalis.exe", b + "/Nodalis"},  // so is a folder of that name
      {"Sparvane.exe", QString()},
  };
  for (const Case& c : cases)
    QCOMPARE(FindProgram(ProgramBaseName(c.programFile), {a, b}), c.expected);
}

void ProgramStartTest::SearchesCurrentDirectoryThenLauncherFolderThenPath() {
  ScopedPathAndDirectory restore;
  QTemporaryDir current;
  QVERIFY(QDir::setCurrent(current.path()));
  qputenv("PATH", "/opt/one::/opt/two");
  const QStringList expected{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                             "/opt/one", "/opt/two"};
  QCOMPARE(ProgramSearchDirs(), expected);
}

void ProgramStartTest::OpensProgramInTerminalWithoutShellOrArguments() {
  ScopedPathAndDirectory restore;
  QTemporaryDir bin, work;
  // A folder name a shell would split and run: it must reach the terminal as one argument.
  const QString programDir = bin.path() + "/my progs;touch hacked";
  QVERIFY(QDir().mkpath(programDir));
  QVERIFY(WriteExecutable(programDir + "/sparvane", "#!/bin/sh\n"));
  const QString record = work.path() + "/terminal.args";
  QVERIFY(WriteFakeTerminal(bin.path() + "/x-terminal-emulator", record));
  QVERIFY(WriteFakeTerminal(bin.path() + "/xterm", record + ".xterm"));
  qputenv("PATH", (bin.path() + ":" + programDir).toUtf8());
  QVERIFY(QDir::setCurrent(work.path()));

  QVERIFY(StartProgramFile("Sparvane.exe"));
  QTRY_VERIFY(QFile::exists(record));
  const QStringList expected{QDir(work.path()).canonicalPath(), "-e", programDir + "/sparvane"};
  QCOMPARE(ReadLines(record), expected);
  QVERIFY(!QFile::exists(record + ".xterm"));
  QVERIFY(!QFile::exists(work.path() + "/hacked"));
}

void ProgramStartTest::FallsBackToXtermWhenThereIsNoTerminalEmulator() {
  ScopedPathAndDirectory restore;
  QTemporaryDir bin, work;
  QVERIFY(WriteExecutable(bin.path() + "/vortane", "#!/bin/sh\n"));
  const QString record = work.path() + "/xterm.args";
  QVERIFY(WriteFakeTerminal(bin.path() + "/xterm", record));
  qputenv("PATH", bin.path().toUtf8());
  QVERIFY(QDir::setCurrent(work.path()));

  QVERIFY(StartProgramFile("Vortane.exe"));
  QTRY_VERIFY(QFile::exists(record));
  QCOMPARE(ReadLines(record).mid(1), (QStringList{"-e", bin.path() + "/vortane"}));
}

void ProgramStartTest::StartsNothingWhenProgramOrTerminalIsMissing() {
  ScopedPathAndDirectory restore;
  QTemporaryDir withTerminal, withProgram, work;
  const QString record = work.path() + "/terminal.args";
  QVERIFY(WriteFakeTerminal(withTerminal.path() + "/x-terminal-emulator", record));
  QVERIFY(WriteExecutable(withProgram.path() + "/nodalis", "#!/bin/sh\n"));
  QVERIFY(QDir::setCurrent(work.path()));

  qputenv("PATH", withTerminal.path().toUtf8());
  QVERIFY(!StartProgramFile("Nodalis.exe"));  // no program
  qputenv("PATH", withProgram.path().toUtf8());
  QVERIFY(!StartProgramFile("Nodalis.exe"));  // no terminal
  QTest::qWait(200);
  QVERIFY(!QFile::exists(record));
}

QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
