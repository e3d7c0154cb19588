/*
 * Runs the gas page, its two auxiliary pages and the gas menu. Values travel from the gas block
 * through the WorkRecord to the ScreenDataRecord, where they are shown and edited; typed values go
 * back through the WorkRecord to the calculations of gasmixer/case_inputs.h, which update the
 * block. The auxiliary pages borrow the ScreenDataRecord, so page 6 must be parked in the
 * WorkRecord while one is open. The menu refills and redraws the page after every command, so the
 * page follows the block.
 */
#include "gasmixer/gas_data.h"

#include <string>
#include <string_view>

#include "forms/console.h"
#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/case_inputs.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/menu_screen.h"
#include "numcore/calculation_trace.h"

namespace {

// The characters that end an edit of the gas pages without storing it: Escape and the high
// codes some keyboards send for the keypad.
const std::string kGasKeys = "\x1b\xf1\xf2\xfb\xfc\xfd\xfe";

constexpr int kNoteRow = 24;  // below the gas page's text

// Up and Left go back one step, every other key forward; the steps wrap.
int NextGasStep(int step, std::uint8_t key, int stepCount) {
  if (key == ScanCode::Up || key == ScanCode::Left)
    --step;
  else
    ++step;
  // Steps run from 1 to stepCount. With 11 steps, Up on step 1 gives 0 and so 11; a forward key on
  // step 11 gives 12 and so 1.
  if (step <= 0) step = stepCount;
  if (step > stepCount) step = 1;
  return step;
}

// The property holdup met a density-surface-tension product of 0: the two values are shown
// on the row below the page until a key is pressed (the key is left for the next input).
void ShowPropertyFactorZero(FormsState& forms, const LiquidBlock& liquid) {
  TextScreen& screen = forms.Screen;
  screen.GotoXY(1, kNoteRow);
  screen.Write("MfDen = " + FormatReal(liquid.MixtureDensity, 10, 4) +
               "MfSt = " + FormatReal(liquid.MixtureSurfaceTension, 10, 4));
  // Clears what an earlier, longer text left on the row, before the cursor moves to the row below
  // to wait.
  screen.ClrEol();
  screen.GotoXY(1, kNoteRow + 1);
  screen.WaitForKey();
}

// Results with no value show '*'; the input to check goes on the message line for 2.5 s and
// stays on the row below the page while the menu waits.
void ReportGasProblem(FormsState& forms, const GasBlock& gas, const LiquidBlock& liquid) {
  ShowPageNote(forms, kGasPage, MessageInUnits(GasInputProblem(gas, liquid), forms.Units));
}

// Names the first cause found after ComputeDiffusivityStep has failed. The last message is what
// remains when volume and viscosity pass, so this must not be called after a success.
std::string DiffusivityProblem(const GasAuxBlock& aux) {
  if (!(aux.SoluteMolarVolume > 0))
    return " Check the solute molar volume: it must be above 0 cm3/g-mol";
  if (aux.SolventViscosity == 0) return " Check the solvent viscosity: it must not be 0 cP";
  return " Check the association factor and molecular weight: not below 0";
}

// An auxiliary page on a cleared record, its edit order loaded, at step 1.
void OpenAuxiliaryPage(FormsState& forms, int page, bool overlay) {
  forms.ClearScreenData();
  // LoadFieldSequence is given no page number, so CurrentPage has to be set before it. The step
  // and its count now belong to the auxiliary page; a caller that needs its own step must save it.
  forms.CurrentPage = page;
  ShowMessage(forms.Screen, "Press F10 Key to Return");
  forms.OverlayFlag = overlay;
  forms.DrawValuesFlag = true;
  LoadFieldSequence(forms);
  forms.CurrentStep = 1;
}

// The edit loop of the two auxiliary pages: Up and Left back, anything else forward; after
// the last step compute() runs and the edit starts again at step 1. Ends with F10.
template <typename Compute>
void EditAuxiliaryPage(FormsState& forms, int page, bool overlay, Compute compute) {
  do {
    ShowPage(forms, page, kScreenMode, overlay, SequenceField(forms, forms.CurrentStep), true,
             kGasKeys, forms.ResultKey);
    // F10 counts as a forward key here: on the last step it still runs compute() before the loop
    // ends, on an earlier step it leaves without computing. On a page of five steps the count
    // passes 5 only after the fifth field.
    if (forms.ResultKey == ScanCode::Up || forms.ResultKey == ScanCode::Left) {
      if (--forms.CurrentStep <= 0) forms.CurrentStep = forms.StepCount;
    } else if (++forms.CurrentStep > forms.StepCount) {
      compute();
      forms.CurrentStep = 1;
    }
  } while (forms.ResultKey != ScanCode::F10);
}

}  // namespace

