#include "launcher/startun.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>

#include "launcher/box_parts.h"

namespace {

// Label1 ... Label11, in number order. Label3, 4, 6, 9 and 10 tell what the packages include.
const char* const kLabelTexts[11] = {
    "Mixer  Design  and Pipe  Sizing",
    "Instructions / Open  Reads  the program documentation",
    "The Mixer package designs the vessel, the batch liquid, the agitator and its shaft.",
    "The GasMixer package adds the gas feed, dispersion, kLa and the gassed agitators.",
    "The Network Demo will solve complex liquid and or gas pipe networks.",
    "The Pipe Sizing package covers single phase lines and pipe networks.",
    "Load Example Problems as first step. ",
    "User input is accepted in the Network",
    "Both design the vessel: heads, volumes, wall thickness and weight.",
    "Instructions / Ordering  tells how to obtain and install the suite.",
    "demo program for small cases.  ",
};

// The order the labels read in on the panel: the Network sentence of Label8 goes on in Label11.
const int kLabelOrder[11] = {1, 2, 3, 4, 9, 6, 5, 7, 8, 11, 10};

}  // namespace

TStart::TStart(QWidget* parent)
    : QMdiSubWindow(parent, Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(tr("Tessaly Demo Program"));

  auto* client = new QWidget;
  // Panel1: a lowered outer bevel around a raised inner one.
  Panel1 = new QFrame(client);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  auto* inner = new QFrame(Panel1);
  inner->setFrameStyle(QFrame::Panel | QFrame::Raised);
  auto* panelLayout = new QVBoxLayout(Panel1);
  panelLayout->setContentsMargins(1, 1, 1, 1);
  panelLayout->addWidget(inner);

  ProgramIcon = MakeProgramIcon(inner);
  for (int i = 0; i < 11; ++i) {
    Labels[i] = new QLabel(tr(kLabelTexts[i]), inner);
    Labels[i]->setObjectName(QString("Label%1").arg(i + 1));
  }
  QFont titleFont = Labels[0]->font();
  titleFont.setBold(true);
  titleFont.setPointSizeF(titleFont.pointSizeF() * 1.3);
  Labels[0]->setFont(titleFont);

  auto* grid = new QGridLayout(inner);
  grid->setContentsMargins(12, 12, 12, 12);
  grid->setHorizontalSpacing(16);
  grid->addWidget(ProgramIcon, 0, 0, 2, 1, Qt::AlignTop);
  int row = 0;
  for (int number : kLabelOrder) {
    grid->addWidget(Labels[number - 1], row, 1);
    // A gap after the title, the instruction and the package contents.
    if (number == 2 || number == 6) grid->setRowMinimumHeight(++row, 8);
    if (number == 1) grid->setRowMinimumHeight(++row, 4);
    ++row;
  }

  OKButton = AddPanelAndOkButton(client, Panel1);
  connect(OKButton, &QPushButton::clicked, this, &QMdiSubWindow::close);
  setWidget(client);
}

void TStart::PlaceOnScreen() {
  QMdiArea* area = mdiArea();
  if (!area) return;
  // A dialog border: the window keeps the size its contents and its frame in the area need.
  setFixedSize(sizeHint());
  QWidget* space = area->viewport();
  const QPoint center = space->mapFromGlobal(space->screen()->geometry().center());
  QPoint topLeft = center - QPoint(width() / 2, height() / 2);
  // A screen smaller than the window: keep its title bar in sight.
  topLeft.setX(std::max(0, std::min(topLeft.x(), space->width() - width())));
  topLeft.setY(std::max(0, std::min(topLeft.y(), space->height() - height())));
  move(topLeft);
}
