// The sparvane case of tessaly_test_cases, typed on its main menu and saved with option 7.

#include "forms/screen_library.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"
#include "python/make_cases.h"

namespace {

constexpr const char* kGasKeys =
    "\rPython gas\r5000\r1.4\r3\r60\r\r\r\r\rA"
    "2\r4200\r1.0\r1.2\r{F10}A"
    "3\r{F2}\r\r{F10}77\r14.7\r\r21\r15\r1.0\r30\r28.6\r2.1\r28.97\r28.5\r{F10}A"
    "4\r2.5\r\r\rA"
    "7\rPYGAS\r"
    "E\rY";

}  // namespace

bool SaveGasCases(const std::string& dir) {
  FakeConsole console;
  GasMixerState gas(console);
  StartGasMixer(gas, FindDataFile("gas3.inp"), FindDataFile("GAS3.PIC"));
  return RunKeys(gas, console, dir, kGasKeys, [&] { MainMenu(gas, GasDesignModules()); });
}