// Writes all 44 fields in the WorkRecord and then copies them to the ScreenDataRecord, so anything
// typed on the page and not yet taken is overwritten.
void FillGasPage(PageRecords& forms, const GasBlock& gas, const VesselData& vessel,
                 CalculationTrace* trace) {
  PageValues page(forms, kGasPage, forms.WorkRecord);
  // A value the page shows scaled: x times the factor the formula names.
  auto scaled = [&](std::string_view name, std::string_view formula, Real x, Real value,
                    std::string_view unit) {
    return Traced(
        trace,
        {.Quantity = name, .Formula = formula, .Inputs = {{"x", x}}, .Value = value, .Unit = unit});
  };
  const GasInputFields inputs = GasPageInputs(gas, trace);
  for (int n = 1; n <= static_cast<int>(inputs.size()); ++n) page.SetReal(n, inputs[n - 1]);
  // The profile results continue from field 13. Field 31 is written by number afterwards, which
  // leaves them fields 13 to 30, 18 values.
  int field = 13;
  for (Real48 r : ProfileResults(gas)) page.SetReal(field++, r);
  page.SetReal(31, gas.GasHoldup);
  page.SetReal(32, gas.BubbleDiameter);
  page.SetReal(33, vessel.LiquidLevel);
  // The gas takes up the share h of the dispersion, so the liquid fills only 1 - h of it: a level
  // of 60 in with a holdup of 0.2 rises to 60 / 0.8 = 75 in.
  page.SetReal(34, Traced(trace, {.Quantity = "UnagitatedGassedLevel",
                                  .Formula = "{L} / (1 - {h})",
                                  .Inputs = {{"L", vessel.LiquidLevel}, {"h", gas.GasHoldup}},
                                  .Value = vessel.LiquidLevel / (1.0 - gas.GasHoldup),
                                  .Unit = "in",
                                  .Note = "the level of the unagitated dispersion"}));
  page.SetString(35, gas.FlowRegime.Get());
  page.SetReal(36, gas.InterfacialArea);
  page.SetReal(37, gas.RefKlaAdjusted);
  page.SetReal(38, gas.RefKla);
  // The page shows the transfer per volume in hundredths: 0.0025 is written as 0.25. Field 43 is
  // scaled the same way.
  page.SetReal(39, scaled("RefTransferPerVolumeTimes100", "{x} * 100", gas.RefTransferPerVolume,
                          gas.RefTransferPerVolume * 100.0, "10⁻² lb-mol/h·ft³"));
  page.SetReal(40, gas.RefTransferRate);
  page.SetReal(41, gas.SysKlaPerHenry);
  page.SetReal(42, gas.SysKla);
  page.SetReal(43, scaled("SysTransferPerVolumeTimes100", "{x} * 100", gas.SysTransferPerVolume,
                          gas.SysTransferPerVolume * 100.0, "10⁻² lb-mol/h·ft³"));
  page.SetReal(44, gas.SysTransferRate);
  forms.WorkToScreenData();
}

void ShowGasPage(FormsState& forms, const GasBlock& gas, const VesselData& vessel,
                 CalculationTrace* trace) {
  FillGasPage(forms, gas, vessel, trace);
  forms.CurrentPage = kGasPage;
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  ShowPage(forms, kGasPage, kScreenMode, false, 0, true, forms.ExitKeys, forms.ResultKey);
}

// Reads the WorkRecord, not the screen's record: after an edit the caller must run
// ScreenDataToWork first, or the values from before the edit are taken.
void TakeGasInputs(FormsState& forms, GasBlock& gas, const LiquidBlock& liquid,
                   const VesselData& vessel, CalculationTrace* trace) {
  PageValues page(forms, kGasPage, forms.WorkRecord);
  GasInputFields fields;
  for (int n = 1; n <= static_cast<int>(fields.size()); ++n) fields[n - 1] = page.GetReal48(n);
  TakeGasInputFields(fields, gas, liquid, vessel, trace);
}

void RetakeStoredGasInputs(FormsState& forms, GasBlock& gas, const LiquidBlock& liquid,
                           const VesselData& vessel, CalculationTrace* trace) {
  // The page gets the stored values before they are recomputed; the new results appear when
  // ShowGasPage fills it again.
  FillGasPage(forms, gas, vessel);
  RetakeStoredGasBlock(gas, liquid, vessel, trace);
}

