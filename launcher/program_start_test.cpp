// Finding the suite's programs and opening them in the terminal emulator, with fake programs
// and a fake terminal on a temporary PATH.

#include "launcher/program_start.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "launcher/test_support.h"

// Each private slot is a test that Qt Test runs by itself, with temporary folders of its own.
// PATH, HOME and the current directory belong to the whole process, so a test that changes one
// holds a scoped object that puts it back, even when a failed check returns early.
class ProgramStartTest : public QObject {
  Q_OBJECT

 private slots:
  void FindsProgramByNameInAnyCaseInSearchOrder();
  void SearchesCurrentDirectoryThenLauncherFolderThenPath();
  void EachKnownEmulatorOpensAn80By25Window();
  void ResolvesTheAlternativesLinkAndDebianWrappers();
  void CaseFolderIsTessalyInTheDocumentsFolder();
  void OpensProgramInTheCaseFolderWithoutShellOrArguments();
  void FallsBackToXtermWhenThereIsNoTerminalEmulator();
  void SaysWhyNothingStartedAndStartsNothing();
};
void ProgramStartTest::FindsProgramByNameInAnyCaseInSearchOrder() {
  QTemporaryDir first, second;
  const QString a = first.path(), b = second.path();
  // Written with owner read and write permission only, so FindProgram's executable filter drops it
  // and the search goes on to the second folder.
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
  // "Conduvo.exe" becomes "conduvo", which matches CONDUVO because the comparison ignores case;
  // Sparvane is in neither folder and gives an empty string.
  for (const Case& c : cases)
    QCOMPARE(FindProgram(ProgramBaseName(c.programFile), {a, b}), c.expected);
}

void ProgramStartTest::SearchesCurrentDirectoryThenLauncherFolderThenPath() {
  ScopedPathAndDirectory restore;
  QTemporaryDir current;
  QVERIFY(QDir::setCurrent(current.path()));
  // The empty entry between the two colons must be dropped: three parts, two folders.
  qputenv("PATH", "/opt/one::/opt/two");
  // The current folder is asked of Qt again because its path may be spelt differently from the
  // temporary folder's when links lead to it.
  const QStringList expected{QDir::currentPath(), QCoreApplication::applicationDirPath(),
                             "/opt/one", "/opt/two"};
  QCOMPARE(ProgramSearchDirs(), expected);
}

void ProgramStartTest::EachKnownEmulatorOpensAn80By25Window() {
  QTemporaryDir bin;
  const QString program = "/opt/my progs/vortane";  // one argument, space and all
  const QString dir = "/home/ann/Documents/Tessaly";
  struct Case {
    const char* emulator;
    QStringList arguments;  // the emulator's own options for 80 x 25 cells, then the program
  };
  const Case cases[] = {
      {"xterm", {"-geometry", "80x25", "-e", program}},
      {"uxterm", {"-geometry", "80x25", "-e", program}},
      {"lxterm", {"-geometry", "80x25", "-e", program}},
      {"urxvt", {"-geometry", "80x25", "-e", program}},
      {"rxvt", {"-geometry", "80x25", "-e", program}},
      {"gnome-terminal", {"--geometry=80x25", "--working-directory=" + dir, "--", program}},
      {"mate-terminal", {"--geometry=80x25", "--working-directory=" + dir, "-x", program}},
      {"xfce4-terminal", {"--geometry=80x25", "--working-directory=" + dir, "-x", program}},
      {"lxterminal", {"--geometry=80x25", "--working-directory=" + dir, "-e", program}},
      {"konsole",
       {"-p", "TerminalColumns=80", "-p", "TerminalRows=25", "--workdir", dir, "-e", program}},
      {"kitty",
       {"-o", "remember_window_size=no", "-o", "initial_window_width=80c", "-o",
        "initial_window_height=25c", "--directory", dir, program}},
      {"alacritty",
       {"-o", "window.dimensions.columns=80", "-o", "window.dimensions.lines=25",
        "--working-directory", dir, "-e", program}},
      {"terminator", {"-e", program}},  // not known: the option every emulator takes
  };
  for (const Case& c : cases) {
    // Only the file's name selects the options; the script is never run here.
    const QString path = bin.filePath(c.emulator);
    QVERIFY(WriteExecutable(path, "#!/bin/sh\n"));
    const TerminalCommand command = TerminalCommandFor(path, program, dir);
    QCOMPARE(command.Program, path);
    // The whole list is compared, since order matters: the program has to follow the option that
    // runs it. A failure prints the arguments received.
    QVERIFY2(command.Arguments == c.arguments, qPrintable(command.Arguments.join(' ')));
  }
}

