// The case files the Python module's tests read, saved by the programs' own dialogues: each
// program's main menu run headless on a key script that designs a case and saves it with S
// (vortane) or 7 (sparvane), into the folder named on the command line.
//   tessaly_test_cases DIR
// DIR/PYTANK.MIX: a 2000 gal vessel, a two-phase batch, one disk turbine at 100 rpm and its shaft;
// DIR/BARE.MIX: the vessel alone (the fluid and the agitator wait for it);
// DIR/PYGAS.GAS: a 5000 gal vessel of a water-like liquid, oxygen fed, the gassing turbine
// designed for 2.5 HP per 1000 gal.

#include "python/make_cases.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: tessaly_test_cases DIR\n";
    return 2;
  }
  const bool mixer = SaveMixerCases(argv[1]);
  const bool gas = SaveGasCases(argv[1]);
  return mixer && gas ? 0 : 1;
}
