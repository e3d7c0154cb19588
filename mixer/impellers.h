#pragma once
// The impeller of the mixer program: the type dialogue with its blade, pitch, anchor and
// ribbon pages, the speed, the number of impellers and their elevations on the positions page,
// and the page helpers the agitator and shaft menus share.

#include <vector>

#include "forms/edit_steps.h"
#include "forms/page_requirements.h"
#include "mixer/design_steps.h"
#include "numcore/real48.h"

struct AgitatorData;
struct FluidData;
struct FormsState;
struct VesselData;

constexpr int kAgitatorPage = 6;
constexpr int kSpeedPage = 7;
constexpr int kTypePage = 8;
constexpr int kBladePage = 9;
constexpr int kPitchPage = 10;
constexpr int kAnchorPage = 11;
constexpr int kRibbonPage = 12;
constexpr int kPositionsPage = 13;

constexpr int kPositionsShown = 6;  // elevations the positions page shows and edits

// The page with all its values and no field in edit.
void DisplayPage(FormsState& forms, int page, bool overlay);

// The T)ype dialogue: type, its own data, the count (types '0'..'5'), the speed, then the
// correlations.
void SelectImpellerType(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                        const VesselData& vessel);
// The speed on page 7, starting from 0; 0 becomes 50 rpm. Also sets DiameterRatio.
void EnterSpeed(FormsState& forms, AgitatorData& agitator, const VesselData& vessel);
// N)umber: count and diameter on the agitator page, then the positions. A count the positions
// page cannot hold (below 1, above 6) is refused and the previous count kept.
void EnterImpellerCount(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                        const VesselData& vessel);
// The positions page: default elevations unless ElevationsValid, each impeller's elevation
// edited, then the overhangs from the top of the vessel.
void PlaceImpellers(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                    const VesselData& vessel);

// The pages of the type, speed and positions dialogues.
std::vector<PageRequirement> ImpellerPages();
