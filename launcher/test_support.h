#pragma once
// Helpers of the launcher's tests: dialogs that answer at once and record what was asked,
// a scoped PATH and current directory, a scoped home folder, and fake programs.

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QString>
#include <QStringList>

#include "launcher/launcher_dialogs.h"
#include "launcher/mainf.h"

// What the replaced dialogs were asked, and how they answer.
struct DialogLog {
  QString DocumentToChoose;    // the open dialog's answer; "" cancels
  QStringList ChooserFolders;  // the folder the open dialog started in, each time
  bool ConfirmPrint = true;    // the print dialog's answer
  QStringList Errors;          // the texts of the error message boxes
  int PrintSetups = 0;
  QList<QPrinter*> SetupPrinters;
  QList<QDialog*> ModalShown;
};

inline void AnswerDialogs(TMainFrm& mainFrm, DialogLog& log) {
  mainFrm.Dialogs.ChooseDocument = [&log](QWidget*, const QString& folder) {
    log.ChooserFolders << folder;
    return log.DocumentToChoose;
  };
  mainFrm.Dialogs.ConfirmPrint = [&log](QPrinter&, QWidget*) { return log.ConfirmPrint; };
  mainFrm.Dialogs.SetupPrinter = [&log](QPrinter& printer, QWidget*) {
    ++log.PrintSetups;
    log.SetupPrinters << &printer;
  };
  mainFrm.Dialogs.ShowError = [&log](QWidget*, const QString& text) { log.Errors << text; };
  mainFrm.Dialogs.ShowModal = [&log](QDialog& box) { log.ModalShown << &box; };
}

// PATH and the current directory as they were before, restored at the end of the scope.
class ScopedPathAndDirectory {
 public:
  ScopedPathAndDirectory() : Path(qgetenv("PATH")), Directory(QDir::currentPath()) {}
  ~ScopedPathAndDirectory() {
    qputenv("PATH", Path);
    QDir::setCurrent(Directory);
  }
  ScopedPathAndDirectory(const ScopedPathAndDirectory&) = delete;
  ScopedPathAndDirectory& operator=(const ScopedPathAndDirectory&) = delete;

 private:
  QByteArray Path;
  QString Directory;
};

// HOME and XDG_CONFIG_HOME inside home, as they were before at the end of the scope: the case
// folder is made there, never in the documents of the user running the tests. A documents
// folder given is named in user-dirs.dirs as the desktop's documents folder.
class ScopedHome {
 public:
  explicit ScopedHome(const QString& home, const QString& documents = QString())
      : Home(qgetenv("HOME")),
        ConfigHome(qgetenv("XDG_CONFIG_HOME")),
        HadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + "/.config").toUtf8());
    if (documents.isEmpty()) return;
    QDir().mkpath(home + "/.config");
    QFile dirs(home + "/.config/user-dirs.dirs");
    if (dirs.open(QIODevice::WriteOnly))
      dirs.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
  }
  ~ScopedHome() {
    qputenv("HOME", Home);
    if (HadConfigHome)
      qputenv("XDG_CONFIG_HOME", ConfigHome);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  ScopedHome(const ScopedHome&) = delete;
  ScopedHome& operator=(const ScopedHome&) = delete;

 private:
  QByteArray Home;
  QByteArray ConfigHome;
  bool HadConfigHome;
};

inline bool WriteFile(const QString& path, const QByteArray& bytes,
                      QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) return false;
  file.close();
  return file.setPermissions(permissions);
}

inline bool WriteExecutable(const QString& path, const QByteArray& script) {
  return WriteFile(path, script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A terminal emulator that writes its working directory and then each of its arguments, one
// a line, to record, and starts nothing.
inline bool WriteFakeTerminal(const QString& path, const QString& record) {
  const QByteArray script =
      "#!/bin/sh\n"
      "{ pwd; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '" +
      record.toUtf8() + ".part' && /bin/mv '" + record.toUtf8() + ".part' '" + record.toUtf8() +
      "'\n";
  return WriteExecutable(path, script);
}

inline QStringList ReadLines(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}
