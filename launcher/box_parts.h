#pragma once
// What the welcome window and the About box share: the suite's picture (an agitated vessel)
// and the panel above a centred bitmap OK button.

class QFrame;
class QLabel;
class QPixmap;
class QPushButton;
class QWidget;

// The vessel with its impeller, liquid and heads, size x size pixels.
QPixmap ProgramPicture(int size);

// The label ProgramIcon showing the picture stretched over its area.
QLabel* MakeProgramIcon(QWidget* parent);

// Lays out panel above a centred OK button OKButton on client; returns the button.
QPushButton* AddPanelAndOkButton(QWidget* client, QFrame* panel);
