#pragma once
// TStart: the welcome window, a fixed-size child of the main window's document area that says
// what the demo programs are and how to begin.

#include <QMdiSubWindow>

class QFrame;
class QLabel;
class QPushButton;

class TStart : public QMdiSubWindow {
  Q_OBJECT

 public:
  explicit TStart(QWidget* parent = nullptr);

  // Once in a document area: fixes the window's size to its contents and centres it on the
  // screen, inside the area.
  void PlaceOnScreen();

  QFrame* Panel1;
  QLabel* ProgramIcon;
  QLabel* Labels[11];  // Label1 ... Label11
  QPushButton* OKButton;
};
