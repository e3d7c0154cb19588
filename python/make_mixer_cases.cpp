// The vortane cases of tessaly_test_cases, typed on its main menu and saved with S.

#include "forms/screen_library.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"
#include "python/make_cases.h"

namespace {

constexpr const char* kTankKeys =
    "\rPython tank\r2000\r1.1\r3\r120\r17500\r0.85\r0.125\r0.283\rA"
    "F\r1500\r1.1\r25\r\r\r200\r50\r2\r0.6\r0.08\rA"
    "A\r4\r\r\r\r\r\r100\rA"
    "D\rA"
    "S\rPYTANK\r"
    "Q\rY";

constexpr const char* kBareKeys =
    "\rBare vessel\r800\r1.0\r3\r50\r17500\r0.85\r0.125\r0.283\rA"
    "S\rBARE\r"
    "Q\rY";

}  // namespace

// The console and state are built anew for each script, so nothing designed by the first case
// carries over into the second.
bool SaveMixerCases(const std::string& dir) {
  bool ok = true;
  for (const char* keys : {kTankKeys, kBareKeys}) {
    FakeConsole console;
    MixerState state(console);
    StartProgram(state, FindDataFile("mix.inp"), FindDataFile("MIX.PIC"));
    // RunKeys stands before "&& ok", so the second script still runs after the first one failed,
    // and one failure makes the result false.
    ok = RunKeys(state, console, dir, keys, [&] { MainMenu(state, DesignModules()); }) && ok;
  }
  return ok;
}
