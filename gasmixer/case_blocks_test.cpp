#include "gasmixer/case_blocks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "gasmixer/gas_state.h"

namespace {

// The blocks laid one after the other give the record a case file holds; a value put in a
// block must land at its record offset (block offset + offset in the block).
TEST(CaseBlocksTest, BlocksConcatenateToTheCaseRecord) {
  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  GasAuxBlock aux{};
  AgitatorBlock agitator{};
  UpperBlock upper{};
  liquid.FluidEntered = true;
  gas.HoldupMethod = 1;
  aux.DiffusivityResult = 0.5;
  agitator.ImpellerType = '4';
  upper.UpperLevelRatio = 2.0;

  std::vector<std::uint8_t> record(kGasCaseRecordSize);
  std::memcpy(&record[kVesselBlockOffset], &vessel, sizeof vessel);
  std::memcpy(&record[kLiquidBlockOffset], &liquid, sizeof liquid);
  std::memcpy(&record[kGasBlockOffset], &gas, sizeof gas);
  std::memcpy(&record[kGasAuxBlockOffset], &aux, sizeof aux);
  std::memcpy(&record[kAgitatorBlockOffset], &agitator, sizeof agitator);
  std::memcpy(&record[kUpperBlockOffset], &upper, sizeof upper);

  EXPECT_EQ(record[299], 1);        // FluidEntered, first byte of the liquid block
  EXPECT_EQ(record[414 + 295], 1);  // HoldupMethod, last byte of the gas block
  EXPECT_EQ(ReadReal(record.data(), 710 + 48), 0.5L);  // 0.5 is exact in a stored real
  EXPECT_EQ(record[764 + 83], '4');
  EXPECT_EQ(ReadReal(record.data(), 1226 + 363), 2.0L);
  EXPECT_EQ(record.size(), 1595u);
}

TEST(CaseBlocksTest, IntegersAndStringsAreLittleEndianAndLengthPrefixed) {
  AgitatorBlock agitator{};
  agitator.BladeCount = 0x0102;
  agitator.GassedLevelText = "Full";
  std::uint8_t bytes[sizeof agitator];
  std::memcpy(bytes, &agitator, sizeof agitator);
  EXPECT_EQ(bytes[84], 0x02);
  EXPECT_EQ(bytes[85], 0x01);
  EXPECT_EQ(bytes[351], 4);
  EXPECT_EQ(std::memcmp(&bytes[352], "Full", 4), 0);
}

}  // namespace
