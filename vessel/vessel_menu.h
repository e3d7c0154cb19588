#pragma once
// The vessel menu of both programs: first definition (title, design, pressure and plate
// data), then the vessel summary page with A)ccept C)ase R)ating D)esign W)eight P)rint H)elp.

#include <string_view>

#include "forms/real48.h"

struct FormsState;
struct VesselData;

struct VesselMenuSetup {
  int HelpPage;                  // 23 in the mixer program, 24 in the gas program
  std::string_view HelpMessage;  // the message line under the help page
};

// fluidEntered and liquidVolume come from the program's liquid data: the vessel page shows the
// batch volume and its level once a liquid has been entered.
void VesselMenu(FormsState& forms, VesselData& vessel, const VesselMenuSetup& setup,
                bool fluidEntered, Real liquidVolume);
