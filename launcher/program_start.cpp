#include "launcher/program_start.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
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

QString FindTerminal() {
  QString terminal = QStandardPaths::findExecutable("x-terminal-emulator");
  if (terminal.isEmpty()) terminal = QStandardPaths::findExecutable("xterm");
  return terminal;
}

bool StartProgramFile(const QString& programFile) {
  const QString program = FindProgram(ProgramBaseName(programFile), ProgramSearchDirs());
  if (program.isEmpty()) return false;
  const QString terminal = FindTerminal();
  if (terminal.isEmpty()) return false;
  // "-e program" is the one option every x-terminal-emulator takes; the program's path is one
  // argument of its own, so no part of it is read by a shell.
  return QProcess::startDetached(terminal, {"-e", program}, QDir::currentPath());
}
