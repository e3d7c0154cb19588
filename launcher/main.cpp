// quillon: the launcher of the Tessaly design programs, the reader of their documents and the
// workbench of their cases.

#include <QApplication>

#include "launcher/mainf.h"
#include "launcher/workbench.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);  // widgets, and the printer support linked in
  application.setApplicationName("quillon");
  std::unique_ptr<TMainFrm> mainFrm = StartLauncher();
  // The case windows beside the launcher's menus; quillon FILE.MIX opens the case.
  auto* workbench = new TWorkbench(*mainFrm);  // a child of the main window
  workbench->OpenFiles(application.arguments().mid(1));
  return application.exec();
}
