#pragma once
// TAboutBox: the modal About box of the launcher, created hidden at start-up and shown again
// each time it is asked for.

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent = nullptr);

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* Labels[7];        // the suite, its version, the programs, where to report problems
  QLabel* CaseFolderLabel;  // where the programs save their cases
  QPushButton* OKButton;

 protected:
  void showEvent(QShowEvent* event) override;
};
