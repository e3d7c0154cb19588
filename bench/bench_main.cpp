// The benchmarks' entry: Google Benchmark's console output, then a summary of every figure with
// its reference from the same run, their ratio and the target the figure is held to.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "bench/bench_support.h"

namespace {

using Run = benchmark::BenchmarkReporter::Run;

// The console output as usual; every run is also kept for the summary under the name it was
// registered with (the median of the repetitions when there are several, otherwise the run
// itself).
class SummaryReporter : public benchmark::ConsoleReporter {
 public:
  // Colours only on a terminal.
  SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

  // Keys each kept run by its registered name, without suffixes such as /real_time, so the summary
  // can look it up. With repetitions a run overwrites the one before it, and the median, which the
  // library reports after them, is what stays.
  void ReportRuns(const std::vector<Run>& reports) override {
    for (const Run& run : reports) {
      // A failed run has no usable figure; its message is kept to stand in the summary's row
      // instead.
      if (run.error_occurred) {
        Failed[run.run_name.function_name] = run.error_message;
        continue;
      }
      // Mean, standard deviation and the other aggregates are dropped, or they would replace the
      // median under the same name.
      bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type == Run::RT_Iteration || median) Kept[run.run_name.function_name] = run;
    }
    ConsoleReporter::ReportRuns(reports);
  }

  std::map<std::string, Run> Kept;
  std::map<std::string, std::string> Failed;
};

// Where a figure is read from: the time of one iteration (s), or a counter. In run names and
// labels, "@" stands for the program's name.
struct Metric {
  const char* RunName;
  const char* Counter = nullptr;  // nullptr: the time of one iteration
};

// How Text turns a raw number into a shown one: Megabytes expects KiB and PerSecond expects the
// seconds of one design, while ratios and targets work on the raw numbers.
enum class Unit { Time, Megabytes, Bytes, PerSecond, Count };

// The target of a figure: true when met, from the value, its ratio to the reference and the
// program.
using Target = bool (*)(double value, double ratio, const bench::Program& program);

// ValueOf reads both metrics; the units affect only the printing, so a rate can stand against a
// time.
struct Figure {
  const char* Label;
  Metric Value;
  Unit ValueUnit;
  const char* ReferenceLabel;
  Metric Reference;
  Unit ReferenceUnit;
  Target Met;              // nullptr: no target
  const char* TargetText;  // "@" the program's designs per second
};

// Replaces only the first "@": for vortane "StartUp/@" becomes "StartUp/vortane", the form NameOf
// gives at registration.
std::string WithProgram(const char* text, const bench::Program& program) {
  std::string out = text;
  std::size_t at = out.find('@');
  if (at != std::string::npos) out.replace(at, 1, program.Name);
  return out;
}

// Gives nothing when no run was kept under the name or the run lacks the counter, so a filtered or
// failed benchmark leaves a gap in the table instead of a false zero.
std::optional<double> ValueOf(const SummaryReporter& reporter, const Metric& metric,
                              const bench::Program& program) {
  auto it = reporter.Kept.find(WithProgram(metric.RunName, program));
  if (it == reporter.Kept.end()) return std::nullopt;
  const Run& run = it->second;
  // The adjusted time is per iteration in the run's own unit, which differs between benchmarks;
  // the division brings it to seconds: 250 us / 1e6 = 0.00025 s.
  if (metric.Counter == nullptr)
    return run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
  auto counter = run.counters.find(metric.Counter);
  if (counter == run.counters.end()) return std::nullopt;
  return counter->second.value;
}

