#include "vessel/vessel_menu.h"

#include <cstdint>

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

namespace {

constexpr int kVesselPage = 2;
constexpr int kHeadTypePage = 3;
constexpr int kPlateDataPage = 4;

// The fields of the vessel page the menu reads or fills by name; 10-25 are plain results.
constexpr int kTitleField = 1;
constexpr int kLiquidVolumeField = 2;
constexpr int kPressureField = 3;
constexpr int kDiameterField = 4;
constexpr int kTotalVolumeField = 5;
constexpr int kStraightSideField = 6;
constexpr int kRatioField = 7;
constexpr int kHeadNameField = 8;
constexpr int kCrossSectionField = 9;

constexpr int kTitleWidth = 59;     // what the vessel page shows of CaseTitle
constexpr int kHeadNameWidth = 19;  // and of HeadTypeName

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

void Show(FormsState& forms, int page, bool overlay, int editField, bool drawValues,
          std::string_view keys) {
  ShowPage(forms, page, kScreenMode, overlay, editField, drawValues, keys, forms.ResultKey);
}

void ShowVesselPage(Dialogue& d) {
  ShowVesselPage(d.Forms, d.Vessel, d.FluidEntered, d.LiquidVolume);
}

// Page 3 over the vessel page until a code '1'..'4' is given; the head values follow it.
char ChooseHeadType(Dialogue& d) {
  FormsState& forms = d.Forms;
  char code = 0;
  for (;;) {
    forms.CurrentPage = kHeadTypePage;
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
  SetHeadType(d.Vessel, code);
  PageValues(forms, kVesselPage, forms.WorkRecord)
      .SetString(kHeadNameField, d.Vessel.HeadTypeName.Get().substr(0, kHeadNameWidth));
  d.Vessel.CrossSectionArea = CrossSection(d.Vessel.VesselDiameter);
  return code;
}

// Edits the steps first..end-1 of the current page; Ctrl+B steps back while the step is above
// backLimit, and on backLimit itself moves on.
void EditVesselSteps(FormsState& forms, int first, int backLimit, int end) {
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
  EditVesselSteps(forms, 5, 5, 7);
  forms.ScreenDataToWork();
  PageValues work(forms, kVesselPage, forms.WorkRecord);
  d.Vessel.VesselDiameter = work.GetReal48(kDiameterField);
  d.Vessel.StraightSide = work.GetReal48(kStraightSideField);
  d.Vessel.HeadTypeCode = ChooseHeadType(d);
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
  vessel.DesignVolume = Vt;
  // The first estimate, all of the volume in the shell, is the diameter the head type is
  // chosen at; the passes of the sizing then settle it.
  vessel.ShellVolume = Vt / kGallonsPerCubicFoot;
  vessel.VesselDiameter = SizingDiameter(vessel.ShellVolume, r);
  forms.ScreenDataToWork();
  vessel.HeadTypeCode = ChooseHeadType(d);
  Real ratio = SizeVessel(vessel, Vt, r, vessel.HeadTypeCode);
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
  d.Vessel.CaseTitle = PageValues(forms, kVesselPage, forms.ScreenDataRecord).GetString(1);
}

// W)eight: the design pressure on the vessel page (once the vessel exists), then all four
// plate values on page 4, in order, and the head thickness that follows from them.
void EditMaterialData(Dialogue& d) {
  FormsState& forms = d.Forms;
  VesselData& vessel = d.Vessel;
  if (vessel.VesselEntered) {
    forms.OverlayFlag = false;
    forms.DrawValuesFlag = false;
    forms.WorkToScreenData();
    forms.CurrentPage = kVesselPage;
    forms.CurrentStep = 2;
    LoadFieldSequence(forms);
    Show(forms, kVesselPage, false, SequenceField(forms, 2), false, kStepBackKeys);
    vessel.DesignPressure =
        PageValues(forms, kVesselPage, forms.ScreenDataRecord).GetReal48(kPressureField);
  }
  forms.ClearScreenData();
  forms.OverlayFlag = true;
  forms.DrawValuesFlag = false;
  forms.CurrentPage = kPlateDataPage;
  forms.CurrentStep = 0;
  LoadFieldSequence(forms);
  PageValues plate(forms, kPlateDataPage, forms.ScreenDataRecord);
  plate.SetReal(1, vessel.AllowableStress);
  plate.SetReal(2, vessel.JointEfficiency);
  plate.SetReal(3, vessel.CorrosionAllowance);
  plate.SetReal(4, vessel.PlateDensity);
  for (forms.CurrentStep = 1; forms.CurrentStep <= 4; ++forms.CurrentStep) {
    Show(forms, kPlateDataPage, true, SequenceField(forms, forms.CurrentStep), false,
         forms.ExitKeys);
  }
  vessel.AllowableStress = plate.GetReal48(1);
  vessel.JointEfficiency = plate.GetReal48(2);
  vessel.CorrosionAllowance = plate.GetReal48(3);
  vessel.PlateDensity = plate.GetReal48(4);
  forms.WorkToScreenData();
  SetHeadType(vessel, vessel.HeadTypeCode);
  ShowVesselPage(d);
}

void ShowHelp(Dialogue& d) {
  FormsState& forms = d.Forms;
  forms.ExitKeys.assign(1, kEscape);
  forms.CurrentPage = d.Setup.HelpPage;
  ShowHelpPage(forms, d.Setup.HelpPage, d.Setup.HelpMessage, HelpEnd::AnyKey);
}

}  // namespace

void ResetVesselValues(VesselData& vessel) {
  vessel.DesignPressure = 0.01;
  vessel.ShellVolume = 0.00001;
  vessel.HeadVolume = 0.00001;
  vessel.ShellArea = 0.000001;
  vessel.VesselDiameter = 1.0;
  vessel.HeadArea = 0.0001;
  vessel.HeadDepth = 0.00001;
  vessel.StraightSide = 1.0;
  vessel.CrossSectionArea = 1.0;
  vessel.HeadTypeName = kNoHeadName;
  vessel.CaseTitle = "";
}

void ComputeVesselSummary(FormsState& forms, VesselData& vessel, bool fluidEntered,
                          Real liquidVolume, CalculationTrace* trace) {
  ComputeShellGeometry(vessel, trace);
  if (vessel.HeadTypeCode == '1') {
    vessel.DesignPressure = 0.00001;
    TraceRemark(trace, "DesignPressure", "0.00001 psi: a flat-bottomed vessel is unpressurised");
  }
  Real S = vessel.AllowableStress;
  Real E = vessel.JointEfficiency;
  Real CA = vessel.CorrosionAllowance;
  Real P = vessel.DesignPressure;
  Real shellThickness = ShellThickness(vessel, S, E, CA, P, trace);
  if (fluidEntered) {
    UpdateLiquidLevel(vessel, liquidVolume, trace);
  } else {
    TraceRemark(trace, "LiquidLevelText", "kept as it was: no liquid has been entered");
  }

  Real D = vessel.VesselDiameter;
  Real H = vessel.StraightSide;
  Real headVolume = vessel.HeadVolume;    // gal, one head
  Real shellVolume = vessel.ShellVolume;  // ft3
  Real totalGallons = 2.0 * headVolume + kGallonsPerCubicFoot * shellVolume;
  PageValues page(forms, kVesselPage, forms.WorkRecord);
  page.SetString(kTitleField, vessel.CaseTitle.Get().substr(0, kTitleWidth));
  page.SetReal(kLiquidVolumeField, fluidEntered ? liquidVolume : 0.0L);
  page.SetReal(kPressureField, vessel.DesignPressure);
  page.SetReal(kDiameterField, vessel.VesselDiameter);
  const Real Vh = headVolume, Vs = shellVolume, Ah = vessel.HeadArea, As = vessel.ShellArea;
  const std::initializer_list<TraceInput> heads = {{"Vh", Vh}, {"Vs", Vs}, {"Ah", Ah}, {"As", As}};
  auto total = [&](std::string_view name) {
    return TraceStep{.Quantity = name,
                     .Formula = "2 * {Vh} + 7.48 * {Vs}",
                     .Inputs = heads,
                     .Value = totalGallons,
                     .Unit = "gal"};
  };
  page.SetReal(kTotalVolumeField, Traced(trace, total("TotalVolume")));
  page.SetReal(kStraightSideField, vessel.StraightSide);
  page.SetReal(kRatioField, Traced(trace, {.Quantity = "StraightSideOverDiameter",
                                           .Formula = "{H} / {D}",
                                           .Inputs = {{"H", H}, {"D", D}},
                                           .Value = H / D}));
  page.SetString(kHeadNameField, vessel.HeadTypeName.Get().substr(0, kHeadNameWidth));
  page.SetReal(kCrossSectionField, vessel.CrossSectionArea);
  page.SetReal(10, Traced(trace, {.Quantity = "HeadsVolumeCubicFeet",
                                  .Formula = "2 * {Vh} / 7.48",
                                  .Inputs = heads,
                                  .Value = 2.0 * Vh / kGallonsPerCubicFoot,
                                  .Unit = "ft3"}));
  page.SetReal(11, Traced(trace, {.Quantity = "HeadsVolume",
                                  .Formula = "2 * {Vh}",
                                  .Inputs = heads,
                                  .Value = 2.0 * Vh,
                                  .Unit = "gal"}));
  page.SetReal(12, Traced(trace, {.Quantity = "HeadsArea",
                                  .Formula = "2 * {Ah}",
                                  .Inputs = heads,
                                  .Value = 2.0 * Ah,
                                  .Unit = "ft2"}));
  page.SetReal(13, vessel.ShellVolume);
  page.SetReal(14, Traced(trace, {.Quantity = "ShellVolumeGallons",
                                  .Formula = "7.48 * {Vs}",
                                  .Inputs = heads,
                                  .Value = kGallonsPerCubicFoot * Vs,
                                  .Unit = "gal"}));
  page.SetReal(15, vessel.ShellArea);
  page.SetReal(16, Traced(trace, {.Quantity = "TotalVolumeCubicFeet",
                                  .Formula = "2 * {Vh} / 7.48 + {Vs}",
                                  .Inputs = heads,
                                  .Value = 2.0 * Vh / kGallonsPerCubicFoot + Vs,
                                  .Unit = "ft3"}));
  page.SetReal(17, Traced(trace, total("TotalVolumeGallons")));
  page.SetReal(18, Traced(trace, {.Quantity = "TotalArea",
                                  .Formula = "2 * {Ah} + {As}",
                                  .Inputs = heads,
                                  .Value = 2.0 * Ah + As,
                                  .Unit = "ft2"}));
  page.SetReal(19, vessel.HeadDepth);
  page.SetString(20, vessel.LiquidLevelText.Get());
  page.SetReal(21, shellThickness);
  page.SetReal(22, VesselWeight(vessel, S, E, CA, P, trace));
  page.SetReal(23, vessel.HeadThickness);
  page.SetReal(24, Traced(trace, {.Quantity = "BaffleWidth",
                                  .Formula = "{D} / 12",
                                  .Inputs = {{"D", D}},
                                  .Value = D / 12.0,
                                  .Unit = "in"}));
  page.SetReal(25, Traced(trace, {.Quantity = "BaffleClearance",
                                  .Formula = "{D} / 72",
                                  .Inputs = {{"D", D}},
                                  .Value = D / 72.0,
                                  .Unit = "in"}));
  forms.WorkToScreenData();
}

void ShowVesselPage(FormsState& forms, VesselData& vessel, bool fluidEntered, Real liquidVolume,
                    CalculationTrace* trace) {
  ComputeVesselSummary(forms, vessel, fluidEntered, liquidVolume, trace);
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
    if (fluidEntered)
      PageValues(forms, kVesselPage, forms.ScreenDataRecord)
          .SetReal(kLiquidVolumeField, liquidVolume);
    EditCaseTitle(d);
    DesignVessel(d);
    vessel.VesselEntered = true;
    EditMaterialData(d);
    ComputeVesselSummary(forms, vessel, fluidEntered, liquidVolume);
  } else {
    forms.CurrentPage = kVesselPage;
  }
  for (;;) {
    ShowVesselPage(d);
    if (PressureBeyondPlate(vessel.AllowableStress, vessel.JointEfficiency, vessel.DesignPressure))
      Refuse(forms.Screen, kPressureTooHigh);
    HideCursor(forms.Screen);
    char key = PromptKey(forms.Screen, kMenuPrompt, "ACDHPRW");
    BlockCursor(forms.Screen);
    switch (key) {
      case 'A':
        BlockCursor(forms.Screen);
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
  return {
      {kVesselPage, "S59 R*6 S19 R*11 S8 R*5", "1 3 5 7 4 6"},
      {kHeadTypePage, "C", "1"},
      {kPlateDataPage, "R*4", "1 2 3 4"},
      {helpPage, "", ""},
  };
}
