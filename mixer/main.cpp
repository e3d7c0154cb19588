// vortane: the mixer design program. main() owns the one program state; the terminal is taken
// over for the run and given back however the program ends.

#include <iostream>

#include "forms/curses_console.h"
#include "forms/program_start.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

int main(int argc, char* argv[]) {
  const ProgramDescription program = {
      "vortane", "Designs an agitated mixing vessel: the vessel, batch liquid, agitator and shaft.",
      TESSALY_VERSION};
  CommandLine commandLine = ParseCommandLine(argc, argv, program, std::cout, std::cerr);
  if (!commandLine.Run) return commandLine.Status;
  return RunInTerminal("vortane", [&commandLine](Console& console) {
    MixerState state(console);
    state.Forms.Units = commandLine.Units;
    StartProgram(state);
    MainMenu(state, DesignModules());
    return 0;
  });
}