std::string Text(double value, Unit unit) {
  char buffer[64];
  switch (unit) {
    case Unit::Time:
      if (value >= 1e-3)
        std::snprintf(buffer, sizeof buffer, "%.2f ms", value * 1e3);
      else if (value >= 1e-6)
        std::snprintf(buffer, sizeof buffer, "%.2f us", value * 1e6);
      else
        std::snprintf(buffer, sizeof buffer, "%.1f ns", value * 1e9);
      break;
    // 5000 KiB is 5,120,000 bytes, shown as 5.12 MB.
    case Unit::Megabytes:  // from KiB, shown in MB of 10^6 bytes
      std::snprintf(buffer, sizeof buffer, "%.2f MB", value * 1024.0 / 1e6);
      break;
    case Unit::Bytes:
      std::snprintf(buffer, sizeof buffer, "%.0f B", value);
      break;
    case Unit::PerSecond:  // from the time of one design
      std::snprintf(buffer, sizeof buffer, "%.0f /s", 1.0 / value);
      break;
    case Unit::Count:
      std::snprintf(buffer, sizeof buffer, "%.0f", value);
      break;
  }
  return buffer;
}

// One MB of 10^6 bytes in KiB, 976.5625, so the 8 MB limit is 7812.5 KiB and agrees with the MB
// that Text shows.
constexpr double kMegabyteKiB = 1e6 / 1024.0;

bool StartUpTarget(double, double ratio, const bench::Program&) { return ratio <= 5.0; }
bool MemoryTarget(double kib, double, const bench::Program&) { return kib < 8.0 * kMegabyteKiB; }
bool KeyPressTarget(double seconds, double, const bench::Program&) { return seconds < 1e-3; }
bool OneRepaintTarget(double, double ratio, const bench::Program&) { return ratio <= 1.0; }
// The value arrives as the time of one design, so its inverse is held to the rate: at 500000
// designs per second a design may take at most 2 us.
bool DesignTarget(double seconds, double, const bench::Program& program) {
  return 1.0 / seconds >= program.DesignsPerSecond;
}
bool EvaluationTarget(double seconds, double, const bench::Program& program) {
  return 1.0 / seconds >= program.EvaluationsPerSecond;
}
constexpr double kIdentityDesigns = 100000;
// Equal whole counts divide to exactly 1, so the exact comparison works, and 99,999 of 100,000
// gives 0.99999 and misses. A run that compared too few misses as well, and zero of zero gives a
// NaN ratio, which also fails.
bool IdentityTarget(double identical, double ratio, const bench::Program&) {
  return ratio == 1.0 && identical >= kIdentityDesigns;
}

constexpr Metric kEmpty{"StartUp/EmptyProcess"};
constexpr Metric kEmptyMemory{"StartUp/EmptyProcess", bench::kPeakMemoryKiB};
constexpr Metric kPageCopy{"Reference/CopyPageImage"};
constexpr const char* kPageCopyLabel = "3840-byte page copy";

// One figure to a row.
// clang-format off
constexpr Figure kFigures[] = {
    {"@ start-up to the main menu", {"StartUp/@"}, Unit::Time,
     "empty process", kEmpty, Unit::Time, StartUpTarget, "<= 5x"},
    {"@ peak memory", {"StartUp/@", bench::kPeakMemoryKiB}, Unit::Megabytes,
     "empty process", kEmptyMemory, Unit::Megabytes, MemoryTarget, "< 8 MB"},
    {"@ start-up headless", {"HeadlessStartUp/@"}, Unit::Time,
     "empty process", kEmpty, Unit::Time, nullptr, ""},
    {"key press to the screen, real field", {"KeyPress/RealField"}, Unit::Time,
     kPageCopyLabel, kPageCopy, Unit::Time, KeyPressTarget, "< 1 ms"},
    {"key press to the screen, string field", {"KeyPress/StringField"}, Unit::Time,
     kPageCopyLabel, kPageCopy, Unit::Time, KeyPressTarget, "< 1 ms"},
    {"switch menu <-> vessel page, headless", {"PageSwitch/@"}, Unit::Time,
     kPageCopyLabel, kPageCopy, Unit::Time, nullptr, ""},
    {"bytes sent, switch menu <-> vessel page", {"TerminalBytes/@", bench::kSwitchBytes},
     Unit::Bytes, "full 80x25 repaint", {"TerminalBytes/@", bench::kRepaintBytes}, Unit::Bytes,
     OneRepaintTarget, "<= 1 repaint"},
    {"bytes sent, worst switch of all full pages",
     {"TerminalBytes/EverySwitch", bench::kWorstSwitchBytes}, Unit::Bytes,
     "its full repaint", {"TerminalBytes/EverySwitch", bench::kWorstRepaintBytes}, Unit::Bytes,
     OneRepaintTarget, "<= 1 repaint"},
    {"complete @ designs", {"Design/@"}, Unit::PerSecond,
     "one Power", {"Reference/Power"}, Unit::Time, DesignTarget, ">= @ /s"},
    {"@ design interface evaluations", {"Evaluations/@"}, Unit::PerSecond,
     "one Power", {"Reference/Power"}, Unit::Time, EvaluationTarget, ">= # /s"},
    {"@ designs identical to the menus' pages", {"Identity/@", bench::kDesignsIdentical},
     Unit::Count, "designs compared", {"Identity/@", bench::kDesignsCompared}, Unit::Count,
     IdentityTarget, "all, >= 100000"},
};
// clang-format on

