// quillon_screenshot FILE.png: starts the launcher as quillon does, lets it settle, and saves
// what the screen shows (the whole X screen under a real server, else the main window) to
// FILE.png. A helper for the documentation; not installed.

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdio>

#include "launcher/mainf.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon_screenshot FILE.png\n");
    return 2;
  }
  const QString output = QString::fromLocal8Bit(argv[1]);
  std::unique_ptr<TMainFrm> mainFrm = StartLauncher();
  int result = 1;
  QTimer::singleShot(1500, [&] {
    QPixmap shot;
    if (QGuiApplication::platformName() == "xcb") shot = mainFrm->screen()->grabWindow(0);
    if (shot.isNull()) shot = mainFrm->grab();
    result = shot.save(output, "PNG") ? 0 : 1;
    if (result != 0) std::fprintf(stderr, "quillon_screenshot: cannot write %s\n", argv[1]);
    application.quit();
  });
  application.exec();
  return result;
}
