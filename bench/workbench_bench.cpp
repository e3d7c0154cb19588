// benchmarks_workbench: the launcher's case windows, offscreen. An input change (the impeller
// speed typed into the reactor's window, which has a shaft) to its new results, and to its new
// operating window of 100 x 100 points as well; a case file opened to its window with every
// result shown, and to its chart drawn. Nothing here asserts a time; docs/performance.md
// holds the figures.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "explore/example_cases.h"
#include "forms/case_file.h"
#include "launcher/mainf.h"
#include "launcher/workbench.h"
#include "launcher/workbench_chart.h"

namespace {

// The launcher with its workbench, and the reactor's case file.
struct Bench {
  Bench() {
    MainFrm = StartLauncher();
    Workbench = new TWorkbench(*MainFrm);
    Workbench->Dialogs.AskUnsaved = [](QWidget*, const QString&) {
      return CaseDialogs::Unsaved::Discard;
    };
    Reactor = Dir.filePath("REACTOR.MIX").toStdString();
    WriteCaseFile(Reactor, ReactorExample().Record());
  }
  QTemporaryDir Dir;
  std::unique_ptr<TMainFrm> MainFrm;
  TWorkbench* Workbench = nullptr;
  std::string Reactor;
};

// Runs the event loop until the window's chart is drawn (no polling: the chart's signal ends
// the wait).
bool ChartDone(TCaseWindow& window) {
  QElapsedTimer clock;
  clock.start();
  while (window.Chart->Busy() && clock.elapsed() < 60000) {
    QEventLoop loop;
    QObject::connect(window.Chart, &TOperatingChart::Ready, &loop, &QEventLoop::quit);
    QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return !window.Chart->Busy();
}

// The speed typed and Enter pressed, as a user does; with the chart, until it is drawn.
void InputChange(benchmark::State& state, Bench& bench, bool chart) {
  TCaseWindow* window = bench.Workbench->OpenCase(QString::fromStdString(bench.Reactor));
  if (window == nullptr || !ChartDone(*window)) {
    state.SkipWithError("the reactor's window did not open");
    return;
  }
  QLineEdit* speed = window->Field("ImpellerSpeed");
  int step = 0;
  for (auto _ : state) {
    speed->setText(QString::number(80 + (step++ % 40)));
    emit speed->editingFinished();
    if (chart && !ChartDone(*window)) state.SkipWithError("the chart was not drawn");
    benchmark::DoNotOptimize(window->Field("TopSupportedCriticalSpeed")->text());
  }
  ChartDone(*window);
  window->close();
  QApplication::processEvents();
}

// The case file read, checked, recomputed and shown; with the chart, until it is drawn.
void OpenCase(benchmark::State& state, Bench& bench, bool chart) {
  const QString path = QString::fromStdString(bench.Reactor);
  for (auto _ : state) {
    TCaseWindow* window = bench.Workbench->OpenCase(path);
    if (window == nullptr) {
      state.SkipWithError("the reactor's window did not open");
      break;
    }
    QApplication::processEvents();  // the window painted
    if (chart) ChartDone(*window);
    state.PauseTiming();
    ChartDone(*window);
    window->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QDir::setCurrent(TESSALY_LAUNCHER_DIR);  // the case windows find the screen libraries there
  Bench bench;
  auto add = [&](const char* name, void (*run)(benchmark::State&, Bench&, bool), bool chart) {
    benchmark::RegisterBenchmark(
        name, [&bench, run, chart](benchmark::State& state) { run(state, bench, chart); })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  };
  add("Workbench/InputChangeToResults", InputChange, false);
  add("Workbench/InputChangeToChart", InputChange, true);
  add("Workbench/OpenCaseToResults", OpenCase, false);
  add("Workbench/OpenCaseToChart", OpenCase, true);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
