// The committed example cases are the bytes S)ave writes for the example designs, and load as
// those designs: the reactor with its shaft, the aerator with its gassing turbine.

#include "explore/example_cases.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::vector<std::uint8_t> Committed(const std::string& name) {
  std::ifstream in(std::string(TESSALY_EXAMPLES_DIR) + "/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST(ExampleCasesTest, TheCommittedFilesAreTheExampleDesigns) {
  const std::vector<std::uint8_t> reactor = Committed("REACTOR.MIX");
  EXPECT_EQ(reactor, ReactorExample().Record()) << "run explore_examples examples/";
  std::string refusal;
  MixerDesign loaded = MixerDesign::FromRecord(reactor, refusal);
  EXPECT_EQ(refusal, "");
  loaded.Recompute();
  EXPECT_NE(loaded.Shaft(), nullptr);
  EXPECT_EQ(loaded.Get("ImpellerSpeed").Value, Real48(90));
  EXPECT_TRUE(loaded.Get("TopSupportedDiameter").HasValue());

  const std::vector<std::uint8_t> aerator = Committed("AERATOR.GAS");
  EXPECT_EQ(aerator, AeratorExample().Record()) << "run explore_examples examples/";
  std::vector<std::string> problems;
  GasDesign gas = GasDesign::FromRecord(aerator, &problems);
  EXPECT_TRUE(problems.empty());
  gas.Recompute();
  EXPECT_EQ(gas.AgitatorWait(), "");
  // Sized for 3 HP per 1000 gal, the turbine at its whole-inch diameter gives a little less.
  EXPECT_NEAR(gas.Get("PowerPerVolume").Value, 3.0, 0.1);
  EXPECT_TRUE(gas.Get("AgitatedSysKla").HasValue());
}

}  // namespace
