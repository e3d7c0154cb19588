#pragma once
// TWorkbench: the case windows of the launcher. It adds the Case menu beside the launcher's
// menus (after Instructions), opens new and saved cases of both programs as child windows of
// the document area, holds the two programs' screen libraries the windows show their pages'
// decimals and printed pages from, keeps the default unit system in the settings and asks
// before the launcher closes over unsaved cases.

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "casetool/case_records.h"
#include "design/units.h"
#include "forms/screen_library.h"
#include "launcher/workbench_window.h"

class QAction;
class QMenu;
class TMainFrm;

class TWorkbench : public QObject {
  Q_OBJECT

 public:
  // Adds the Case menu to mainFrm's menu bar; the workbench is a child of mainFrm.
  explicit TWorkbench(TMainFrm& mainFrm);

  // A window of a new case (the program's N)ew), shown; null when the program's screen library
  // is missing (reported).
  TCaseWindow* NewCase(CaseProgram program);
  // A window of the case file at path, shown; null when it is refused (reported with the
  // reason: no case file, unreadable, damaged).
  TCaseWindow* OpenCase(const QString& path);
  // The command line's files, each opened as OpenCase opens it.
  void OpenFiles(const QStringList& paths);

  // The active case window, or null.
  TCaseWindow* ActiveCase() const;
  QList<TCaseWindow*> CaseWindows() const;

  // The unit system new windows start in: the settings' choice, else TESSALY_UNITS, else US.
  UnitSystem DefaultUnits() const;
  void SetDefaultUnits(UnitSystem system);

  // The dialogs: those of the case windows, the open dialog of the cases and the PDF's file.
  CaseDialogs Dialogs;
  std::function<QString(QWidget* parent, const QString& folder)> ChooseCase;
  std::function<QString(QWidget* parent, const QString& suggested)> ChoosePdf;

  QMenu* CaseMenu;
  QAction* NewMixer;
  QAction* NewGas;
  QAction* Open;
  QAction* Save;
  QAction* SaveAs;
  QAction* ExportPdf;
  QAction* Close;
  QAction* SiDefault;  // checked: new windows in SI

 protected:
  // The launcher's close: each case window with unsaved changes asks first.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The program's screen library of the unit system, read when first needed; null when it
  // cannot be read (reported for the US one, which a window needs).
  const ScreenLibrary* Library(CaseProgram program, UnitSystem units);
  TCaseWindow* Show(WorkbenchCase initial, const QString& path);
  void UpdateActions();
  void ExportActive();

  TMainFrm& MainFrm;
  // [mixer, gas][US, SI]; an SI one that cannot be read is not asked for again.
  std::optional<ScreenLibrary> Libraries[2][2];
  bool SiMissing[2] = {false, false};
};