// Returns true once any pass through the page gave a diffusivity. A later pass that fails does not
// reset this, since the gas then still holds the last good value.
bool EnterDiffusivity(FormsState& forms, GasBlock& gas, GasAuxBlock& aux,
                      const LiquidBlock& liquid) {
  OpenAuxiliaryPage(forms, kDiffusivityPage, false);
  PageValues page(forms, kDiffusivityPage, forms.ScreenDataRecord);
  // The temperature and viscosity start from the gas and liquid data, not from the last visit;
  // what is typed over them is stored in aux.
  page.SetReal(1, gas.GasTemperature);
  page.SetReal(2, liquid.MixtureViscosity);
  page.SetReal(3, aux.AssociationFactor);
  page.SetReal(4, aux.SolventMolWeight);
  page.SetReal(5, aux.SoluteMolarVolume);
  bool computed = false;
  EditAuxiliaryPage(forms, kDiffusivityPage, false, [&]() {
    aux.DiffusionTemperature = page.GetReal(1);
    aux.SolventViscosity = page.GetReal(2);
    aux.AssociationFactor = page.GetReal(3);
    aux.SolventMolWeight = page.GetReal(4);
    aux.SoluteMolarVolume = page.GetReal(5);
    const bool valid = ComputeDiffusivityStep(aux, gas);
    // Written whether or not the step succeeded, so a failed result replaces the old one on the
    // page. A diffusivity of 0.00002 shows as 2.
    page.SetReal(6, aux.DiffusivityResult * 100000.0);
    if (valid) {
      computed = true;
      ShowMessage(forms.Screen, "Press F10 Key to Return");
    } else {
      // No diffusivity: the gas keeps the one it had; the result shows '*'.
      Beep(forms.Screen);
      ShowMessage(forms.Screen, MessageInUnits(DiffusivityProblem(aux), forms.Units));
    }
  });
  return computed;
}

// Works as EnterDiffusivity does, but both starting values come from aux and the result goes
// straight into H, which is the gas block's own constant when EnterGasData calls.
bool EnterHenryConstant(FormsState& forms, GasAuxBlock& aux, Real48& H) {
  OpenAuxiliaryPage(forms, kHenryPage, true);
  PageValues page(forms, kHenryPage, forms.ScreenDataRecord);
  page.SetReal(1, aux.GasSolubility);
  page.SetReal(2, aux.HenryTemperature);
  bool computed = false;
  EditAuxiliaryPage(forms, kHenryPage, true, [&]() {
    aux.GasSolubility = page.GetReal(1);
    aux.HenryTemperature = page.GetReal(2);
    const bool valid = ComputeHenryStep(aux, H);
    page.SetReal(3, aux.HenryResult);
    if (valid) {
      computed = true;
      ShowMessage(forms.Screen, "Press F10 Key to Return");
    } else {
      // No constant: the gas keeps the one it had; the result shows '*'.
      Beep(forms.Screen);
      ShowMessage(forms.Screen, " Check the solubility: it must not be 0");
    }
  });
  return computed;
}

// The inner loop moves through the fields; the outer one sets up page 6 again after an auxiliary
// page. Typed fields reach the gas block only after F10, but a diffusivity or Henry's constant
// computed on the way is stored there at once.
void EnterGasData(FormsState& forms, GasBlock& gas, GasAuxBlock& aux, const LiquidBlock& liquid,
                  const VesselData& vessel) {
  forms.CurrentStep = 1;
  bool done = false;
  while (!done) {
    ShowMessage(forms.Screen, "Press F10 Key when done, F1 = Diffusion F2 = Henry Law ");
    BlockCursor(forms.Screen);
    forms.OverlayFlag = false;
    forms.DrawValuesFlag = true;
    forms.CurrentPage = kGasPage;
    LoadFieldSequence(forms);
    for (;;) {
      ShowPage(forms, kGasPage, kScreenMode, false, SequenceField(forms, forms.CurrentStep), true,
               kGasKeys, forms.ResultKey);
      std::uint8_t key = forms.ResultKey;
      if (key == ScanCode::F10) {
        done = true;
        break;
      }
      if (key == ScanCode::F1 || key == ScanCode::F2) {
        // The values typed on page 6 wait in the WorkRecord while the auxiliary page uses the
        // ScreenDataRecord; they come back with the auxiliary result in its field.
        forms.ScreenDataToWork();
        // The auxiliary page sets CurrentStep and loads its own edit order, so the step is kept
        // here and page 6's order is loaded again at the loop head.
        int step = forms.CurrentStep;
        bool computed = key == ScanCode::F1 ? EnterDiffusivity(forms, gas, aux, liquid)
                                            : EnterHenryConstant(forms, aux, gas.HenryConstant);
        forms.WorkToScreenData();
        PageValues page(forms, kGasPage, forms.ScreenDataRecord);
        // Written only after a successful computation, so a value typed on page 6 stands
        // otherwise. The field holds the scaled value: a Henry's constant of 2043.09 goes in as
        // 0.204309.
        if (computed && key == ScanCode::F1)
          page.SetReal(kDiffusivityField, gas.GasDiffusivity * 100000.0);
        if (computed && key == ScanCode::F2) page.SetReal(kHenryField, gas.HenryConstant * 0.0001);
        forms.CurrentStep = step;
        break;  // back to the loop head: the message and page 6 again
      }
      forms.CurrentStep = NextGasStep(forms.CurrentStep, key, forms.StepCount);
    }
  }
  // TakeGasInputs reads the WorkRecord, so the typed values must be moved there first.
  forms.ScreenDataToWork();
  gas.GasEntered = true;
  // The trace is kept only to learn whether the property holdup met a zero product, as
  // TakeGasInputs returns nothing.
  CalculationTrace trace;
  TakeGasInputs(forms, gas, liquid, vessel, &trace);
  if (PropertyFactorIsZero(trace)) ShowPropertyFactorZero(forms, liquid);
}

