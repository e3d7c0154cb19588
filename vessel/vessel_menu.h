#pragma once
// The vessel menu of both programs: first definition (title, design, pressure and plate
// data), then the vessel summary page with A)ccept C)ase R)ating D)esign W)eight P)rint H)elp.

#include <string>
#include <string_view>
#include <vector>

#include "design/units.h"
#include "forms/page_requirements.h"
#include "numcore/real48.h"
#include "vessel/vessel_steps.h"

class CalculationTrace;
struct FormsState;
struct PageRecords;
struct VesselData;

struct VesselMenuSetup {
  int HelpPage;                  // 23 in the mixer program, 24 in the gas program
  std::string_view HelpMessage;  // the message line under the help page
};
inline constexpr VesselMenuSetup kMixerVesselMenu{23, " Press ESC to Return to Vessel Menu"};
inline constexpr VesselMenuSetup kGasVesselMenu{24, " Press ENTER to Return to Vessel Menu"};

// fluidEntered and liquidVolume come from the program's liquid data: the vessel page shows the
// batch volume and its level once a liquid has been entered.
void VesselMenu(FormsState& forms, VesselData& vessel, const VesselMenuSetup& setup,
                bool fluidEntered, Real liquidVolume);

// The vessel summary (vessel/vessel_steps.h) into the 25 fields of the vessel page in the
// WorkRecord, copied into the ScreenDataRecord.
void FillVesselPage(PageRecords& forms, VesselData& vessel, bool fluidEntered, Real liquidVolume,
                    CalculationTrace* trace = nullptr);
// FillVesselPage, then page 2 with all its values and no field in edit.
void ShowVesselPage(FormsState& forms, VesselData& vessel, bool fluidEntered, Real liquidVolume,
                    CalculationTrace* trace = nullptr);

// The text of a liquid level field on a page of the unit system: "Full", "Empty" and the stars
// as they are; the level in inches that the US text shows (whole tenths, the level's own
// precision) in millimetres in SI.
std::string LiquidLevelText(const std::string& usText, UnitSystem units);

// What the vessel menu needs of its pages: the vessel page, the head types, the plate data and
// the program's help page (23 or 24).
std::vector<PageRequirement> VesselPages(int helpPage);
