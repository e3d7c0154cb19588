/*
 * Connects the launcher's main window to the case windows in its document area. New cases and
 * files both end in Show, which gets the screen libraries through Library, builds the window and
 * makes it the active one; a file first has to pass the checks of OpenCase, and a failed check is
 * shown as an error and gives null. The actions for an existing case work on the window that is
 * active when they are triggered, and UpdateActions follows the area's activation signal to enable
 * them. An event filter sees the main window's close first and cancels it when a case window
 * refuses to close.
 */
#include "launcher/workbench.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>

#include "casetool/case_report.h"
#include "launcher/mainf.h"

namespace {

const char* const kCaseHint = "Mixer and gas-liquid cases in windows: new, open, save, export PDF.";
const char* const kUnitsKey = "workbench/units";
// 1048576 bytes. OpenCase compares the size before it reads, so a huge file is not loaded into
// memory just to be refused.
constexpr qint64 kLargestCase = 1 << 20;  // a bigger file is no case

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TWorkbench::TWorkbench(TMainFrm& mainFrm) : QObject(&mainFrm), MainFrm(mainFrm) {
  Dialogs = StandardCaseDialogs();
  ChooseCase = [](QWidget* parent, const QString& folder) {
    return QFileDialog::getOpenFileName(parent, tr("Open case"), folder,
                                        tr("Cases (*.MIX *.GAS *.mix *.gas)"));
  };
  ChoosePdf = [](QWidget* parent, const QString& suggested) {
    return QFileDialog::getSaveFileName(parent, tr("Export PDF"), suggested, tr("PDF (*.pdf)"));
  };

  CaseMenu = new QMenu(tr("&Case"), MainFrm.menuBar());
  MainFrm.menuBar()->insertMenu(MainFrm.Window->menuAction(), CaseMenu);
  connect(CaseMenu, &QMenu::aboutToShow, this, [this] { MainFrm.SetHint(tr(kCaseHint)); });
  NewMixer =
      CaseMenu->addAction(tr("New mixer case"), this, [this] { NewCase(CaseProgram::Mixer); });
  NewGas =
      CaseMenu->addAction(tr("New gas-liquid case"), this, [this] { NewCase(CaseProgram::Gas); });
  Open = CaseMenu->addAction(tr("Open case"), this, [this] {
    const QString path = ChooseCase(&MainFrm, QDir::currentPath());
    if (!path.isEmpty()) OpenCase(path);
  });
  CaseMenu->addSeparator();
  Save = CaseMenu->addAction(tr("Save"), this, [this] {
    if (TCaseWindow* w = ActiveCase()) w->Save();
  });
  SaveAs = CaseMenu->addAction(tr("Save As"), this, [this] {
    if (TCaseWindow* w = ActiveCase()) w->SaveAs();
  });
  ExportPdf = CaseMenu->addAction(tr("Export PDF"), this, &TWorkbench::ExportActive);
  Close = CaseMenu->addAction(tr("Close"), this, [this] {
    if (TCaseWindow* w = ActiveCase()) w->close();
  });
  CaseMenu->addSeparator();
  SiDefault = CaseMenu->addAction(tr("New windows in SI units"));
  SiDefault->setCheckable(true);
  // Set before toggled is connected: otherwise a default that came from TESSALY_UNITS would at
  // once be written to the settings and outrank the variable from then on.
  SiDefault->setChecked(DefaultUnits() == UnitSystem::Si);
  connect(SiDefault, &QAction::toggled, this,
          [this](bool si) { SetDefaultUnits(si ? UnitSystem::Si : UnitSystem::Us); });
  connect(MainFrm.MdiArea, &QMdiArea::subWindowActivated, this, &TWorkbench::UpdateActions);
  // No activation signal has arrived yet, so the state is set by hand. The four case actions must
  // exist by now.
  UpdateActions();
  MainFrm.installEventFilter(this);
}

// ParseUnitSystem answers with an error text, so an empty one means success. A stored name it does
// not accept counts as no choice and falls through to ChooseUnitSystem.
UnitSystem TWorkbench::DefaultUnits() const {
  UnitSystem system = UnitSystem::Us;
  const QString chosen = QSettings().value(kUnitsKey).toString();
  if (!chosen.isEmpty() && ParseUnitSystem(chosen.toStdString(), system).empty()) return system;
  ChooseUnitSystem(nullptr, system);  // a wrong TESSALY_UNITS leaves US
  return system;
}

void TWorkbench::SetDefaultUnits(UnitSystem system) {
  QSettings().setValue(kUnitsKey, Utf8(UnitSystemName(system)));
  // Changing the check mark emits toggled, whose slot calls this method again. The comparison ends
  // that after one round, because the mark then agrees with system.
  if (SiDefault->isChecked() != (system == UnitSystem::Si))
    SiDefault->setChecked(system == UnitSystem::Si);
}

// The result points into Libraries. An entry is filled once and not replaced, so the pointer holds
// as long as the workbench lives.
const ScreenLibrary* TWorkbench::Library(CaseProgram program, UnitSystem units) {
  const int p = program == CaseProgram::Mixer ? 0 : 1;
  const bool si = units == UnitSystem::Si;
  std::optional<ScreenLibrary>& library = Libraries[p][si ? 1 : 0];
  if (!library) {
    if (si && SiMissing[p]) return nullptr;
    // Read into a local, so a failed read leaves the entry empty and not half filled.
    ScreenLibrary read;
    const std::string problem = ReadCaseLibrary(program, read, units);
    if (!problem.empty()) {
      // Without the SI pages the SI values keep the US pages' digits.
      if (si) SiMissing[p] = true;
      // A failed US read is not remembered: the next call reads, and if need be reports, again.
      if (!si) Dialogs.ShowError(&MainFrm, Utf8(problem));
      return nullptr;
    }
    library = std::move(read);
  }
  return &*library;
}

TCaseWindow* TWorkbench::Show(WorkbenchCase initial, const QString& path) {
  const ScreenLibrary* library = Library(initial.Program(), UnitSystem::Us);
  if (library == nullptr) return nullptr;
  const ScreenLibrary* siLibrary = Library(initial.Program(), UnitSystem::Si);
  // initial is moved from here, so its program has to be asked for before this line.
  auto* window = new TCaseWindow(std::move(initial), *library, siLibrary, DefaultUnits(), Dialogs);
  MainFrm.MdiArea->addSubWindow(window);
  if (!path.isEmpty()) window->SetFilePath(path);
  window->show();
  MainFrm.MdiArea->setActiveSubWindow(window);
  MainFrm.SetHint(QString());
  return window;
}

TCaseWindow* TWorkbench::NewCase(CaseProgram program) {
  return Show(WorkbenchCase(program), QString());
}

TCaseWindow* TWorkbench::OpenCase(const QString& path) {
  QFile file(path);
  const QFileInfo info(path);
  auto refuse = [&](const QString& reason) {
    Dialogs.ShowError(&MainFrm, tr("%1 is not opened: %2").arg(path, reason));
    return nullptr;
  };
  if (!info.isFile())
    return refuse(info.exists() ? tr("it is no file") : tr("there is no such file"));
  CaseProgram program = CaseProgram::Mixer;
  if (!ProgramOfFile(path.toStdString(), static_cast<std::size_t>(info.size()), program))
    return refuse(tr("it is neither a mixer case (.MIX) nor a gas-liquid case (.GAS)"));
  // Comes after ProgramOfFile because the message names the record size of the program found.
  if (info.size() > kLargestCase)
    return refuse(tr("%1 bytes, not %2").arg(info.size()).arg(RecordSize(program)));
  if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
  const QByteArray bytes = file.readAll();
  // readAll returns what it got even after a failure, so the error is asked for separately; a
  // partial read would otherwise be judged as a damaged record.
  if (file.error() != QFile::NoError) return refuse(file.errorString());
  std::string refusal;
  std::optional<WorkbenchCase> loaded = WorkbenchCase::FromRecord(
      program, std::vector<std::uint8_t>(bytes.begin(), bytes.end()), refusal);
  if (!loaded) return refuse(Utf8(refusal));
  // An absolute path still names this file if the current directory changes later.
  return Show(std::move(*loaded), info.absoluteFilePath());
}

void TWorkbench::OpenFiles(const QStringList& paths) {
  for (const QString& path : paths) OpenCase(path);
}

TCaseWindow* TWorkbench::ActiveCase() const {
  // The cast gives null both when no window is active and when the active one is no case window,
  // so callers need just one test.
  return qobject_cast<TCaseWindow*>(MainFrm.MdiArea->activeSubWindow());
}

QList<TCaseWindow*> TWorkbench::CaseWindows() const {
  QList<TCaseWindow*> windows;
  for (QMdiSubWindow* window : MainFrm.MdiArea->subWindowList())
    if (auto* c = qobject_cast<TCaseWindow*>(window)) windows << c;
  return windows;
}

void TWorkbench::UpdateActions() {
  const bool active = ActiveCase() != nullptr;
  for (QAction* action : {Save, SaveAs, ExportPdf, Close}) action->setEnabled(active);
}

void TWorkbench::ExportActive() {
  TCaseWindow* window = ActiveCase();
  if (window == nullptr) return;
  // For /a/mix.v2.MIX this suggests /a/mix.v2.pdf, as completeBaseName drops only the last suffix.
  // A case without a file gets case.pdf in the current directory.
  const QString suggested =
      window->FilePath().isEmpty()
          ? QDir::current().filePath("case.pdf")
          : QFileInfo(window->FilePath())
                .dir()
                .filePath(QFileInfo(window->FilePath()).completeBaseName() + ".pdf");
  const QString path = ChoosePdf(window, suggested);
  if (path.isEmpty()) return;
  const QString problem = window->ExportPdf(path);
  if (!problem.isEmpty()) Dialogs.ShowError(window, problem);
}

bool TWorkbench::eventFilter(QObject* watched, QEvent* event) {
  if (watched == &MainFrm && event->type() == QEvent::Close) {
    // CaseWindows returns a list of its own, so windows closing during the loop do not disturb it.
    // Those closed before another one refuses stay closed.
    for (TCaseWindow* window : CaseWindows()) {
      if (!window->Modified()) continue;
      MainFrm.MdiArea->setActiveSubWindow(window);
      if (!window->close()) {
        event->ignore();
        return true;  // the launcher stays open
      }
    }
  }
  return QObject::eventFilter(watched, event);
}
