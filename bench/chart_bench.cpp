// benchmarks_chart: the operating window of the example reactor over 200 x 200 speeds and
// diameters (40,000 designs): the grid alone (the chart's columns, and every column as casetool
// sweep writes them), and the whole chart (the grid, the window and the drawing as SVG) on one
// thread and on every core; then a summary against the target of 0.5 s on one core. Nothing
// here asserts a time; docs/performance.md holds the figures.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "casetool/chart_render.h"
#include "explore/example_cases.h"
#include "explore/grid.h"
#include "explore/window.h"

namespace {

constexpr int kPoints = 200;
constexpr double kTargetSeconds = 0.5;  // the whole chart on one core

std::vector<GridAxis> Axes() {
  return {AxisFromRange("speed", 45, 135, kPoints), AxisFromRange("diameter", 11, 33, kPoints)};
}

std::vector<std::string_view> ChartGridColumns() {
  std::vector<std::string_view> columns = WindowColumns();
  for (std::string_view c : ChartColumns(DesignProgram::Mixer)) columns.push_back(c);
  return columns;
}

int Threads(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

void Grid_Chart(benchmark::State& state) {
  const MixerDesign reactor = ReactorExample();
  const std::vector<std::string_view> columns = ChartGridColumns();
  for (auto _ : state)
    benchmark::DoNotOptimize(EvaluateGrid(reactor, Axes(), columns, Threads(state)));
}

void Grid_Sweep(benchmark::State& state) {
  const MixerDesign reactor = ReactorExample();
  for (auto _ : state) benchmark::DoNotOptimize(EvaluateGrid(reactor, Axes(), Threads(state)));
}

// What casetool chart does after reading the case: the grid, the window and the SVG drawn.
void Chart_Whole(benchmark::State& state) {
  const MixerDesign reactor = ReactorExample();
  const std::vector<std::string_view> columns = ChartGridColumns();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const Grid grid = EvaluateGrid(reactor, Axes(), columns, Threads(state));
    std::vector<WindowLimit> limits;
    WindowLimits given;
    given.MaxBlendTime = 150;
    given.MaxPower = 5;
    WindowLimitsOf(grid, given, limits);
    const Window window = EvaluateWindow(grid, std::move(limits));
    const ChartImage image =
        RenderChart({"REACTOR.MIX: Reactor", DesignProgram::Mixer, &grid, &window, 90, Real(22)},
                    ChartFormat::Svg);
    bytes = image.Bytes.size();
  }
  state.counters["svg_bytes"] = static_cast<double>(bytes);
}

void Register() {
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  for (auto [name, fn] :
       {std::pair{"Grid/ChartColumns", &Grid_Chart}, std::pair{"Grid/SweepColumns", &Grid_Sweep},
        std::pair{"Chart/Whole", &Chart_Whole}})
    benchmark::RegisterBenchmark(name, fn)
        ->Arg(1)
        ->Arg(cores)
        ->ArgName("threads")
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

// The console output, and the seconds of each run kept for the summary.
class Summary : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports)
      if (!run.error_occurred &&
          (run.run_type == Run::RT_Iteration || run.aggregate_name == "median"))
        Seconds[run.run_name.str().substr(0, run.run_name.str().find("/real_time"))] =
            run.GetAdjustedRealTime() / 1000;
    ConsoleReporter::ReportRuns(reports);
  }
  std::map<std::string, double> Seconds;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  Register();
  Summary summary;
  benchmark::RunSpecifiedBenchmarks(&summary);
  const int cores = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::printf(
      "\nThe reactor's chart of 200 x 200 points (40,000 designs), target %.2f s on one "
      "core:\n",
      kTargetSeconds);
  for (const auto& [name, seconds] : summary.Seconds)
    std::printf("  %-40s %8.3f s%s\n", name.c_str(), seconds,
                name == "Chart/Whole/threads:1"
                    ? (seconds <= kTargetSeconds ? "  target met" : "  target missed")
                    : "");
  std::printf("  (%d cores)\n", cores);
  benchmark::Shutdown();
  return 0;
}
