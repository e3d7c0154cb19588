/*
 * Builds the whole About box once, in its constructor: a framed grid with the icon at the left and
 * the texts beside it, above an OK button that accepts the dialog. The box can then be shown and
 * hidden repeatedly without rebuilding, and showEvent centres it on its screen's available area at
 * each new showing.
 */
#include "launcher/about.h"

#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "launcher/box_parts.h"
#include "launcher/program_start.h"

#ifndef TESSALY_VERSION
#define TESSALY_VERSION "1.0.0"
#endif

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("About"));
  setModal(true);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  ProgramIcon = MakeProgramIcon(Panel1);

  const QString texts[7] = {
      tr("Tessaly Demo Programs"),
      tr("Version %1").arg(TESSALY_VERSION),
      tr("Vortane designs a mixer: the vessel, the batch liquid, the agitator and its shaft."),
      tr("Sparvane designs a gas-liquid mixer: gas feed, dispersion, mass transfer, agitators."),
      tr("Quillon starts the programs and shows and prints their documentation."),
      tr("Please report problems on the project's issue tracker,"),
      tr("with the version, the case file and the keys that show the fault."),
  };
  auto* grid = new QGridLayout(Panel1);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(16);
  // The icon spans rows 0 to 2, so the first three texts stand beside it.
  grid->addWidget(ProgramIcon, 0, 0, 3, 1, Qt::AlignTop);
  for (int i = 0; i < 7; ++i) {
    Labels[i] = new QLabel(texts[i], Panel1);
    Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
    grid->addWidget(Labels[i], i, 1);
  }
  CaseFolderLabel = new QLabel(
      tr("Cases are saved in the case folder %1.").arg(QDir::toNativeSeparators(CaseFolder())),
      Panel1);
  CaseFolderLabel->setObjectName("CaseFolderLabel");
  CaseFolderLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
  grid->addWidget(CaseFolderLabel, 7, 1);
  QFont nameFont = Labels[0]->font();
  nameFont.setBold(true);
  Labels[0]->setFont(nameFont);
  // Row 8 holds nothing: it only adds 4 pixels below the case folder in row 7.
  grid->setRowMinimumHeight(8, 4);

  OKButton = AddPanelAndOkButton(this, Panel1);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
  // The layout exists only once AddPanelAndOkButton has installed it, so this has to follow that
  // call.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TAboutBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A spontaneous event comes from the window system, such as a restore from minimised: the box
  // then stays where the user moved it.
  if (event->spontaneous()) return;
  const QRect screenArea = screen()->availableGeometry();
  move(screenArea.center() - QPoint(width() / 2, height() / 2));
}
