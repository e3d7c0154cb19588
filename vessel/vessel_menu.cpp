/*
 * Runs the keyboard dialogue that first defines a vessel and then changes it from a one-key menu
 * until A is pressed. Typed values land in the ScreenDataRecord, are read from there or from the
 * WorkRecord through PageValues, and go to the functions of vessel_steps, which change the
 * caller's VesselData. FillVesselPage then recomputes the summary and rewrites the page from it.
 * The steps share the forms state, where CurrentPage, CurrentStep and the flags stay as last set,
 * so the page must be right before an edit order is loaded. The menu loop redraws the vessel page
 * before it waits for the next command.
 */
#include "vessel/vessel_menu.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "forms/edit_steps.h"
#include "forms/field_editor.h"
#include "forms/forms_state.h"
#include "forms/help_pages.h"
#include "forms/keys.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "numcore/calculation_trace.h"
#include "vessel/head_geometry.h"
#include "vessel/thickness.h"
#include "vessel/vessel_data.h"
#include "vessel/vessel_steps.h"

namespace {

constexpr int kVesselPage = 2;
constexpr int kHeadTypePage = 3;
constexpr int kPlateDataPage = 4;

// The fields of the vessel page the menu reads or fills by name; 10-25 are plain results.
constexpr int kTitleField = 1;
constexpr int kLiquidVolumeField = 2;
constexpr int kPressureField = 3;
constexpr int kDiameterField = 4;
// Takes the wanted total in D)esign and shows the reached total afterwards: 1000 gal typed comes
// back as 1003.6, and the next D)esign starts from that unless it is typed over.
constexpr int kTotalVolumeField = 5;
constexpr int kStraightSideField = 6;
constexpr int kRatioField = 7;
constexpr int kHeadNameField = 8;
constexpr int kCrossSectionField = 9;

constexpr int kTitleWidth = kCaseTitleWidth;  // what the vessel page shows of CaseTitle
constexpr int kHeadNameWidth = 19;            // and of HeadTypeName

// Edits that step back one field on Ctrl+B, the only key that abandons them.

constexpr std::string_view kMenuPrompt = "A)ccept  C)ase  R)ating  D)esign  W)eight  P)rint  H)elp";
constexpr std::string_view kPressureTooHigh =
    " Design pressure beyond the plate's strength (S x E): thicknesses not valid";

// Everything a vessel dialogue works on; the values belong to the caller.
struct Dialogue {
  FormsState& Forms;
  VesselData& Vessel;
  const VesselMenuSetup& Setup;
  bool FluidEntered;
  Real LiquidVolume;
};

// An editField of 0 shows the page with no field in edit.
void Show(FormsState& forms, int page, bool overlay, int editField, bool drawValues,
          std::string_view keys) {
  ShowPage(forms, page, kScreenMode, overlay, editField, drawValues, keys, forms.ResultKey);
}

void ShowVesselPage(Dialogue& d) {
  // The one-argument function hides its global namesake from ordinary lookup in this namespace.
  // The call still reaches the global one because its arguments have global types; the same holds
  // for RateVessel and DesignVessel below.
  ShowVesselPage(d.Forms, d.Vessel, d.FluidEntered, d.LiquidVolume);
}

// Page 3 over the vessel page until a code '1'..'4' is given.
char AskHeadType(Dialogue& d) {
  FormsState& forms = d.Forms;
  char code = 0;
  for (;;) {
    forms.CurrentPage = kHeadTypePage;
    // Cleared on each turn, so a refused code such as 7 is gone before the question is asked
    // again. The values typed on the vessel page leave this record too, which is why the callers
    // copy them to the WorkRecord first.
    forms.ClearScreenData();
    forms.CurrentStep = 1;
    forms.OverlayFlag = true;
    LoadFieldSequence(forms);
    // A page without an edit order still takes a key for its field, so that a damaged screen
    // file cannot turn the question into a loop that never waits.
    int field = SequenceField(forms, 1);
    Show(forms, kHeadTypePage, true, field != 0 ? field : 1, forms.DrawValuesFlag, forms.ExitKeys);
    code = PageValues(forms, kHeadTypePage, forms.ScreenDataRecord).GetChar(1);
    if (IsHeadTypeCode(code)) break;
    Beep(forms.Screen);
  }
  return code;
}

void ShowHeadName(Dialogue& d) {
  PageValues(d.Forms, kVesselPage, d.Forms.WorkRecord)
      .SetString(kHeadNameField, d.Vessel.HeadTypeName.Get().substr(0, kHeadNameWidth));
}

// Edits the steps first..end-1 of the current page; Ctrl+B steps back while the step is above
// backLimit, and on backLimit itself moves on.
void EditVesselSteps(FormsState& forms, int first, int backLimit, int end) {
  // Steps count along the page's edit order, 1 3 5 7 4 6, not along its fields: D)esign runs steps
  // 3 and 4, which are fields 5 and 7, and R)ating steps 5 and 6, fields 4 and 6. A back limit
  // below first opens earlier steps to Ctrl+B, so limit 1 in D)esign reaches the pressure and the
  // title.
  EditSteps(forms, {.Page = forms.CurrentPage,
                    .First = first,
                    .End = end,
                    .Overlay = forms.OverlayFlag,
                    .ExitKeys = kStepBackKeys,
                    .BackKey = kCtrlB,
                    .BackLimit = backLimit,
                    .TakeValues = false});
}

// R)ating: the diameter and the straight side as given, then the head type anew.
void RateVessel(Dialogue& d) {
  FormsState& forms = d.Forms;
  forms.DrawValuesFlag = false;
  // The limit equals the first step, so Ctrl+B on the diameter goes on to the straight side and
  // not back to the ratio.
  EditVesselSteps(forms, 5, 5, 7);
  forms.ScreenDataToWork();
  PageValues work(forms, kVesselPage, forms.WorkRecord);
  Real48 diameter = work.GetReal48(kDiameterField);
  Real48 straightSide = work.GetReal48(kStraightSideField);
  RateVessel(d.Vessel, diameter, straightSide, AskHeadType(d));
  ShowHeadName(d);
  ShowVesselPage(d);
}

// D)esign: sized from the total volume and the wanted ratio; stepping back reaches the
// pressure and the title, but the summary rebuilds both from the case values.
void DesignVessel(Dialogue& d) {
  FormsState& forms = d.Forms;
  VesselData& vessel = d.Vessel;
  EditVesselSteps(forms, 3, 1, 5);
  forms.ScreenDataToWork();
  PageValues work(forms, kVesselPage, forms.WorkRecord);
  Real Vt = work.GetReal(kTotalVolumeField);
  Real r = work.GetReal(kRatioField);
  forms.ScreenDataToWork();
  // The head question is an argument, so it is answered before the sizing starts and the vessel
  // stays unchanged while it waits.
  Real ratio = DesignVessel(vessel, Vt, r, AskHeadType(d));
  ShowHeadName(d);
  work.SetReal(kCrossSectionField, vessel.CrossSectionArea);
  work.SetReal(kDiameterField, vessel.VesselDiameter);
  work.SetReal(kStraightSideField, vessel.StraightSide);
  work.SetReal(kRatioField, ratio);
  ShowVesselPage(d);
}

void EditCaseTitle(Dialogue& d) {
  FormsState& forms = d.Forms;
  forms.CurrentPage = kVesselPage;
  forms.CurrentStep = 0;
  LoadFieldSequence(forms);
  forms.CurrentStep = 1;
  Show(forms, kVesselPage, forms.OverlayFlag, SequenceField(forms, 1), forms.DrawValuesFlag,
       forms.ExitKeys);
  TakeCaseTitle(d.Vessel, PageValues(forms, kVesselPage, forms.ScreenDataRecord).GetString(1));
}

// W)eight: the design pressure on the vessel page (once the vessel exists), then all four
// plate values on page 4, in order, and the head thickness that follows from them.
void EditMaterialData(Dialogue& d) {
  FormsState& forms = d.Forms;
  VesselData& vessel = d.Vessel;
  // The first definition sets VesselEntered before it comes here, so the pressure is asked there
  // as well.
  if (vessel.VesselEntered) {
    forms.OverlayFlag = false;
    forms.DrawValuesFlag = false;
    forms.WorkToScreenData();
    forms.CurrentPage = kVesselPage;
    forms.CurrentStep = 2;
    LoadFieldSequence(forms);
    Show(forms, kVesselPage, false, SequenceField(forms, 2), false, kStepBackKeys);
    // With a flat bottom the typed pressure does not last: TakePlateData below puts the
    // unpressurised value back.
    TakeDesignPressure(
        vessel, PageValues(forms, kVesselPage, forms.ScreenDataRecord).GetReal48(kPressureField));
  }
  forms.ClearScreenData();
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = false;
  forms.CurrentPage = kPlateDataPage;
  forms.CurrentStep = 0;
  LoadFieldSequence(forms);
  PageValues plate(forms, kPlateDataPage, forms.ScreenDataRecord);
  const PlateData present = PlateDataOf(vessel);
  // The present values go in before the edits, so a field left without typing keeps its value:
  // Escape on a stress of 17500 leaves 17500.
  plate.SetReal(1, present.AllowableStress);
  plate.SetReal(2, present.JointEfficiency);
  plate.SetReal(3, present.CorrosionAllowance);
  plate.SetReal(4, present.PlateDensity);
  // Whatever key ends a field, the loop goes on to the next one; there is no way back as on the
  // vessel page.
  for (forms.CurrentStep = 1; forms.CurrentStep <= 4; ++forms.CurrentStep) {
    Show(forms, kPlateDataPage, true, SequenceField(forms, forms.CurrentStep), false,
         forms.ExitKeys);
  }
  TakePlateData(vessel,
                {plate.GetReal48(1), plate.GetReal48(2), plate.GetReal48(3), plate.GetReal48(4)});
  forms.WorkToScreenData();
  ShowVesselPage(d);
}

void ShowHelp(Dialogue& d) {
  FormsState& forms = d.Forms;
  forms.ExitKeys.assign(1, kEscape);
  forms.CurrentPage = d.Setup.HelpPage;
  ShowHelpPage(forms, d.Setup.HelpPage, d.Setup.HelpMessage, HelpEnd::AnyKey);
}

}  // namespace

