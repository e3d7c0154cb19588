#pragma once
// The spine of the gas mixer: start-up (screen library, N)ew, data directory), the main
// command loop on page 1 with its numbered options, N)ew, the help page over the menu and the
// exit question.

#include <functional>
#include <string>
#include <vector>

#include "forms/page_requirements.h"

class TextScreen;
struct GasMixerState;

constexpr int kGasMainMenuPage = 1;
constexpr int kGasMainHelpPage = 23;

// The commands the main menu calls, each with the whole program state; the tests put
// recorders in their place.
struct GasMixerModules {
  std::function<void(GasMixerState&)> Vessel;     // option 1
  std::function<void(GasMixerState&)> Liquid;     // option 2
  std::function<void(GasMixerState&)> Gas;        // option 3
  std::function<void(GasMixerState&)> Agitator;   // option 4
  std::function<void(GasMixerState&)> Directory;  // option 5
  std::function<void(GasMixerState&)> Load;       // option 6
  std::function<void(GasMixerState&)> Save;       // option 7
};
GasMixerModules GasDesignModules();

// Start-up with "gas3.inp" and "GAS3.PIC" found where the data files are looked for. A file
// that is missing or cannot be read ends the program with the run-time error, before any page.
void StartGasMixer(GasMixerState& state);
// The same with the two files named.
void StartGasMixer(GasMixerState& state, const std::string& sequenceFile,
                   const std::string& screenFile);

// N)ew (and program start): the six case blocks zeroed, then their New values.
void ResetCase(GasMixerState& state);

// The gas mixer's own question and pages, apart from the mixer's of the same names: both
// programs link into one tool.
namespace sparvane {
// Pages 1 (the option field, a char) and 23 (the help, no fields).
std::vector<PageRequirement> MainMenuPages();
}  // namespace sparvane
using sparvane::MainMenuPages;

// The main command loop; returns when the user has confirmed E)xit (the screen cleared).
void MainMenu(GasMixerState& state, const GasMixerModules& modules);
