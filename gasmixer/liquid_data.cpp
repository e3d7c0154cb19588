/*
 * Moves the liquid properties between the case's liquid block and the entry page, and runs the
 * editing loop and the menu around it. LiquidMenu edits at once on the first use, has the mixture
 * computed, brings the level up to date and redraws the page after each command that does not
 * leave. While typing goes on, the entries live in the screen data record; F10 copies them to the
 * work record, reads them into a copy of the block and keeps that copy only if the liquids have a
 * mixture. EnterLiquidData does not compute the new mixture itself, so ComputeLiquidMixture has to
 * follow it.
 */
#include "gasmixer/liquid_data.h"

#include <string>

#include "forms/console.h"
#include "forms/field_units.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/utilities.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/liquid_mixture.h"
#include "gasmixer/menu_screen.h"
#include "vessel/head_geometry.h"
#include "vessel/vessel_menu.h"

namespace {

// The characters that end an edit of page 5 without storing it: Escape and the high codes
// some keyboards send for the keypad.
const std::string kLiquidKeys = "\x1b\xf1\xfb\xfc\xfd\xfe";

constexpr int kVolumeField = 19;  // total vessel volume, gal
constexpr int kLevelField = 20;   // LiquidLevelText

// The head volume counts twice and is added unconverted, so it must already be in gallons; the
// shell volume is in cubic feet.
Real TotalVesselVolume(const VesselData& vessel) {
  return 2.0 * vessel.HeadVolume + kGallonsPerCubicFoot * vessel.ShellVolume;
}

// The three records in the page's columns: field 3 (r - 1) + column of row r (volume, density,
// viscosity, heat capacity, conductivity, surface tension).
Real48* Member(LiquidRecord& record, int row) {
  // This order ties each row to its place on the page. The row must be 0 to 5, and the pointer
  // reaches into the caller's record, so writing through it changes that record.
  Real48* members[] = {&record.Volume,       &record.Density,      &record.Viscosity,
                       &record.HeatCapacity, &record.Conductivity, &record.SurfaceTension};
  return members[row];
}

// The next step of page 5 after an edit ended with key: Up and Down move one property,
// Left and Right by 6 to the other liquid's column, F1 stays; the steps wrap.
int NextLiquidStep(int step, std::uint8_t key, int stepCount) {
  switch (key) {
    case ScanCode::Up:
      --step;
      break;
    case ScanCode::Left:
      step -= 6;
      break;
    case ScanCode::Right:
      step += 6;
      break;
    case ScanCode::F1:
      break;
    default:  // Down, Enter, an abandoning character
      ++step;
      break;
  }
  // An overshoot lands on the first or last step and is not carried over: with 12 steps, Right
  // from step 2 gives 8, but Right from step 8 gives 14 and so 1, and Left from step 3 gives -3
  // and so 12.
  if (step <= 0) step = stepCount;
  if (step > stepCount) step = 1;
  return step;
}

}  // namespace

void TakeLiquidPage(FormsState& forms, LiquidBlock& liquid) {
  PageValues page(forms, kLiquidPage, forms.WorkRecord);
  LiquidRecord mixture = MixtureOf(liquid);
  LiquidRecord* columns[] = {&liquid.FirstLiquid, &liquid.SecondLiquid, &mixture};
  for (int row = 0; row < 6; ++row) {
    for (int column = 0; column < 3; ++column) {
      // Row 2, column 1, the second liquid's viscosity, is field 8.
      Real value = page.GetReal(3 * row + column + 1);
      // Row 1 is the density; the conversion applies to all three columns, the mixture's included.
      if (row == 1) value = DensityFromEntry(value);
      *Member(*columns[column], row) = value;
    }
  }
  // The first two columns were written straight into the block; the mixture was filled as a local
  // record and reaches it only here.
  SetMixture(liquid, mixture);
}

void FillLiquidPage(PageRecords& forms, const LiquidBlock& liquid, const VesselData& vessel) {
  PageValues page(forms, kLiquidPage, forms.WorkRecord);
  // Member needs records it may change, and the block is const here, so the page is filled from
  // copies.
  LiquidRecord first = liquid.FirstLiquid;
  LiquidRecord second = liquid.SecondLiquid;
  LiquidRecord mixture = MixtureOf(liquid);
  LiquidRecord* columns[] = {&first, &second, &mixture};
  for (int row = 0; row < 6; ++row)
    for (int column = 0; column < 3; ++column)
      page.SetReal(3 * row + column + 1, *Member(*columns[column], row));
  page.SetReal(kVolumeField, TotalVesselVolume(vessel));
  page.SetString(kLevelField, LiquidLevelText(vessel.LiquidLevelText.Get(), forms.Units));
  // EnterLiquidData edits the screen data record, so a repeated input starts from the values shown
  // here.
  forms.WorkToScreenData();
}