std::string LiquidLevelText(const std::string& usText, UnitSystem units) {
  char* end = nullptr;
  long double inches = std::strtold(usText.c_str(), &end);
  // A number must use up the whole text but for trailing blanks, so "Full", the stars and an empty
  // text pass through unchanged. In SI "  29.4" becomes 29.4 x 25.4 = 746.76, written as "   747".
  bool number = end != usText.c_str() &&
                std::string_view(end).find_first_not_of(' ') == std::string_view::npos;
  if (units == UnitSystem::Us || !number) return usText;
  char text[24];
  std::snprintf(text, sizeof text, "%6.0Lf", ToSystem(units, UnitOf("LiquidLevel", "in"), inches));
  return text;
}

void FillVesselPage(PageRecords& forms, VesselData& vessel, bool fluidEntered, Real liquidVolume,
                    CalculationTrace* trace) {
  // Must come before the fields are filled: it also updates the vessel itself, and the shell
  // values and level text below are read from there.
  const VesselSummary r = ComputeVesselSummary(vessel, fluidEntered, liquidVolume, trace);
  PageValues page(forms, kVesselPage, forms.WorkRecord);
  page.SetString(kTitleField, vessel.CaseTitle.Get().substr(0, kTitleWidth));
  page.SetReal(kLiquidVolumeField, fluidEntered ? liquidVolume : 0.0L);
  page.SetReal(kPressureField, r.DesignPressure);
  page.SetReal(kDiameterField, vessel.VesselDiameter);
  page.SetReal(kTotalVolumeField, r.TotalVolume);
  page.SetReal(kStraightSideField, vessel.StraightSide);
  page.SetReal(kRatioField, r.HeightRatio);
  page.SetString(kHeadNameField, vessel.HeadTypeName.Get().substr(0, kHeadNameWidth));
  page.SetReal(kCrossSectionField, vessel.CrossSectionArea);
  page.SetReal(10, r.HeadsVolumeCubicFeet);
  page.SetReal(11, r.HeadsVolume);
  page.SetReal(12, r.HeadsArea);
  page.SetReal(13, vessel.ShellVolume);
  page.SetReal(14, r.ShellVolumeGallons);
  page.SetReal(15, vessel.ShellArea);
  page.SetReal(16, r.TotalVolumeCubicFeet);
  // The same total as field 5, which is open to edits; this one stands among the results.
  page.SetReal(17, r.TotalVolume);
  page.SetReal(18, r.TotalArea);
  page.SetReal(19, vessel.HeadDepth);
  page.SetString(20, LiquidLevelText(vessel.LiquidLevelText.Get(), forms.Units));
  page.SetReal(21, r.ShellThickness);
  page.SetReal(22, r.Weight);
  page.SetReal(23, vessel.HeadThickness);
  page.SetReal(24, r.BaffleWidth);
  page.SetReal(25, r.BaffleClearance);
  forms.WorkToScreenData();
}

