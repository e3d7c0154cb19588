// The expressions of the recorded formulas, and every formula the mixer's calculations record
// evaluated with the inputs it records, on a design made by its own dialogues and on variants
// of it across the impeller types and the intervals of the correlations (see formula_check.h).

#include "casetool/formula_check.h"

#include <string>
#include <utility>
#include <vector>

#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

TEST(ExpressionTest, ReadsTheVocabularyOfTheFormulas) {
  const Expression::Symbols symbols{{"Re", 400}, {"w", 0.25}};
  struct Case {
    const char* Text;
    Real Value;
  } cases[] = {
      {"2 + 3 * 4", 14},
      {"2^3^2", 512},
      {"-2^2", -4},
      {"{Re}^-0.5 * 20", 1},
      {"(1 - {w}) / 0.25", 3},
      {"sqrt(16) + ln(exp(2)) + log10(1000) + abs(-1)", 10},
      {"min(3, 1, 2) + max(3, 1, 2)", 4},
      {"round1(2.25) + ceil(0.2)", 3.3L},
      {"2 * pi", 6.28318530717958647692L},
      {"1.5e+3 - 1.5E-1", 1499.85L},
      {"rating(0.87) + rating(5.1) + rating(700)", 608.5L},
      {"drivespeed(62) + drivespeed(61.9) + drivespeed(1000)", 474},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Agrees(Expression(c.Text, symbols).Value(), c.Value, 1e-15L)) << c.Text;
  for (const char* bad : {"1,234.5", "a*2", "{x} + 1", "(1 + 2", "2 *", "1 2"})
    EXPECT_THROW(Expression(bad, symbols).Value(), std::runtime_error) << bad;
}

// A 2000 gal vessel at H/D 1.5 with 2:1 heads at 80 psi; a two-phase batch (1400 gal of sp.
// gr. 1.0 at 1 cP, 200 gal of 55 lb/ft3 at 4 cP); one disk turbine at the offered diameter and
// 100 rpm; the shaft; saved as check.MIX.
constexpr const char* kMixerDesign =
    "\rFormula check\r2000\r1.5\r3\r80\r17500\r0.85\r0.125\r0.283\rA"
    "F\r1400\r1.0\r1.0\r\r\r200\r55\r4\r0.6\r0.08\rA"
    "A\r4\r\r\r\r\r\r100\rA"
    "D\rA"
    "S\rcheck\r"
    "Q\rY";

TEST_F(FormulaCheckTest, EveryRecordedFormulaOfTheMixerGivesItsRecordedValue) {
  {
    MixerState state(console);
    StartProgram(state, FindDataFile("mix.inp"), FindDataFile("MIX.PIC"));
    RunSession(state, kMixerDesign, [&] { MainMenu(state, DesignModules()); });
  }
  const std::vector<std::uint8_t> mixer = FileBytes("check.MIX");
  ASSERT_EQ(mixer.size(), RecordSize(CaseProgram::Mixer));
  // Every impeller type at a laminar, a transitional and a turbulent batch (one phase of 1,
  // 300 and 30000 cP), the two-phase batch and a faster, a slower and a wider impeller.
  std::vector<std::vector<std::pair<const char*, long double>>> mixerVariants{{}};
  for (char type = '1'; type <= '7'; ++type)
    for (long double mu : {1.0L, 300.0L, 30000.0L})
      mixerVariants.push_back(
          {{"ImpellerType", type}, {"DisperseVolume", 0}, {"BulkViscosity", mu}});
  for (long double N : {20.0L, 45.0L, 350.0L}) mixerVariants.push_back({{"ImpellerSpeed", N}});
  mixerVariants.push_back({{"ImpellerDiameter", 30}, {"ImpellerCount", 2}});
  EXPECT_EQ(Lines(Faults(CaseProgram::Mixer, mixer, mixerVariants)), "");
}

}  // namespace