void ShowLiquidPage(FormsState& forms, const LiquidBlock& liquid, const VesselData& vessel) {
  FillLiquidPage(forms, liquid, vessel);
  forms.CurrentPage = kLiquidPage;
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  ShowPage(forms, kLiquidPage, kScreenMode, false, 0, true, forms.ExitKeys, forms.ResultKey);
}

void EnterLiquidData(FormsState& forms, LiquidBlock& liquid, VesselData& vessel) {
  BlockCursor(forms.Screen);
  PageValues screen(forms, kLiquidPage, forms.ScreenDataRecord);
  if (vessel.VesselEntered) {
    screen.SetReal(kVolumeField, TotalVesselVolume(vessel));
    UpdateLiquidLevel(vessel, liquid.LiquidVolume);
    screen.SetString(kLevelField, LiquidLevelText(vessel.LiquidLevelText.Get(), forms.Units));
  }
  // LiquidMenu clears the page before the first input, so these three values of the first liquid
  // are put back from the block as starting entries; the other properties stay as the page has
  // them.
  screen.SetReal(10, liquid.FirstLiquid.HeatCapacity);
  screen.SetReal(13, liquid.FirstLiquid.Conductivity);
  screen.SetReal(16, liquid.FirstLiquid.SurfaceTension);
  forms.CurrentPage = kLiquidPage;
  forms.OverlayFlag = false;
  forms.DrawValuesFlag = true;
  LoadFieldSequence(forms);
  forms.CurrentStep = 1;
  for (;;) {
    // CurrentStep counts places in the field sequence from 1; SequenceField turns it into the
    // page's field number.
    ShowPage(forms, kLiquidPage, kScreenMode, false, SequenceField(forms, forms.CurrentStep), true,
             kLiquidKeys, forms.ResultKey);
    if (forms.ResultKey == ScanCode::F10) {
      forms.ScreenDataToWork();
      // Reading into a copy leaves the caller's liquids untouched when F10 is refused.
      LiquidBlock taken = liquid;
      TakeLiquidPage(forms, taken);
      std::string problem = MessageInUnits(LiquidMixtureProblem(taken), forms.Units);
      if (problem.empty()) {
        liquid = taken;
        return;
      }
      // No mixture: the values stay on the page to be corrected; the last mixture stays.
      Beep(forms.Screen);
      ShowMessage(forms.Screen, problem);
      continue;
    }
    // Escape also ends up here and just moves to the next field; only F10 with a valid mixture
    // leaves the loop.
    forms.CurrentStep = NextLiquidStep(forms.CurrentStep, forms.ResultKey, forms.StepCount);
  }
}

void LiquidMenu(FormsState& forms, LiquidBlock& liquid, VesselData& vessel) {
  TextScreen& screen = forms.Screen;
  ClearMenuScreen(forms);
  if (!liquid.FluidEntered) {
    // This must come before EnterLiquidData, which writes its starting values into the same
    // record.
    forms.ClearScreenData();
    ShowMessage(screen, "Press F10 Key when Done");
    EnterLiquidData(forms, liquid, vessel);
    ComputeLiquidMixture(liquid);  // sets FluidEntered
  }
  UpdateLiquidLevel(vessel, liquid.LiquidVolume);  // the level of the liquid as it stands
  ShowLiquidPage(forms, liquid, vessel);
  for (;;) {
    HideCursor(screen);
    char key = PromptKey(screen, " A)ccept    R)epeat input     H)elp    P)rint ", "AHPR");
    switch (key) {
      case 'A':
        LineCursor(screen);
        return;
      case 'R':
        ShowMessage(screen, "Press F10 Key when done");
        EnterLiquidData(forms, liquid, vessel);
        ComputeLiquidMixture(liquid);
        break;
      case 'P':
        ShowPage(forms, kLiquidPage, kPrinterMode, false, 0, false, forms.ExitKeys,
                 forms.ResultKey);
        break;
      case 'H':
        ShowHelpPage(forms, kLiquidHelpPage, " Press Enter to Return to Fluid Input Menu");
        break;
    }
    // Runs after help and print too, so the liquid page comes back after the help page.
    UpdateLiquidLevel(vessel, liquid.LiquidVolume);
    ShowLiquidPage(forms, liquid, vessel);
  }
}

// The sequence runs down the first liquid's six fields, then the second's, which is why Left and
// Right move by 6; the mixture, volume and level are not in it.
std::vector<PageRequirement> LiquidPages() {
  return {
      {kLiquidPage, "R*19 S8", "1 4 7 10 13 16 2 5 8 11 14 17"},
      {kLiquidHelpPage, "", ""},
  };
}
