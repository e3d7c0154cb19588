// A gas mixer case file of any content: the record into the six blocks as option 6 takes it,
// what the load recomputes (the liquid mixture, the liquid level, the head type, the gas
// page), then what the menus compute from the loaded values (the gas dispersion, the gassed
// agitator and the upper agitators, each page drawn, and the sizing of both impellers), and
// the record of a save.
//
// Input: the record (1595 bytes; a shorter input is padded with zeros, a longer one cut).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/fake_console.h"
#include "forms/screen_library.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/main_menu.h"
#include "gasmixer/upper_agitator.h"
#include "gasmixer/upper_design.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kSize = kGasCaseRecordSize;
  std::size_t taken = size < kSize ? size : kSize;
  std::vector<std::uint8_t> record(data, data + taken);
  record.resize(kSize, 0);

  FakeConsole console;
  GasMixerState s(console);
  FormsState& forms = s.Forms;
  forms.Printer = [](const std::string&, const std::string&) { return PrintOutcome{true, ""}; };
  if (!ReadScreenFile(forms.Library, TESSALY_GAS_PIC, kGasPageCount).empty() ||
      !ReadSequenceFile(forms.Library, TESSALY_GAS_INP).empty())
    __builtin_trap();  // the fuzz build has no screen library: nothing would be tested
  ResetCase(s);
  ResetAgitatorDefaults(s.Agitator);

  // What option 6 does once the file is read.
  TakeLoadedCase(record, s);

  // The gas page's results from the loaded inputs.
  ComputeGasDispersion(s.Gas, s.Liquid, s.Vessel);
  ShowGasPage(forms, s.Gas, s.Vessel);
  GasInputProblem(s.Gas, s.Liquid);

  // The gassed agitator and the upper agitators as their menus recompute them, then as their
  // first design sizes them.
  GassedCase gassed = GassedCaseOf(s);
  RecomputeGassedDesign(gassed);
  ShowGassedAgitatorPage(s);
  UpperCase upper = UpperCaseOf(s);
  RecomputeUpperAgitator(upper);
  ShowUpperAgitatorPage(s);
  SizeGassingImpeller(gassed);
  RecomputeGassedDesign(gassed);
  ShowGassedAgitatorPage(s);
  ProposeUpperCount(s.Upper);
  DesignUpperAgitator(upper);
  ShowUpperAgitatorPage(s);

  // Option 7's record of the blocks as they now stand.
  std::vector<std::uint8_t> saved = GasCaseRecord(GasCaseOf(s));
  if (saved.size() != kSize) __builtin_trap();
  return 0;
}
