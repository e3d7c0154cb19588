// quillon: the launcher of the Tessaly design programs and the reader of their documents.

#include <QApplication>

#include "launcher/mainf.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);  // widgets, and the printer support linked in
  application.setApplicationName("quillon");
  std::unique_ptr<TMainFrm> mainFrm = StartLauncher();
  return application.exec();
}
