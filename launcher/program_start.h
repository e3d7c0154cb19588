#pragma once
// Starting the suite's programs from the launcher: where a program file is found and how a
// text-mode program is opened in the desktop's terminal emulator.

#include <QString>
#include <QStringList>

// The folders a program is looked for in, in order: the current directory, the launcher's own
// folder, then each folder of PATH.
QStringList ProgramSearchDirs();

// The program a launcher file name stands for ("Vortane.exe" -> "vortane"): the name without
// its ".exe", in lower case.
QString ProgramBaseName(const QString& programFile);

// The first executable regular file of dirs whose name is baseName in any case ("conduvo",
// "Conduvo", "CONDUVO"); "" when there is none.
QString FindProgram(const QString& baseName, const QStringList& dirs);

// The desktop's terminal emulator on PATH: x-terminal-emulator, else xterm; "" when neither.
QString FindTerminal();

// Opens programFile ("Vortane.exe", ...) in the terminal emulator, detached, with the current
// directory as working directory and no arguments. The command line is an argument vector,
// never a shell string. Returns false, having started nothing, when the program or the terminal
// is not found or the terminal does not start; the caller reports nothing either way.
bool StartProgramFile(const QString& programFile);