void ShowVesselPage(FormsState& forms, VesselData& vessel, bool fluidEntered, Real liquidVolume,
                    CalculationTrace* trace) {
  FillVesselPage(forms, vessel, fluidEntered, liquidVolume, trace);
  forms.CurrentPage = kVesselPage;
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  Show(forms, kVesselPage, false, 0, true, forms.ExitKeys);
}

void VesselMenu(FormsState& forms, VesselData& vessel, const VesselMenuSetup& setup,
                bool fluidEntered, Real liquidVolume) {
  Dialogue d{forms, vessel, setup, fluidEntered, liquidVolume};
  forms.Screen.ClrScr();
  forms.CachedPage = 0;  // the cleared screen holds no page any more
  if (!vessel.VesselEntered) {
    ResetVesselValues(vessel);
    forms.CurrentPage = kVesselPage;
    forms.ClearScreenData();
    // No summary has filled the page yet, so the liquid volume is put in by hand to be visible
    // while the title is typed.
    if (fluidEntered)
      PageValues(forms, kVesselPage, forms.ScreenDataRecord)
          .SetReal(kLiquidVolumeField, liquidVolume);
    EditCaseTitle(d);
    DesignVessel(d);
    // Set after the sizing and before the plate data, because the pressure is asked and taken just
    // when this is true. A dialogue broken off earlier leaves the vessel undefined, and the next
    // call starts the definition again.
    vessel.VesselEntered = true;
    EditMaterialData(d);
    FillVesselPage(forms, vessel, fluidEntered, liquidVolume);
  } else {
    UnpressuriseFlatBottom(vessel);
    forms.CurrentPage = kVesselPage;
  }
  for (;;) {
    ShowVesselPage(d);
    // Tested each time the menu comes round, so the message returns until the pressure or the
    // plate changes. At 17500 psi and 0.85 the plate's limit is 14875 psi: 20000 is reported, 150
    // is not.
    if (PressureBeyondPlate(vessel.AllowableStress, vessel.JointEfficiency, vessel.DesignPressure))
      Refuse(forms.Screen, kPressureTooHigh);
    HideCursor(forms.Screen);
    char key = PromptKey(forms.Screen, kMenuPrompt, "ACDHPRW");
    BlockCursor(forms.Screen);
    switch (key) {
      case 'A':
        BlockCursor(forms.Screen);
        // The edits went into the caller's record as they were made, so there is nothing to copy
        // back here.
        return;
      case 'C':
        EditCaseTitle(d);
        break;
      case 'D':
        DesignVessel(d);
        break;
      case 'R':
        RateVessel(d);
        break;
      case 'W':
        EditMaterialData(d);
        break;
      case 'P':
        ShowPage(forms, kVesselPage, kPrinterMode, false, 0, false, forms.ExitKeys,
                 forms.ResultKey);
        break;
      case 'H':
        ShowHelp(d);
        break;
    }
  }
}

std::vector<PageRequirement> VesselPages(int helpPage) {
  // The vessel page's format lists its fields in order: S59 is the title, six reals are fields 2
  // to 7, S19 is the head name, eleven reals are fields 9 to 19, S8 is the level text and five
  // reals are fields 21 to 25. The numbers after it are the edit order, so step 4 is field 7. The
  // field constants, FillVesselPage and the step numbers passed to EditVesselSteps depend on both.
  return {
      {kVesselPage, "S59 R*6 S19 R*11 S8 R*5", "1 3 5 7 4 6"},
      {kHeadTypePage, "C", "1"},
      {kPlateDataPage, "R*4", "1 2 3 4"},
      {helpPage, "", ""},
  };
}
