// The launcher's start of the real mixer program through x-terminal-emulator: linked to a
// stand-in xterm that opens a tmux session of the size it is asked for, the program runs in the
// case folder on a screen of 80 x 25 and a case saved with S)ave is on disk there; linked to the
// real xterm on a virtual X display, the window is 80 x 25 cells and shows the main menu.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "launcher/program_start.h"
#include "launcher/test_support.h"

namespace {

// An xterm that records its working directory and arguments, one a line, then runs the
// program after "-e" in a detached tmux session of the size "-geometry" gives (tmux's own
// 80 x 24 without one, too small for the programs).
bool WriteTmuxTerminal(const QString& path, const QString& record, const QString& tmux,
                       const QString& socket) {
  const QByteArray script =
      "#!/bin/sh\n"
      "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
      record.toUtf8() +
      "'\n"
      "size=80x24\n"
      "while [ $# -gt 0 ]; do\n"
      "  case $1 in\n"
      "    -geometry) size=$2; shift 2 ;;\n"
      "    -e) shift; break ;;\n"
      "    *) shift ;;\n"
      "  esac\n"
      "done\n"
      "exec '" +
      tmux.toUtf8() + "' -f /dev/null -S '" + socket.toUtf8() +
      "' new-session -d -s run -x \"${size%x*}\" -y \"${size#*x}\" -c \"$PWD\" "
      "/usr/bin/env TERM=xterm-256color LANG=C.UTF-8 \"$@\"\n";
  return WriteExecutable(path, script);
}

// The tmux server of the test, ended when the test ends however it ends.
class TmuxSession {
 public:
  TmuxSession(const QString& tmux, const QString& socket) : Tmux(tmux), Socket(socket) {}
  ~TmuxSession() { Run({"kill-server"}); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  QString Screen() const { return QString::fromUtf8(Run({"capture-pane", "-p", "-t", "run"})); }
  void Type(const QString& text) const { Run({"send-keys", "-t", "run", "-l", text}); }
  void Enter() const { Run({"send-keys", "-t", "run", "Enter"}); }

 private:
  QByteArray Run(const QStringList& arguments) const {
    QProcess tmux;
    tmux.start(Tmux, QStringList{"-f", "/dev/null", "-S", Socket} + arguments);
    tmux.waitForFinished(5000);
    return tmux.readAllStandardOutput();
  }

  QString Tmux;
  QString Socket;
};

// An environment variable set for the scope, as it was before afterwards.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, const QByteArray& value)
      : Name(name), Value(qgetenv(name)), WasSet(qEnvironmentVariableIsSet(name)) {
    qputenv(name, value);
  }
  ~ScopedVariable() {
    if (WasSet)
      qputenv(Name, Value);
    else
      qunsetenv(Name);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  const char* Name;
  QByteArray Value;
  bool WasSet;
};

// A virtual X display of the test's own, on the first free display number; it ends with the
// test, and the terminals on it with it.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(const QString& xvfb) {
    Server.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    while (Server.waitForReadyRead(10000) && !Server.canReadLine()) {
    }
    const QByteArray number = Server.readLine().trimmed();
    if (!number.isEmpty()) Name = ":" + number;
  }
  ~VirtualDisplay() {
    Server.kill();
    Server.waitForFinished(5000);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  QByteArray Name;  // ":1", or "" when the server did not start

 private:
  QProcess Server;
};

QByteArray Output(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  process.waitForFinished(5000);
  return process.readAllStandardOutput();
}

// Whether a process runs program with folder as its working directory.
bool RunsIn(const QString& program, const QString& folder) {
  const QString target = QFileInfo(program).canonicalFilePath();
  const QString where = QFileInfo(folder).canonicalFilePath();
  for (const QString& pid : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    if (QFileInfo("/proc/" + pid + "/exe").canonicalFilePath() == target &&
        QFileInfo("/proc/" + pid + "/cwd").canonicalFilePath() == where)
      return true;
  }
  return false;
}

}  // namespace

class ProgramRunTest : public QObject {
  Q_OBJECT

 private slots:
  void MixerRunsAt80By25AndSavesInTheCaseFolder();
  void MixerOpensAn80By25XtermWindowOnTheMainMenu();
};

