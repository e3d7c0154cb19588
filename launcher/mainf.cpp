/*
 * Runs the launcher's main window: menus that start programs or open documents, an area of child
 * windows and a hint line at the bottom. Opening a menu writes its hint, and commands such as
 * starting a program or showing the About box clear it. Documents open in readers whose File menu
 * is merged into the menu bar while they are current. User dialogs go through the replaceable
 * Dialogs member, and StartLauncher assembles the window and its first contents.
 */
#include "launcher/mainf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>

#include "launcher/about.h"
#include "launcher/editun.h"
#include "launcher/program_start.h"
#include "launcher/startun.h"

#ifndef TESSALY_DATA_DIR
#define TESSALY_DATA_DIR "/usr/local/share/tessaly"
#endif

namespace {

const char* const kMixerDemosHint =
    "Mixer and GasMixer can be run. There is no Shaft Sizing program to run.";
const char* const kPipeSizingHint = "Single phase pipe sizing {NOT a DEMO} and Network Demo.";
const char* const kInstructionsHint = "Reads Mixer and Pipe sizing documentation files.";

// A menu item that is shown but has no command.
void AddDisabled(QMenu* menu, const QString& caption) {
  menu->addAction(caption)->setEnabled(false);
}

// Lists the folder relative to the executable first, so a program in /opt/x/bin looks in
// /opt/x/share/tessaly before the built-in path. The executable's folder is known only once an
// application object exists, hence the test.
QStringList StandardDocumentFolders() {
  QStringList folders;
  if (QCoreApplication::instance())
    folders << QDir(QCoreApplication::applicationDirPath()).filePath("../share/tessaly");
  folders << TESSALY_DATA_DIR;
  return folders;
}

}  // namespace

