#pragma once
// The spine of the mixer program: start-up (screen library, start values, data directory),
// the main command loop on page 1, N)ew, the help page over the menu and the quit question.

#include <functional>
#include <string>
#include <vector>

#include "forms/page_requirements.h"
#include "mixer/design_steps.h"

class TextScreen;
struct MixerState;

constexpr int kMainMenuPage = 1;
constexpr int kMainHelpPage = 22;

// The design modules the main menu calls, each with the whole program state; the tests put
// recorders in their place.
struct MixerModules {
  std::function<void(MixerState&)> Vessel;
  std::function<void(MixerState&)> Fluid;
  std::function<void(MixerState&)> Agitator;
  std::function<void(MixerState&)> Shaft;
};
MixerModules DesignModules();

// Start-up with "mix.inp" and "MIX.PIC" found where the data files are looked for. A file that
// is missing or cannot be read ends the program with the run-time error, before any page.
void StartProgram(MixerState& state);
// The same with the two files named.
void StartProgram(MixerState& state, const std::string& sequenceFile,
                  const std::string& screenFile);

// SetStartValues and ResetCase (N)ew) of the design, with the state's case blocks.

// The main command loop; returns when the user has confirmed Q)uit.
void MainMenu(MixerState& state, const MixerModules& modules);

// Pages 1 (the command field, a char) and 22 (the help, no fields).
std::vector<PageRequirement> MainMenuPages();
