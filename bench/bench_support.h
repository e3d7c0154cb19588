#pragma once
// What the benchmarks share: the program a benchmark binary is about, where it and its
// compiled screen library are, the names every figure of the summary is read back under, and
// the registration of each group of benchmarks.
//
// The two programs cannot share one binary (each has its own main menu under the same names),
// so there is one benchmark binary per program: the shared files go into both, and the files
// named after a program (vortane_bench.cpp, sparvane_bench.cpp) into that program's only.

#include <string>

#include "forms/screen_library.h"

namespace benchmark {
class State;
}

namespace bench {

struct Program {
  const char* Name;          // "vortane"
  const char* Path;          // the built program
  const char* ScreenFile;    // its compiled screen library
  const char* SequenceFile;  // and input-sequence file
  int PageCount;
  int RecordSize;        // bytes of its page records
  const char* MenuText;  // text of the last drawn row of page 1: the menu is on the screen
  const char* QuitKeys;  // what a user types at the main menu to end the program
  int DesignsPerSecond;  // the target of complete designs per second on one core
  // The target of the design interface's evaluations per second on one core (the mixer: a
  // speed changed as R)pm does; the gas mixer: the gassed agitator at a diameter and speed).
  int EvaluationsPerSecond;
};

// The paths come from the build (bench/CMakeLists.txt).
inline constexpr Program kVortane{
    "vortane", TESSALY_VORTANE,        TESSALY_MIX_PIC, TESSALY_MIX_INP, 28,
    293,       "(Enter alone runs V)", "Q\rY",          500000,          250000};
inline constexpr Program kSparvane{
    "sparvane", TESSALY_SPARVANE, TESSALY_GAS_PIC, TESSALY_GAS_INP, 29,
    345,        "4 the gas).",    "E\rY",          100000,          100000};

// The screen library of a program, read as the program reads it; an empty text on success,
// otherwise why not.
std::string LoadProgramLibrary(const Program& program, ScreenLibrary& library);

// The name of a benchmark of the program: "<group>/<program>".
std::string NameOf(const char* group, const Program& program);

// Defined by the program's own file.
const Program& ThisProgram();
void HeadlessStartUp(benchmark::State& state);  // its start-up inside this process
void CompleteDesigns(benchmark::State& state);  // complete designs from fixed inputs

// Defined by the shared files.
void RegisterStartUp(const Program& program);   // StartUp/EmptyProcess, StartUp/<program>
void RegisterScreen(const Program& program);    // KeyPress/..., PageSwitch/<program>,
                                                // Reference/CopyPageImage
void RegisterTerminal(const Program& program);  // TerminalBytes/<program>,
                                                // TerminalBytes/EverySwitch
void RegisterPowerReference();                  // Reference/Power

// Counter names the benchmarks report and the summary reads.
inline constexpr const char* kPeakMemoryKiB = "peak_rss_KiB";
inline constexpr const char* kSwitchBytes = "switch_bytes";
inline constexpr const char* kRepaintBytes = "repaint_bytes";
// Of all switches between two full pages of the library: the one that sends the most for the
// repaint of the page it switches to, and that repaint.
inline constexpr const char* kWorstSwitchBytes = "worst_switch_bytes";
inline constexpr const char* kWorstRepaintBytes = "worst_repaint_bytes";
inline constexpr const char* kMeanSwitchRatio = "mean_switch_per_repaint";
// Of the identity check of a design interface against the program's menus (Identity/<program>):
// the random designs compared, and those whose every stored value was the same 6-byte image.
inline constexpr const char* kDesignsCompared = "designs_compared";
inline constexpr const char* kDesignsIdentical = "designs_identical";

}  // namespace bench
