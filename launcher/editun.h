#pragma once
// TEditForm: a document reader, a child window of the main window's document area showing one
// plain-text file that can be read, edited on screen (never saved) and printed.

#include <QMdiSubWindow>

class QAction;
class QMenu;
class QPlainTextEdit;
class TMainFrm;

class TEditForm : public QMdiSubWindow {
  Q_OBJECT

 public:
  // A reader owned by mainFrm's document area, not yet shown, captioned "Doc Reader".
  explicit TEditForm(TMainFrm& mainFrm);

  // Loads fileName whole into Memo1, caret at the start, unmodified, captioned with the file's
  // name. A file that cannot be opened or read is reported with a message box and leaves the
  // reader as it was; returns whether the file was loaded.
  bool Open(const QString& fileName);

  // Prints Memo1's lines through the print dialog; a printer error is reported.
  void Print();
  void PrintSetup();

  QPlainTextEdit* Memo1;
  // The reader's menu, merged into the main window's menu bar while the reader is active.
  QMenu* File1;
  QAction* Open1;
  QAction* Close1;
  QAction* N1;
  QAction* Print1;
  QAction* PrintSetup1;
  QAction* N2;
  QAction* Exit1;

 private:
  TMainFrm& MainFrm;
};
