/*
 * Runs the dialogues that fill AgitatorData with the impeller type, its blade data, count,
 * diameter, elevations and speed. SelectImpellerType leads through them in that order and
 * recomputes the agitator at the end; the count, positions and speed dialogues can also be called
 * on their own. Pages run by EditSteps take their offered values from ScreenDataRecord and leave
 * the entries in WorkRecord. The speed and positions pages are edited directly through Show and
 * read back from ScreenDataRecord, so the two records must not be exchanged.
 */
#include "mixer/impellers.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "heattransfer/heat_transfer.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/design_steps.h"
#include "mixer/fluid_data.h"
#include "vessel/vessel_data.h"

namespace {

// Fields of the agitator page that N)umber edits.
constexpr int kCountField = 2;
constexpr int kDiameterField = 3;

// Fields of the positions page.
constexpr int kDepthField = 1;
// Fields 2 to 4 are filled from the vessel and the agitator for reference and are not read back.
constexpr int kHeadDepthField = 2;
constexpr int kStraightSideField = 3;
constexpr int kOverallHeightField = 4;
// Impeller i is in field 5 + i - 1, so the sixth and last is in field 10.
constexpr int kFirstElevationField = 5;

constexpr int kMaxCount = kMostPlacedImpellers;
// Every count that EnterImpellerCount accepts needs an elevation field on the page. Raising one
// limit without the other stops the build here.
static_assert(kMaxCount == kPositionsShown);

void Show(FormsState& forms, int page, bool overlay, int editField, bool drawValues,
          std::string_view keys) {
  ShowPage(forms, page, kScreenMode, overlay, editField, drawValues, keys, forms.ResultKey);
}

// The type character of page 8, asked again with a beep until it is '0'..'7'.
char AskImpellerType(FormsState& forms) {
  for (;;) {
    forms.ClearScreenData();
    EditSteps(forms, kTypePage, 1, 1, true, FirstValue::Clear);
    char code = PageValues(forms, kTypePage, forms.WorkRecord).GetChar(1);
    if (code >= '0' && code <= '7') return code;
    Beep(forms.Screen);
  }
}

// Blade count and W/D on page 9, offered as given.
void EnterBlades(FormsState& forms, AgitatorData& agitator, int count, Real ratio) {
  forms.ClearScreenData();
  PageValues screen(forms, kBladePage, forms.ScreenDataRecord);
  screen.SetInteger(1, count);
  screen.SetReal(2, ratio);
  EditSteps(forms, kBladePage, 1, 2, true);
  PageValues work(forms, kBladePage, forms.WorkRecord);
  agitator.BladeCount = static_cast<std::int16_t>(work.GetInteger(1));
  agitator.BladeRatio = work.GetReal48(2);
}

// One real of a one-value page, offered as given.
Real48 EnterRatio(FormsState& forms, int page, Real offered) {
  forms.ClearScreenData();
  PageValues(forms, page, forms.ScreenDataRecord).SetReal(1, offered);
  EditSteps(forms, page, 1, 1, true);
  return PageValues(forms, page, forms.WorkRecord).GetReal48(1);
}

}  // namespace

void DisplayPage(FormsState& forms, int page, bool overlay) {
  // LoadFieldSequence is given no page number, so CurrentPage has to be set before it is called.
  // Edit field 0 in the Show call below means that no field is edited.
  forms.CurrentPage = page;
  forms.DrawValuesFlag = true;
  forms.CurrentStep = 0;
  LoadFieldSequence(forms);
  Show(forms, page, overlay, 0, forms.DrawValuesFlag, forms.ExitKeys);
}

void SelectImpellerType(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                        const VesselData& vessel) {
  LineCursor(forms.Screen);
  const char code = AskImpellerType(forms);
  StartImpellerType(agitator, vessel, code);
  // The stem is copied once StartImpellerType has set up the type and before the blade data are
  // entered; DescribeImpeller then builds the full description from it.
  const std::string stem = agitator.ImpellerDescription.Get();
  if (code == '7') {
    agitator.RibbonPitchRatio = EnterRatio(forms, kRibbonPage, agitator.RibbonPitchRatio);
  } else if (code == '6') {
    // Field 1 shows the vessel's own H/D for reference; field 2, the one edited, offers the
    // same value, so that Enter keeps a blade as high as the straight side.
    forms.ClearScreenData();
    PageValues screen(forms, kAnchorPage, forms.ScreenDataRecord);
    screen.SetReal(1, vessel.StraightSide / vessel.VesselDiameter);
    screen.SetReal(2, agitator.AnchorHeightRatio);
    // Step 1 is field 2 on this page, because its field sequence in ImpellerPages is "2". The
    // result is therefore read from field 2.
    EditSteps(forms, kAnchorPage, 1, 1, true);
    agitator.AnchorHeightRatio = PageValues(forms, kAnchorPage, forms.WorkRecord).GetReal48(2);
  } else if (code == '1' || code == '3' || code == '4') {
    EnterBlades(forms, agitator, agitator.BladeCount, agitator.BladeRatio);
  } else if (code == '2') {
    agitator.BladeRatio = EnterRatio(forms, kPitchPage, agitator.BladeRatio);
  }
  // Types '0' and '5' have no data page and arrive here straight from StartImpellerType.
  DescribeImpeller(agitator, stem);
  if (!IsCloseClearance(agitator)) EnterImpellerCount(forms, agitator, fluid, vessel);
  EnterSpeed(forms, agitator, vessel);
  agitator.TypeEntered = true;
  // Comes last because the correlations need the type data, count, diameter and speed entered
  // above.
  RecomputeAgitator(agitator, fluid, vessel);
}

