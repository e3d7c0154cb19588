#pragma once
// TMainFrm: the launcher's main window, a document area under the menu that starts the design
// programs and opens their documents, with the status panel at the bottom.

#include <QMainWindow>
#include <QPointer>
#include <QPrinter>
#include <memory>

#include "launcher/launcher_dialogs.h"

class QLabel;
class QMdiArea;
class QMenu;
class TAboutBox;
class TEditForm;
class TStart;

class TMainFrm : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMainFrm(QWidget* parent = nullptr);
  ~TMainFrm() override;

  // Creates the About box, hidden; it lives as long as the main window.
  void CreateAboutBox();
  // Creates the welcome window, visible and centred, in front of the document area.
  TStart* CreateStart();

  // The menu commands.
  void StartProgram(const QString& programFile);  // "Vortane.exe", ...
  void OpenDocument();
  void Ordering();
  void ShowAbout();

  // Sets the status panel's one-line hint; "" clears it.
  void SetHint(const QString& text);

  // The folder of the suite's documents: the current directory when sales.txt is there, else
  // the first of DocumentFolders that holds it, else the current directory. Ordering reads
  // sales.txt there and the open dialog starts there.
  QString DocumentFolder() const;

  LauncherDialogs Dialogs;  // tests replace them with answers that do not block
  QPrinter Printer;         // the printer of every reader; Print Setup changes it for later prints
  // Where the documents are looked for after the current directory: share/tessaly beside the
  // launcher's folder, then the data folder it was built for.
  QStringList DocumentFolders;
  QMdiArea* MdiArea;
  QLabel* Panel1;
  QMenu* MixerDemos;
  QMenu* PipeSizing;
  QMenu* Instructions;
  QMenu* Window;
  QAction* About;
  TAboutBox* AboutBox = nullptr;

 private:
  void createActions();
  // Merges the active reader's "&File" menu into the menu bar, after the main window's items.
  void updateMenus();
  // A reader for fileName, shown when the file loads; closed when it does not.
  TEditForm* OpenReader(const QString& fileName);

  QPointer<QMenu> MergedMenu;
};

// The start-up of the launcher after the application object: the main window maximised, the
// About box hidden, the welcome window centred in front of it.
std::unique_ptr<TMainFrm> StartLauncher();
