// A mixer case file of any content: the record into the program's values as L)oad takes it,
// the mixture it recomputes, then what the menus compute from the loaded values (the vessel
// summary, the agitator results and the shaft), each page drawn, and the record of a save.
//
// Input: the record (586 bytes; a shorter input is padded with zeros, a longer one cut).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/fake_console.h"
#include "forms/screen_library.h"
#include "forms/show_page.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_page.h"
#include "mixer/case_record.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

namespace {

constexpr int kVesselPage = 2;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kSize = kMixerCaseRecordSize;
  std::size_t taken = size < kSize ? size : kSize;
  std::vector<std::uint8_t> record(data, data + taken);
  record.resize(kSize, 0);

  FakeConsole console;
  MixerState state(console);
  FormsState& forms = state.Forms;
  forms.Printer = [](const std::string&, const std::string&) { return PrintOutcome{true, ""}; };
  if (!ReadScreenFile(forms.Library, TESSALY_MIX_PIC, kMixerPageCount).empty() ||
      !ReadSequenceFile(forms.Library, TESSALY_MIX_INP).empty())
    __builtin_trap();  // the fuzz build has no screen library: nothing would be tested
  SetStartValues(state);

  // What L)oad does once the file is read.
  TakeLoadedCase(record, state);

  // The vessel page as the vessel menu rebuilds it.
  FillVesselPage(forms, state.Vessel, state.Fluid.FluidEntered, state.Fluid.LiquidVolume);
  forms.CurrentPage = kVesselPage;
  ShowPage(forms, kVesselPage, kScreenMode, false, 0, true, forms.ExitKeys, forms.ResultKey);

  // The agitator results and summary page, then the shaft menu: the impeller positions taken
  // as proposed, the page accepted.
  RecomputeAgitator(state.Agitator, state.Fluid, state.Vessel);
  FillAgitatorPage(forms, state.Agitator,
                   SummarizeAgitator(state.Agitator, state.Fluid, state.Vessel));
  DisplayPage(forms, kAgitatorPage, false);
  ShowPage(forms, kAgitatorPage, kPrinterMode, false, 0, false, "", forms.ResultKey);
  state.Agitator.AgitatorDone = true;
  console.Type("\r\r\r\r\r\r\r\r\r\r{F10}A");
  try {
    ShaftMenu(forms, state.Agitator, state.Fluid, state.Vessel);
  } catch (const KeyScriptEnded&) {
  }

  // S)ave's record of the values as they now stand.
  std::vector<std::uint8_t> saved = BuildCaseRecord(state.Vessel, state.Fluid, state.Agitator);
  if (saved.size() != kSize) __builtin_trap();
  return 0;
}
