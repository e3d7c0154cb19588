#include "launcher/program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

QStringList ProgramSearchDirs() {
  QStringList dirs{QDir::currentPath()};
  if (QCoreApplication::instance()) dirs << QCoreApplication::applicationDirPath();
  const QString path = QProcessEnvironment::systemEnvironment().value("PATH");
  for (const QString& dir : path.split(QDir::listSeparator(), Qt::SkipEmptyParts)) dirs << dir;
  return dirs;
}

QString ProgramBaseName(const QString& programFile) {
  QString name = QFileInfo(programFile).fileName();
  if (name.endsWith(".exe", Qt::CaseInsensitive)) name.chop(4);
  return name.toLower();
}

QString FindProgram(const QString& baseName, const QStringList& dirs) {
  for (const QString& dir : dirs) {
    const QFileInfoList entries =
        QDir(dir).entryInfoList(QDir::Files | QDir::Executable, QDir::Name);
    for (const QFileInfo& entry : entries) {
      if (entry.fileName().compare(baseName, Qt::CaseInsensitive) == 0)
        return entry.absoluteFilePath();
    }
  }
  return QString();
}

namespace {

// The terminal emulators the launcher knows, each group by the file names it is installed as.
// Their options come before the program's path; "{dir}" stands for the working directory.
struct Emulator {
  const char* Names;        // separated by spaces
  const char* Options[10];  // up to the first nullptr
};

// The geometry options count character cells. The emulators that may hand the window to a
// server already running (gnome-terminal, konsole, ...) are told the folder as well, and each
// gets the one option that runs the rest of its command line as the program and its
// arguments, never a string that it would split itself.
const Emulator kEmulators[] = {
    {"xterm uxterm lxterm koi8rxterm urxvt rxvt-unicode urxvtc rxvt", {"-geometry", "80x25", "-e"}},
    {"gnome-terminal", {"--geometry=80x25", "--working-directory={dir}", "--"}},
    {"mate-terminal xfce4-terminal", {"--geometry=80x25", "--working-directory={dir}", "-x"}},
    {"lxterminal", {"--geometry=80x25", "--working-directory={dir}", "-e"}},
    {"konsole", {"-p", "TerminalColumns=80", "-p", "TerminalRows=25", "--workdir", "{dir}", "-e"}},
    {"kitty",
     {"-o", "remember_window_size=no", "-o", "initial_window_width=80c", "-o",
      "initial_window_height=25c", "--directory", "{dir}"}},
    {"alacritty",
     {"-o", "window.dimensions.columns=80", "-o", "window.dimensions.lines=25",
      "--working-directory", "{dir}", "-e"}},
};

QStringList EmulatorNames(const Emulator& emulator) {
  return QString(emulator.Names).split(' ', Qt::SkipEmptyParts);
}

const Emulator* KnownEmulator(const QString& name) {
  for (const Emulator& emulator : kEmulators)
    if (EmulatorNames(emulator).contains(name)) return &emulator;
  return nullptr;
}

bool IsExecutableFile(const QString& path) {
  const QFileInfo info(path);
  return info.isFile() && info.isExecutable();
}

// "Vortane.exe" -> "Vortane": the program as the user knows it.
QString ProgramTitle(const QString& programFile) {
  return QFileInfo(programFile).completeBaseName();
}

}  // namespace

QString FindTerminal() {
  if (QString terminal = QStandardPaths::findExecutable("x-terminal-emulator"); !terminal.isEmpty())
    return terminal;
  for (const Emulator& emulator : kEmulators)
    for (const QString& name : EmulatorNames(emulator))
      if (QString terminal = QStandardPaths::findExecutable(name); !terminal.isEmpty())
        return terminal;
  return QString();
}

QString CaseFolder() {
  QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (documents.isEmpty()) documents = QDir::homePath();
  return QDir(documents).filePath("Tessaly");
}

TerminalCommand TerminalCommandFor(const QString& terminalPath, const QString& program,
                                   const QString& workingDirectory) {
  QString resolved = QFileInfo(terminalPath).canonicalFilePath();
  if (resolved.isEmpty()) resolved = terminalPath;
  QString name = QFileInfo(resolved).fileName();
  if (name.endsWith(".wrapper")) {
    // Debian's wrappers turn xterm's options into the emulator's own; the emulator itself is
    // given its own options directly.
    const QString beside = QFileInfo(resolved).dir().filePath(name.chopped(8));
    if (IsExecutableFile(beside)) {
      resolved = beside;
      name.chop(8);
    }
  }
  TerminalCommand command{resolved, {}};
  const Emulator* emulator = KnownEmulator(name);
  if (!emulator) {
    // "-e program" is the one option every x-terminal-emulator takes.
    command.Arguments = QStringList{"-e", program};
    return command;
  }
  for (const char* option : emulator->Options) {
    if (!option) break;
    command.Arguments << QString(option).replace("{dir}", workingDirectory);
  }
  command.Arguments << program;  // one argument of its own: no part of it is read by a shell
  return command;
}

QString StartProgramFile(const QString& programFile) {
  const QString title = ProgramTitle(programFile);
  const QString baseName = ProgramBaseName(programFile);
  const QString program = FindProgram(baseName, ProgramSearchDirs());
  if (program.isEmpty())
    return QObject::tr(
               "The program %1 is not installed: there is no \"%2\" in the current "
               "folder, in the launcher's folder or on PATH.")
        .arg(title, baseName);
  const QString terminal = FindTerminal();
  if (terminal.isEmpty())
    return QObject::tr(
               "No terminal emulator was found to run %1 in: install xterm, or make "
               "x-terminal-emulator the desktop's terminal.")
        .arg(title);
  // The programs save their cases in their working directory: never the install folder.
  const QString caseFolder = CaseFolder();
  if (!QDir().mkpath(caseFolder))
    return QObject::tr("The case folder %1 could not be created, so %2 was not started.")
        .arg(QDir::toNativeSeparators(caseFolder), title);
  const TerminalCommand command = TerminalCommandFor(terminal, program, caseFolder);
  if (!QProcess::startDetached(command.Program, command.Arguments, caseFolder))
    return QObject::tr("The terminal emulator %1 could not be started to run %2.")
        .arg(QDir::toNativeSeparators(command.Program), title);
  return QString();
}