TMainFrm::TMainFrm(QWidget* parent)
    : QMainWindow(parent), Dialogs(StandardDialogs()), DocumentFolders(StandardDocumentFolders()) {
  setWindowTitle(tr("Tessaly Demo Programs"));

  MdiArea = new QMdiArea(this);
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(MdiArea);
  connect(MdiArea, &QMdiArea::subWindowActivated, this, &TMainFrm::updateMenus);

  // Panel1: the one status output, along the bottom edge.
  Panel1 = new QLabel(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Panel1->setLineWidth(2);
  Panel1->setMargin(2);
  // Frame and margin take 2 + 2 pixels above and below the text, 8 in all; 12 leaves 4 to spare.
  Panel1->setMinimumHeight(Panel1->fontMetrics().height() + 12);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addPermanentWidget(Panel1, 1);

  // The Window menu connects to MdiArea, so the actions can be created only after it.
  createActions();
}

TMainFrm::~TMainFrm() {
  // The document windows close after this body has run, and each close activates another:
  // the menus must not be updated on a main window that is being taken apart.
  disconnect(MdiArea, nullptr, this, nullptr);
}

void TMainFrm::createActions() {
  QMenuBar* bar = menuBar();

  MixerDemos = bar->addMenu(tr("&Mixer Demos"));
  connect(MixerDemos, &QMenu::aboutToShow, this, [this] { SetHint(tr(kMixerDemosHint)); });
  MixerDemos->addAction(tr("Mixer"), this, [this] { StartProgram("Vortane.exe"); });
  MixerDemos->addAction(tr("GasMixer"), this, [this] { StartProgram("Sparvane.exe"); });
  AddDisabled(MixerDemos, tr("Shaft Sizing"));
  MixerDemos->addSeparator();
  AddDisabled(MixerDemos, tr("Mixer Metric"));
  AddDisabled(MixerDemos, tr("GasMixer Metric"));

  PipeSizing = bar->addMenu(tr("&Pipe Sizing"));
  connect(PipeSizing, &QMenu::aboutToShow, this, [this] { SetHint(tr(kPipeSizingHint)); });
  PipeSizing->addAction(tr("Single Phase"), this, [this] { StartProgram("Conduvo.exe"); });
  AddDisabled(PipeSizing, tr("Two Phase"));
  AddDisabled(PipeSizing, tr("Adiabatic Flow"));
  PipeSizing->addAction(tr("Network"), this, [this] { StartProgram("Nodalis.exe"); });

  Instructions = bar->addMenu(tr("&Instructions"));
  connect(Instructions, &QMenu::aboutToShow, this, [this] { SetHint(tr(kInstructionsHint)); });
  Instructions->addAction(tr("Ordering"), this, &TMainFrm::Ordering);
  Instructions->addSeparator();
  Instructions->addAction(tr("&Open"), this, &TMainFrm::OpenDocument);
  Instructions->addSeparator();
  Instructions->addAction(tr("E&xit"), this, &QWidget::close);

  Window = bar->addMenu(tr("&Window"));
  connect(Window, &QMenu::aboutToShow, this, [this] { SetHint(QString()); });
  Window->addAction(tr("Tile"), MdiArea, &QMdiArea::tileSubWindows);
  Window->addAction(tr("Cascade"), MdiArea, &QMdiArea::cascadeSubWindows);

  About = bar->addAction(tr("&About"));
  connect(About, &QAction::triggered, this, &TMainFrm::ShowAbout);
}

void TMainFrm::updateMenus() {
  QMenu* merged = nullptr;
  // currentSubWindow still gives the reader when another application has the focus, so its menu
  // does not vanish from the bar meanwhile. Any other kind of child window gives null here, and no
  // menu is merged.
  if (auto* reader = qobject_cast<TEditForm*>(MdiArea->currentSubWindow())) merged = reader->File1;
  if (merged == MergedMenu) return;
  // The old menu leaves the bar before the new one enters, so at most one reader's menu is merged.
  // Removing the action does not delete the menu, which belongs to its reader.
  if (MergedMenu) menuBar()->removeAction(MergedMenu->menuAction());
  MergedMenu = merged;
  if (merged) menuBar()->addMenu(merged);
}

// Creates the box on the first call only; later calls keep the existing one, so ShowAbout can call
// this every time.
void TMainFrm::CreateAboutBox() {
  if (!AboutBox) AboutBox = new TAboutBox(this);
}

TStart* TMainFrm::CreateStart() {
  auto* start = new TStart;
  MdiArea->addSubWindow(start);
  start->show();
  start->PlaceOnScreen();
  return start;
}

void TMainFrm::SetHint(const QString& text) { Panel1->setText(text); }

// The first folder with a file sales.txt wins, the current directory before DocumentFolders in
// their order. If none has it, the current directory is returned, and Ordering then ends in the
// reader's error message.
QString TMainFrm::DocumentFolder() const {
  const QString current = QDir::currentPath();
  for (const QString& folder : QStringList{current} + DocumentFolders)
    if (QFileInfo(QDir(folder).filePath("sales.txt")).isFile()) return QDir::cleanPath(folder);
  return current;
}

void TMainFrm::StartProgram(const QString& programFile) {
  // A program that is not installed, or no terminal to run it in, is reported in a message box.
  const QString failure = StartProgramFile(programFile);
  // The hint is cleared before a failure is reported, because the message box blocks until it is
  // closed.
  SetHint(QString());
  if (!failure.isEmpty()) Dialogs.ShowError(this, failure);
}

// Loads the file before showing the reader, so a failed load never shows an empty window. Open has
// then already reported the error; callers get null and need no message of their own.
TEditForm* TMainFrm::OpenReader(const QString& fileName) {
  auto* reader = new TEditForm(*this);
  MdiArea->addSubWindow(reader);
  if (!reader->Open(fileName)) {
    reader->close();  // frees the empty reader
    return nullptr;
  }
  reader->show();
  return reader;
}

void TMainFrm::OpenDocument() {
  const QString fileName = Dialogs.ChooseDocument(this, DocumentFolder());
  // An empty name means the user cancelled: the hint and the open windows stay as they are.
  if (fileName.isEmpty()) return;
  SetHint(QString());
  OpenReader(fileName);
}

void TMainFrm::Ordering() {
  SetHint(QString());
  // The current directory when the command is given, not the launcher's own folder; the
  // installed documents when it has no sales.txt.
  OpenReader(QDir(DocumentFolder()).filePath("sales.txt"));
}

void TMainFrm::ShowAbout() {
  SetHint(QString());
  CreateAboutBox();
  // The box is not deleted when it closes; it stays hidden as a child of the main window until the
  // next call.
  Dialogs.ShowModal(*AboutBox);
}

// Needs a QApplication, as it creates widgets. The caller owns the returned window and has to keep
// it while the event loop runs; the About box and the start window go with it.
std::unique_ptr<TMainFrm> StartLauncher() {
  auto mainFrm = std::make_unique<TMainFrm>();
  mainFrm->CreateAboutBox();
  // Without a window manager a maximised window keeps its own size: start it at the screen's.
  mainFrm->setGeometry(mainFrm->screen()->availableGeometry());
  mainFrm->showMaximized();
  mainFrm->CreateStart();
  return mainFrm;
}
