// quillon_screenshot FILE.png [CASE...] [--show=NAME] [--max-...=LIMIT]: starts the launcher as
// quillon does (the cases opened in case windows, the last one maximised in the document area,
// scrolled to the result NAME with its basis shown, the operating window's limits typed in its
// pane), lets it settle until the operating windows are drawn, and saves what the screen shows
// (the whole X screen under a real server, else the main window) to FILE.png. A helper for the
// documentation; not installed.

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "launcher/mainf.h"
#include "launcher/workbench.h"
#include "launcher/workbench_chart.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillon_screenshot FILE.png [CASE...]\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  std::unique_ptr<TMainFrm> mainFrm = StartLauncher();
  auto* workbench = new TWorkbench(*mainFrm);
  QStringList cases, options;
  for (const QString& argument : application.arguments().mid(2))
    (argument.startsWith("--") ? options : cases) << argument;
  workbench->OpenFiles(cases);
  if (TCaseWindow* window = workbench->ActiveCase()) {
    window->showMaximized();
    for (const QString& option : options) {
      const QString name = option.section('=', 0, 0), value = option.section('=', 1);
      if (name == "--show") {
        window->Reveal(value.toStdString());
        window->ShowBasis(value.toStdString());
      } else if (QLineEdit* limit = window->Chart->LimitEdit(name.toStdString())) {
        limit->setText(value);
        window->Chart->ApplyLimits();
      }
    }
  }
  int result = 1;
  // The shot once the launcher has settled and every chart is drawn.
  QTimer settle;
  settle.setInterval(1500);
  QObject::connect(&settle, &QTimer::timeout, [&] {
    for (TCaseWindow* window : workbench->CaseWindows())
      if (window->Chart->Busy()) return;
    settle.stop();
    QPixmap shot;
    if (QGuiApplication::platformName() == "xcb") shot = mainFrm->screen()->grabWindow(0);
    if (shot.isNull()) shot = mainFrm->grab();
    result = shot.save(output, "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "quillon_screenshot: cannot write %s\n", argv[1]);
    application.quit();
  });
  settle.start();
  application.exec();
  return result;
}
