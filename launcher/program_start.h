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

// The desktop's terminal emulator on PATH: x-terminal-emulator, else the first of the known
// emulators (xterm first); "" when there is none.
QString FindTerminal();

// The folder the design programs run in, where S)ave writes their cases and the file list
// looks: "Tessaly" in the user's documents folder, or in the home folder when there is no
// documents folder. Not created here.
QString CaseFolder();

// How a terminal emulator is asked to run a program in an 80 x 25 window.
struct TerminalCommand {
  QString Program;        // the emulator's executable
  QStringList Arguments;  // its options, then the program's path as one argument of its own
};

// The command that opens program in the terminal emulator at terminalPath, in workingDirectory.
// The emulator is the file terminalPath resolves to through its links (x-terminal-emulator ->
// /etc/alternatives/x-terminal-emulator -> xfce4-terminal.wrapper); a Debian ".wrapper" is
// passed over for the emulator beside it. Each known emulator gets its own options for the
// window size, and for the folder where it may open the window from a running server; any
// other is given "-e program" alone.
TerminalCommand TerminalCommandFor(const QString& terminalPath, const QString& program,
                                   const QString& workingDirectory);

// Opens programFile ("Vortane.exe", ...) in the terminal emulator, detached, in an 80 x 25
// window, with the case folder (created when missing) as working directory and no arguments.
// The command line is an argument vector, never a shell string. Returns "" when the terminal
// started; otherwise, having started nothing, the message that says why: the program or the
// terminal is not found, the case folder cannot be made, or the terminal does not start.
QString StartProgramFile(const QString& programFile);
