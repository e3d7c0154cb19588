// sparvane: the gas-liquid mixer design program. main() owns the one program state; the
// terminal is taken over for the run and given back however the program ends.

#include <iostream>

#include "forms/curses_console.h"
#include "forms/program_start.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"

int main(int argc, char* argv[]) {
  const ProgramDescription program = {
      "sparvane",
      "Designs a gas-liquid mixer: the vessel, liquids, gas, gassing and upper impellers.",
      TESSALY_VERSION};
  CommandLine commandLine = ParseCommandLine(argc, argv, program, std::cout, std::cerr);
  if (!commandLine.Run) return commandLine.Status;
  return RunInTerminal("sparvane", [&commandLine](Console& console) {
    GasMixerState state(console);
    state.Forms.Units = commandLine.Units;
    StartGasMixer(state);
    MainMenu(state, GasDesignModules());
    return 0;
  });
}