void ProgramRunTest::MixerRunsAt80By25AndSavesInTheCaseFolder() {
#ifndef VORTANE_PROGRAM
  QSKIP("vortane is not built here");
#else
  const QString tmux = QStandardPaths::findExecutable("tmux");
  if (tmux.isEmpty()) QSKIP("tmux is not installed (tools/install-deps.sh installs it)");
  const QString vortane = QFileInfo(VORTANE_PROGRAM).absoluteFilePath();
  QVERIFY(QFileInfo(vortane).isExecutable());

  ScopedPathAndDirectory restore;
  QTemporaryDir root;
  const QString home = root.filePath("home"), bin = root.filePath("bin");
  ScopedHome scoped(home, home + "/Documents");
  QVERIFY(QDir().mkpath(bin) && QDir().mkpath(root.filePath("elsewhere")));
  const QString record = root.filePath("xterm.args");
  QVERIFY(WriteTmuxTerminal(bin + "/xterm", record, tmux, root.filePath("tmux.socket")));
  QVERIFY(QFile::link(bin + "/xterm", bin + "/x-terminal-emulator"));
  qputenv("PATH", (bin + ":" + QFileInfo(vortane).path()).toUtf8());
  QVERIFY(QDir::setCurrent(root.filePath("elsewhere")));
  TmuxSession session(tmux, root.filePath("tmux.socket"));

  QCOMPARE(StartProgramFile("Vortane.exe"), QString());
  const QString caseFolder = home + "/Documents/Tessaly";
  QTRY_VERIFY(QFile::exists(record));
  QCOMPARE(ReadLines(record),
           (QStringList{QDir(caseFolder).canonicalPath(), "-geometry", "80x25", "-e", vortane}));

  // The main menu, not the request for a larger terminal.
  QTRY_VERIFY_WITH_TIMEOUT(session.Screen().contains("DESIGN OF AN AGITATED MIXING VESSEL"), 10000);
  session.Type("S");
  session.Enter();
  QTRY_VERIFY_WITH_TIMEOUT(session.Screen().contains("SAVE THE CASE"), 10000);
  session.Type("launched");
  session.Enter();
  const QString saved = caseFolder + "/launched.MIX";
  QTRY_VERIFY2_WITH_TIMEOUT(QFileInfo(saved).size() == 586, qPrintable(session.Screen()), 10000);
  QVERIFY(!QFile::exists(root.filePath("elsewhere/launched.MIX")));
#endif
}

void ProgramRunTest::MixerOpensAn80By25XtermWindowOnTheMainMenu() {
#ifndef VORTANE_PROGRAM
  QSKIP("vortane is not built here");
#else
  const QString xvfb = QStandardPaths::findExecutable("Xvfb");
  const QString xterm = QStandardPaths::findExecutable("xterm");
  const QString xwininfo = QStandardPaths::findExecutable("xwininfo");
  if (xvfb.isEmpty() || xterm.isEmpty() || xwininfo.isEmpty())
    QSKIP("Xvfb, xterm or xwininfo is not installed (tools/install-deps.sh installs them)");
  const QString vortane = QFileInfo(VORTANE_PROGRAM).absoluteFilePath();

  ScopedPathAndDirectory restore;
  QTemporaryDir root;
  const QString home = root.filePath("home"), bin = root.filePath("bin");
  ScopedHome scoped(home, home + "/Documents");
  // The terminal keeps what the program writes to it in a log.
  const QString log = root.filePath("xterm.log");
  QVERIFY(WriteFile(root.filePath("resources"),
                    "XTerm*logging: true\nXTerm*logFile: " + log.toUtf8() + "\n"));
  ScopedVariable resources("XENVIRONMENT", root.filePath("resources").toUtf8());
  VirtualDisplay display(xvfb);
  QVERIFY2(!display.Name.isEmpty(), "Xvfb did not start");
  ScopedVariable displayName("DISPLAY", display.Name);
  // x-terminal-emulator -> alternatives/x-terminal-emulator -> xterm, as Debian links it.
  QVERIFY(QDir().mkpath(bin) && QDir().mkpath(root.filePath("alternatives")));
  QVERIFY(QFile::link(xterm, root.filePath("alternatives/x-terminal-emulator")));
  QVERIFY(
      QFile::link(root.filePath("alternatives/x-terminal-emulator"), bin + "/x-terminal-emulator"));
  qputenv("PATH", (bin + ":" + QFileInfo(vortane).path()).toUtf8());

  QCOMPARE(StartProgramFile("Vortane.exe"), QString());
  const QString caseFolder = home + "/Documents/Tessaly";
  // xterm names its window after the program and gives its size in character cells.
  QTRY_VERIFY_WITH_TIMEOUT(
      Output(xwininfo, {"-display", display.Name, "-name", "vortane"}).contains("-geometry 80x25+"),
      10000);
  QTRY_VERIFY_WITH_TIMEOUT(RunsIn(vortane, caseFolder), 10000);
  const auto logText = [&log] {
    QFile file(log);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  };
  QTRY_VERIFY_WITH_TIMEOUT(logText().contains("DESIGN OF AN AGITATED MIXING VESSEL"), 10000);
  QVERIFY(!logText().contains("Please enlarge"));
#endif
}

QTEST_GUILESS_MAIN(ProgramRunTest)
#include "program_run_test.moc"