void EnterSpeed(FormsState& forms, AgitatorData& agitator, const VesselData& vessel) {
  forms.ClearScreenData();
  Show(forms, kSpeedPage, true, 1, true, "");
  // The page was edited in place, so the entry is in ScreenDataRecord. TakeSpeed follows to
  // replace a 0 with 50 rpm and to set DiameterRatio.
  agitator.ImpellerSpeed = PageValues(forms, kSpeedPage, forms.ScreenDataRecord).GetReal48(1);
  TakeSpeed(agitator, vessel);
}

void EnterImpellerCount(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                        const VesselData& vessel) {
  // Kept from before the edit, both to offer it and to see below whether the count changed.
  Real oldCount = agitator.ImpellerCount;
  PageValues screen(forms, kAgitatorPage, forms.ScreenDataRecord);
  screen.SetInteger(kCountField, WholeCount(oldCount));
  screen.SetReal(kDiameterField, agitator.ImpellerDiameter);
  EditSteps(forms, kAgitatorPage, 1, 2, false, FirstValue::Clear);
  PageValues work(forms, kAgitatorPage, forms.WorkRecord);
  int count = work.GetInteger(kCountField);
  // The diameter is taken whether or not the count is accepted.
  agitator.ImpellerDiameter = work.GetReal48(kDiameterField);
  if (count < 1 || count > kMaxCount) {
    Refuse(forms.Screen, kCountRefused);
  } else {
    agitator.ImpellerCount = count;
    // Going from 2 to 3 impellers discards the elevations, so PlaceImpellers proposes new ones.
    // Entering 2 again keeps those already edited.
    if (agitator.ImpellerCount != oldCount) agitator.ElevationsValid = false;
  }
  PlaceImpellers(forms, agitator, fluid, vessel);
}

void PlaceImpellers(FormsState& forms, AgitatorData& agitator, const FluidData& fluid,
                    const VesselData& vessel) {
  forms.CurrentPage = kPositionsPage;
  forms.ClearScreenData();
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = true;
  LoadFieldSequence(forms);
  // Must run before the elevations are copied to the page, since it fills in the defaults when
  // ElevationsValid is false.
  const Real Z = ProposePositions(agitator, fluid, vessel);
  PageValues screen(forms, kPositionsPage, forms.ScreenDataRecord);
  screen.SetReal(kDepthField, Z);
  screen.SetReal(kHeadDepthField, vessel.HeadDepth);
  screen.SetReal(kStraightSideField, vessel.StraightSide);
  screen.SetReal(kOverallHeightField, agitator.VesselOverallHeight);
  int k = ImpellerLoopCount(agitator.ImpellerCount);
  for (int i = 1; i <= kPositionsShown; ++i)
    screen.SetReal(kFirstElevationField + i - 1, agitator.ImpellerElevation[i - 1]);
  // All six elevations are shown, but the cursor visits just those of existing impellers: with 3
  // impellers, fields 5, 6 and 7. All six are read back after each edit.
  for (int i = 1; i <= std::min(k, kPositionsShown); ++i) {
    Show(forms, kPositionsPage, forms.OverlayFlag, kFirstElevationField + i - 1,
         forms.DrawValuesFlag, "");
    for (int j = 1; j <= kPositionsShown; ++j)
      agitator.ImpellerElevation[j - 1] = screen.GetReal48(kFirstElevationField + j - 1);
  }
  // The overhangs follow from the elevations, so this waits until the last one is edited.
  TakePositions(agitator);
}

// Each entry gives the page, its field types and the order in which EditSteps visits the fields.
// The ten reals of the positions page are the 4 reference values and the 6 elevations.
std::vector<PageRequirement> ImpellerPages() {
  return {
      {kSpeedPage, "R", ""},  // field 1 edited directly
      {kTypePage, "C", "1"},     {kBladePage, "I R", "1 2"},   {kPitchPage, "R", "1"},
      {kAnchorPage, "R R", "2"},  // H/D of the vessel for reference, the blade's H/D
      {kRibbonPage, "R", "1"},   {kPositionsPage, "R*10", ""},  // the elevations, fields 5-10,
                                                                // edited directly
  };
}
