// The case record of a new case, byte for byte, built from the record's offset tables alone
// (not from the blocks' declarations): a file saved right after start or N)ew must be exactly
// this, and a value at a wrong offset or a start value missing shows as a differing byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "forms/fake_console.h"
#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/main_menu.h"

namespace {

std::vector<std::uint8_t> NewRecordFromTheTables() {
  std::vector<std::uint8_t> r(1595, 0);
  std::uint8_t* b = r.data();
  auto real = [b](int offset, Real value) { WriteReal(b, offset, value); };
  // Vessel block at 0: the level text "Empty", the plate data, the 0.001 placeholders.
  r[1] = 5;
  std::memcpy(b + 2, "Empty", 5);
  real(173, 17500);                                                        // allowable stress
  real(179, 0.85);                                                         // joint efficiency
  real(185, 0.125);                                                        // corrosion allowance
  real(191, 0.001);                                                        // design pressure
  real(197, 0.283);                                                        // plate density
  for (int offset = 203; offset <= 245; offset += 6) real(offset, 0.001);  // D .. shell area
  // Liquid block at 299: the first liquid's start values, the second liquid 0.001 throughout.
  const Real first[6] = {0.001, 63.3, 1.0, 1.0, 0.32, 73.0};
  for (int i = 0; i < 6; ++i) real(299 + 1 + 6 * i, first[i]);
  for (int i = 0; i < 6; ++i) real(299 + 37 + 6 * i, 0.001);
  // Gas block at 414: temperature, Z, bubble diameter.
  real(414 + 1, 100);
  real(414 + 49, 1.0);
  real(414 + 223, 0.125);
  // Auxiliary block at 710: Henry temperature and solubility, association factor, solvent
  // molecular weight, solute molar volume.
  real(710 + 0, 100);
  real(710 + 6, 0.2);
  real(710 + 24, 1.0);
  real(710 + 36, 18.0);
  real(710 + 42, 20.0);
  // Agitator block at 764: the New values, then the agitator defaults over them.
  const int a = 764;
  r[a + 83] = '1';            // impeller type
  WriteInt16(b, a + 84, 4);   // blade count
  WriteInt16(b, a + 283, 1);  // gassing impellers
  real(a + 291, 0.001);       // blade ratio
  real(a + 384, 0.001);       // not read, left by the clearing step
  real(a + 444, 0.001);       // not read, left by the clearing step
  real(a + 104, 1.0);         // Pg/P
  real(a + 110, 1.0);         // written by the defaults, not read
  real(a + 193, 2.0);         // flooding limit
  real(a + 211, 3.0);         // power per volume
  real(a + 285, 68.0);        // speed: 10 from New, 68 from the defaults
  return r;                   // upper block at 1226: all zero
}

TEST(GasCaseFileCheck, NewCaseRecordByteForByte) {
  FakeConsole console;
  GasMixerState state(console);
  ResetCase(state);
  ResetAgitatorDefaults(state.Agitator);
  std::vector<std::uint8_t> saved = GasCaseRecord(GasCaseOf(state));
  std::vector<std::uint8_t> expected = NewRecordFromTheTables();
  ASSERT_EQ(saved.size(), expected.size());
  for (std::size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "record byte " << i);
    EXPECT_EQ(saved[i], expected[i]);
  }
}

}  // namespace
