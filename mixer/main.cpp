// vortane: the mixer design program. main() owns the one program state; the terminal is taken
// over for the run and given back however the program ends.

#include "forms/curses_console.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

int main() {
  return RunInTerminal("vortane", [](Console& console) {
    MixerState state(console);
    StartProgram(state);
    MainMenu(state, DesignModules());
    return 0;
  });
}
