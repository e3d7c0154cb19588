// quillon_resave CASE OUT: opens CASE in a case window of the launcher's workbench as
// `quillon CASE` does and saves it to OUT with Save As; a refusal or a failed save is written
// to stderr (exit status 1). A helper of the end-to-end test that holds the workbench's files
// to the programs' own; not installed.

#include <QApplication>
#include <cstdio>

#include "launcher/mainf.h"
#include "launcher/workbench.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillon_resave CASE OUT\n");
    return 2;
  }
  std::unique_ptr<TMainFrm> mainFrm = StartLauncher();
  auto* workbench = new TWorkbench(*mainFrm);
  bool failed = false;
  workbench->Dialogs.ShowError = [&failed](QWidget*, const QString& text) {
    std::fprintf(stderr, "quillon_resave: %s\n", text.toLocal8Bit().constData());
    failed = true;
  };
  const QString out = QString::fromLocal8Bit(argv[2]);
  workbench->Dialogs.ChooseSave = [&out](QWidget*, const QString&, const QString&) { return out; };
  TCaseWindow* window = workbench->OpenCase(QString::fromLocal8Bit(argv[1]));
  if (window == nullptr || !window->SaveAs() || failed) return 1;
  return 0;
}