void ProgramStartTest::ResolvesTheAlternativesLinkAndDebianWrappers() {
  QTemporaryDir root;
  const QString bin = root.filePath("bin"), alternatives = root.filePath("alternatives");
  QVERIFY(QDir().mkpath(bin) && QDir().mkpath(alternatives));
  QVERIFY(WriteExecutable(bin + "/konsole", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(bin + "/gnome-terminal", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(bin + "/gnome-terminal.wrapper", "#!/bin/sh\n"));
  QVERIFY(WriteExecutable(bin + "/tilix.wrapper", "#!/bin/sh\n"));  // nothing beside it
  QVERIFY(WriteExecutable(bin + "/x-terminal-emulator.script", "#!/bin/sh\n"));
  // x-terminal-emulator -> alternatives/x-terminal-emulator -> the emulator, as Debian links it.
  const auto link = [&](const QString& target) {
    // QFile::link does not replace an existing file, so the links of the previous case go first.
    // On the first pass there is nothing to remove, and the results are ignored.
    QFile::remove(alternatives + "/x-terminal-emulator");
    QFile::remove(bin + "/x-terminal-emulator");
    return QFile::link(target, alternatives + "/x-terminal-emulator") &&
           QFile::link(alternatives + "/x-terminal-emulator", bin + "/x-terminal-emulator");
  };
  struct Case {
    QString target;
    QString program;
    QString firstArgument;
  };
  const Case cases[] = {
      {bin + "/konsole", bin + "/konsole", "-p"},
      {bin + "/gnome-terminal.wrapper", bin + "/gnome-terminal", "--geometry=80x25"},
      {bin + "/tilix.wrapper", bin + "/tilix.wrapper", "-e"},  // it takes -e itself
      {bin + "/x-terminal-emulator.script", bin + "/x-terminal-emulator.script", "-e"},
  };
  // For gnome-terminal.wrapper both links are followed, the 8 characters of ".wrapper" are cut,
  // and gnome-terminal is found beside it and used. tilix.wrapper has no such neighbour, so it
  // stays the program and gets the plain "-e".
  for (const Case& c : cases) {
    QVERIFY(link(c.target));
    const TerminalCommand command =
        TerminalCommandFor(bin + "/x-terminal-emulator", "/usr/bin/vortane", "/tmp");
    QCOMPARE(command.Program, c.program);
    // The first argument shows which set of options was chosen, the last that the program still
    // ends the command.
    QCOMPARE(command.Arguments.first(), c.firstArgument);
    QCOMPARE(command.Arguments.last(), QString("/usr/bin/vortane"));
  }
}

void ProgramStartTest::CaseFolderIsTessalyInTheDocumentsFolder() {
  QTemporaryDir home;
  {
    ScopedHome scoped(home.path(), home.filePath("Papers"));
    QCOMPARE(CaseFolder(), home.filePath("Papers/Tessaly"));
  }
  {
    // Both blocks share one home, so this rewrites the user-dirs.dirs of the first. The first
    // block has ended by now, which put the environment back before it is saved again.
    ScopedHome scoped(home.path(), home.path());  // the documents folder is the home folder
    QCOMPARE(CaseFolder(), home.filePath("Tessaly"));
  }
  QVERIFY(!QFileInfo::exists(home.filePath("Papers")));  // made when a program starts, not here
}

void ProgramStartTest::OpensProgramInTheCaseFolderWithoutShellOrArguments() {
  ScopedPathAndDirectory restore;
  QTemporaryDir bin, work, home;
  ScopedHome scoped(home.path(), home.filePath("Papers"));
  // A folder name a shell would split and run: it must reach the terminal as one argument.
  const QString programDir = bin.path() + "/my progs;touch hacked";
  QVERIFY(QDir().mkpath(programDir));
  QVERIFY(WriteExecutable(programDir + "/sparvane", "#!/bin/sh\n"));
  const QString record = work.path() + "/terminal.args";
  QVERIFY(WriteFakeTerminal(bin.path() + "/xterm", record));
  // The link is found before any emulator is looked for by name, and it resolves to xterm, so
  // xterm's options are expected below.
  QVERIFY(QFile::link(bin.path() + "/xterm", bin.path() + "/x-terminal-emulator"));
  // A record of its own, so that a start of the wrong emulator would show.
  QVERIFY(WriteFakeTerminal(bin.path() + "/konsole", record + ".konsole"));
  // Nothing else is on PATH. The fake terminal still works because it uses shell built-ins and
  // names /bin/sh and /bin/mv in full.
  qputenv("PATH", (bin.path() + ":" + programDir).toUtf8());
  // Differs from the case folder, so the recorded directory proves which of the two the terminal
  // was started in.
  QVERIFY(QDir::setCurrent(work.path()));

  QCOMPARE(StartProgramFile("Sparvane.exe"), QString());
  // The terminal is detached and may write after StartProgramFile has returned, so the check is
  // repeated for a while. The fake moves its finished record into place, so a record that exists
  // is complete.
  QTRY_VERIFY(QFile::exists(record));
  const QString caseFolder = home.filePath("Papers/Tessaly");
  QVERIFY(QFileInfo(caseFolder).isDir());
  const QStringList expected{QDir(caseFolder).canonicalPath(), "-geometry", "80x25", "-e",
                             programDir + "/sparvane"};
  QCOMPARE(ReadLines(record), expected);
  QVERIFY(!QFile::exists(record + ".konsole"));
  // A shell reading the path would run "touch hacked" in its current directory: the test's own or
  // the case folder.
  QVERIFY(!QFile::exists(work.path() + "/hacked") && !QFile::exists(caseFolder + "/hacked"));
}

void ProgramStartTest::FallsBackToXtermWhenThereIsNoTerminalEmulator() {
  ScopedPathAndDirectory restore;
  QTemporaryDir bin, work;
  // With no documents folder named, the case folder still falls under this temporary home.
  ScopedHome scoped(work.path());
  QVERIFY(WriteExecutable(bin.path() + "/vortane", "#!/bin/sh\n"));
  const QString record = work.path() + "/xterm.args";
  QVERIFY(WriteFakeTerminal(bin.path() + "/xterm", record));
  // Also installed, to show that the order of the emulator table decides: xterm stands before
  // konsole.
  QVERIFY(WriteFakeTerminal(bin.path() + "/konsole", record + ".konsole"));
  qputenv("PATH", bin.path().toUtf8());

  QCOMPARE(StartProgramFile("Vortane.exe"), QString());
  QTRY_VERIFY(QFile::exists(record));
  // The first line is the working directory, which is left out here.
  QCOMPARE(ReadLines(record).mid(1),
           (QStringList{"-geometry", "80x25", "-e", bin.path() + "/vortane"}));
  QVERIFY(!QFile::exists(record + ".konsole"));
}

void ProgramStartTest::SaysWhyNothingStartedAndStartsNothing() {
  ScopedPathAndDirectory restore;
  QTemporaryDir withTerminal, withProgram, home;
  ScopedHome scoped(home.path(), home.filePath("Documents"));
  const QString record = home.filePath("terminal.args");
  QVERIFY(WriteFakeTerminal(withTerminal.path() + "/x-terminal-emulator", record));
  QVERIFY(WriteExecutable(withProgram.path() + "/nodalis", "#!/bin/sh\n"));
  // The current directory is searched before PATH; this one holds no program, so it cannot satisfy
  // the "no program" case.
  QVERIFY(QDir::setCurrent(home.path()));
  const QString both = withTerminal.path() + ":" + withProgram.path();
  struct Case {
    const char* why;
    QString path;
    std::function<bool()> prepare;
    QStringList said;  // what the message names
  };
  // The cases follow the order of StartProgramFile's checks. The first two return before the case
  // folder is made, so the last can still put a file in its place.
  const Case cases[] = {
      {"no program",
       withTerminal.path(),
       [] { return true; },
       {"Nodalis", "not installed", "\"nodalis\"", "PATH"}},
      {"no terminal",
       withProgram.path(),
       [] { return true; },
       {"Nodalis", "No terminal emulator", "xterm"}},
      {"the case folder is a file",
       both,
       [&] {
         // The documents folder must exist before a file can be written in it. That file has the
         // case folder's name, which makes mkpath fail.
         return QDir().mkpath(home.filePath("Documents")) &&
                WriteFile(home.filePath("Documents/Tessaly"), "");
       },
       {"Nodalis", "could not be created", home.filePath("Documents/Tessaly")}},
  };
  for (const Case& c : cases) {
    qputenv("PATH", c.path.toUtf8());
    QVERIFY2(c.prepare(), c.why);
    const QString message = StartProgramFile("Nodalis.exe");
    for (const QString& part : c.said)
      QVERIFY2(message.contains(part), qPrintable(QString("%1: %2").arg(c.why, message)));
  }
  // A terminal started by mistake would write its record a little later; without the wait, the
  // check could pass too early. One record serves all three cases.
  QTest::qWait(200);
  QVERIFY(!QFile::exists(record));
}

// Creates a QCoreApplication, which needs no display and without which ProgramSearchDirs would
// leave out the launcher's folder.
QTEST_GUILESS_MAIN(ProgramStartTest)
#include "program_start_test.moc"