// The first visit goes straight to data entry with the air-water holdup; later visits recompute
// from the stored values. The loop then shows the page and runs commands until A.
void GasMenu(FormsState& forms, GasBlock& gas, GasAuxBlock& aux, const LiquidBlock& liquid,
             const VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  ClearMenuScreen(forms);
  if (!gas.GasEntered) {
    gas.HoldupMethod = 0;
    forms.ClearScreenData();
    EnterGasData(forms, gas, aux, liquid, vessel);
  } else {
    CalculationTrace trace;
    RetakeStoredGasInputs(forms, gas, liquid, vessel, &trace);
    if (PropertyFactorIsZero(trace)) ShowPropertyFactorZero(forms, liquid);
  }
  // Set after each recalculation, so that help or a printout does not bring the same problem
  // report up again.
  bool computed = true;
  for (;;) {
    ShowGasPage(forms, gas, vessel);
    if (computed) ReportGasProblem(forms, gas, liquid);
    computed = false;
    HideCursor(screen);
    const char* prompt =
        gas.HoldupMethod == 1
            ? " A)ccept  B)ubble size  S)ystem {Holdup} R)epeat  H)elp  P)rint "
            : " A)ccept  B)ubble size  S)ystem {Air-Water}  R)epeat  H)elp  P)rint ";
    char key = PromptKey(screen, prompt, "ABHPRS");
    switch (key) {
      case 'A':
        LineCursor(screen);
        return;
      case 'B': {
        BlockCursor(screen);
        PageValues bubble(forms, kBubblePage, forms.ScreenDataRecord);
        // The field starts at 0, which TakeBubbleDiameter reads as 0.125 in: leaving it untouched
        // sets that diameter and does not keep the present one.
        bubble.SetReal(1, 0.0);
        ShowPage(forms, kBubblePage, kScreenMode, true, 1, true, "", forms.ResultKey);
        if (TakeBubbleDiameter(gas, bubble.GetReal48(1), liquid, vessel))
          ShowPropertyFactorZero(forms, liquid);
        computed = true;
        break;
      }
      case 'S':
        // Switches between the two methods: 0 becomes 1, anything else becomes 0.
        if (TakeHoldupMethod(gas, gas.HoldupMethod == 0 ? 1 : 0, liquid, vessel))
          ShowPropertyFactorZero(forms, liquid);
        computed = true;
        break;
      case 'R':
        BlockCursor(screen);
        // Editing starts from the values ShowGasPage has just put on the page. Taking them sets
        // the bubble diameter from the correlation again, so one entered with B is lost.
        EnterGasData(forms, gas, aux, liquid, vessel);
        computed = true;
        break;
      case 'H':
        ShowHelpPage(forms, kGasHelpPage, " Press ENTER to Return to Gas Menu");
        break;
      case 'P':
        ShowPage(forms, kGasPage, kPrinterMode, false, 0, false, forms.ExitKeys, forms.ResultKey);
        break;
    }
  }
}

std::vector<PageRequirement> GasPages() {
  // Each entry holds a page, its field types in order and the fields open to editing. R*34 S18 R*9
  // means reals in fields 1 to 34, a string of 18 in 35 and reals in 36 to 44, which must match
  // the numbers FillGasPage writes. Field 2, the bottom pressure, is not in the edit list.
  return {
      {kGasPage, "R*34 S18 R*9", "1 3 4 5 6 7 8 9 10 11 12"},
      {kBubblePage, "R", "1"},
      {kDiffusivityPage, "R*6", "1 2 3 4 5"},
      {kHenryPage, "R*3", "1 2"},
      {kGasHelpPage, "", ""},
  };
}