void PrintSummary(const SummaryReporter& reporter, const bench::Program& program) {
  std::printf("\nSummary of %s: each figure against its reference measured in this run\n",
              program.Name);
  std::printf("%-44s %12s  %-20s %12s %9s  %-13s %s\n", "figure", "value", "reference", "", "ratio",
              "target", "");
  for (const Figure& f : kFigures) {
    const std::string label = WithProgram(f.Label, program);
    std::optional<double> value = ValueOf(reporter, f.Value, program);
    std::optional<double> reference = ValueOf(reporter, f.Reference, program);
    // A row needs both numbers, so a --benchmark_filter that leaves out the reference also blanks
    // the figure. The failure text is looked up under the figure's own run name.
    if (!value || !reference) {
      auto failed = reporter.Failed.find(WithProgram(f.Value.RunName, program));
      std::printf("%-44s %12s  %s\n", label.c_str(), "-",
                  failed != reporter.Failed.end() ? failed->second.c_str() : "not run");
      continue;
    }
    // Taken before Text converts anything: for a rate this is time over time, so a design of 2 us
    // against a Power of 100 ns shows 20.00x.
    double ratio = *value / *reference;
    std::string shownValue = Text(*value, f.ValueUnit);
    std::string shownReference = Text(*reference, f.ReferenceUnit);
    const char* verdict = "";
    if (f.Met != nullptr) verdict = f.Met(*value, ratio, program) ? "met" : "MISSED";
    // In the target text "@" means the designs per second and "#" the evaluations per second, so
    // WithProgram, which puts in a name, is not used; for kVortane ">= @ /s" becomes ">= 500000
    // /s".
    std::string target = f.TargetText;
    if (target.find('@') != std::string::npos)
      target.replace(target.find('@'), 1, std::to_string(program.DesignsPerSecond));
    if (target.find('#') != std::string::npos)
      target.replace(target.find('#'), 1, std::to_string(program.EvaluationsPerSecond));
    std::printf("%-44s %12s  %-20s %12s %8.2fx  %-13s %s\n", label.c_str(), shownValue.c_str(),
                f.ReferenceLabel, shownReference.c_str(), ratio, target.c_str(), verdict);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Initialize takes the library's own flags out of argv; whatever remains is then refused before
  // a benchmark runs.
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // In the order of the summary, each reference next to the figures read against it.
  const bench::Program& program = bench::ThisProgram();
  // RegisterDesignInterface is not called here: sparvane_bench.cpp calls it during static
  // initialisation, so its benchmarks are registered before main starts.
  bench::RegisterStartUp(program);
  benchmark::RegisterBenchmark(bench::NameOf("HeadlessStartUp", program).c_str(),
                               bench::HeadlessStartUp)
      ->UseRealTime()
      ->Unit(benchmark::kMicrosecond);
  bench::RegisterScreen(program);
  bench::RegisterTerminal(program);
  benchmark::RegisterBenchmark(bench::NameOf("Design", program).c_str(), bench::CompleteDesigns)
      ->UseRealTime();
  bench::RegisterPowerReference();
  SummaryReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  // The reporter's maps are filled while the benchmarks run, so the summary comes last; a missed
  // target shows in the table but leaves the exit status 0.
  PrintSummary(reporter, program);
  return 0;
}
