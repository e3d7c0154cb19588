// sparvane: the gas-liquid mixer design program. main() owns the one program state; the
// terminal is taken over for the run and given back however the program ends.

#include "forms/curses_console.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"

int main() {
  return RunInTerminal("sparvane", [](Console& console) {
    GasMixerState state(console);
    StartGasMixer(state);
    MainMenu(state, GasDesignModules());
    return 0;
  });
}
