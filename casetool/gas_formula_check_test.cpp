// Every formula the gas program's calculations record, evaluated with the inputs it records,
// on a design made by its own dialogues and on variants of it (see formula_check.h).

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "casetool/formula_check.h"
#include "gasmixer/agitator_dialogues.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/main_menu.h"
#include "gasmixer/upper_design.h"

namespace {

// A 4000 gal vessel at H/D 2 with 2:1 heads and 60 psi; 3200 gal of water; air at 77 F under
// 14.7 psia with oxygen from 21 % to 18 %; the gassing impeller sized for 1.5 HP per 1000 gal;
// axial upper impellers; saved as check.GAS.
constexpr const char* kGasDesign =
    "\rFormula check\r4000\r2\r3\r60\r\r\r\r\rA"
    "2\r3200\r1.0\r1.0\r{F10}A"
    "3\r{F2}\r\r{F10}77\r14.7\r\r21\r18\r1.0\r12\r11.6\r2.1\r28.97\r28.9\r{F10}A"
    "4\r1.5\r\r\rU1\r\r\rAA"
    "7\rcheck\r"
    "E\rY";

TEST_F(FormulaCheckTest, EveryRecordedFormulaOfTheGasProgramGivesItsRecordedValue) {
  GasMixerState state(console);
  StartGasMixer(state, FindDataFile("gas3.inp"), FindDataFile("GAS3.PIC"));
  RunSession(state, kGasDesign, [&] { MainMenu(state, GasDesignModules()); });
  // The report shows the upper agitators as the file holds them: their design is checked on
  // the program's state, every upper type in batches of 1 to 1000000 cP (the propeller takes the
  // gassing impeller's Reynolds number, set to match).
  std::vector<std::string> upperFaults;
  std::set<std::string> branches;
  for (char type : {'1', '2', '3', '4'}) {
    for (long double mu : {1.0L, 300.0L, 3000.0L, 100000.0L, 1000000.0L}) {
      state.Liquid.MixtureViscosity = mu;
      state.Agitator.ReynoldsNumber = 1.0e6L / mu;
      TakeUpperType(state.Upper, type, type == '1' ? 4 : 6, 0.2);
      UpperCase c{GassedCaseOf(state), state.Upper};
      CalculationTrace trace;
      DesignUpperAgitator(c, &trace);
      UpperPageValuesOf(c, &trace);
      EXPECT_GT(trace.Entries.size(), 5u) << type;
      for (const TraceEntry& e : trace.Entries) branches.insert(e.Branch);
      const std::string where =
          std::string("upper type ") + type + " at " + TraceNumber(mu) + " cP";
      for (std::string& f : FormulaFaults(trace, where)) upperFaults.push_back(std::move(f));
    }
  }
  EXPECT_EQ(Lines(upperFaults), "");
  for (const char* taken : {"axial Np: Re <= 10", "axial Nq: Re <= 2000", "propeller Np: Re <= 10"})
    EXPECT_EQ(branches.count(taken), 1u) << taken;
  const std::vector<std::uint8_t> gas = FileBytes("check.GAS");
  ASSERT_EQ(gas.size(), RecordSize(CaseProgram::Gas));
  std::vector<std::vector<std::pair<const char*, long double>>> gasVariants{{}};
  for (long double N : {40.0L, 90.0L, 400.0L, 1400.0L})
    gasVariants.push_back({{"ImpellerSpeed", N}});
  for (long double D : {20.0L, 36.0L}) gasVariants.push_back({{"ImpellerDiameter", D}});
  EXPECT_EQ(Lines(Faults(CaseProgram::Gas, gas, gasVariants)), "");
}

}  // namespace
