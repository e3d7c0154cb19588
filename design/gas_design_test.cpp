// The gas mixer's design against the program: the same entries typed into sparvane's menus and
// set on a GasDesign give the same case record byte for byte and the same values on pages 8
// and 12; the gates and refusals are the menus'; and on 100,000 random speeds and diameters
// every result of the design has the 6-byte image the menus' own steps and page 8 give.

#include "design/gas_design.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "forms/page_values.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/upper_agitator.h"

namespace {

#if defined(TESSALY_GAS_PIC)

using PageField = GasDesign::PageNumber;
const std::span<const PageField> kPage8 = GasDesign::PageNumbers(kGassedAgitatorPage);
const std::span<const PageField> kPage12 = GasDesign::PageNumbers(kUpperAgitatorPage);

std::vector<std::uint8_t> Bytes(Real48 value) { return {value.Bytes, value.Bytes + 6}; }

// A 3000 gal vessel at H/D 2 with 2:1 heads and 50 psi, typed into option 1.
constexpr const char* kVesselKeys = "1\rAerated tank\r3000\r2\r3\r50\r\r\r\r\rA";
// 2500 gal of water; air at 68 F under 14.7 psia, Henry's constant 5000 (0.5 x 10^4), oxygen
// from 21 % to 19 %, 10 lb-mol/h in and 9.75 out, diffusivity 2.1e-5 cm2/s.
constexpr const char* kLiquidAndGasKeys =
    "2\r2500\r1.0\r1.0\r{F10}A"
    "3\r68\r14.7\r0.5\r21\r19\r1.0\r10\r9.75\r2.1\r28.97\r28.9\r{F10}A";

void SetAll(GasDesign& d, std::initializer_list<std::pair<const char*, Real>> entries) {
  for (auto [name, value] : entries) ASSERT_EQ(d.Set(name, value), "") << name;
  ASSERT_EQ(d.Recompute(), "");
}

// Option 3 opens once the liquid is taken: each stage's entries, then its recalculation.
void SetLiquidAndGas(GasDesign& d) {
  SetAll(
      d,
      {{"FirstLiquid.Volume", 2500}, {"FirstLiquid.Density", 1.0}, {"FirstLiquid.Viscosity", 1.0}});
  SetAll(d, {{"GasTemperature", 68},
             {"TopPressure", 14.7},
             {"HenryConstantOver10000", 0.5},
             {"InletMolePercent", 21},
             {"OutletMolePercent", 19},
             {"CompressibilityFactor", 1.0},
             {"InletMolarFlow", 10},
             {"OutletMolarFlow", 9.75},
             {"GasDiffusivityTimes100000", 2.1},
             {"InletMolWeight", 28.97},
             {"OutletMolWeight", 28.9}});
}

class GasDesignTest : public GasProgramTest {
 protected:
  bool RunMenu(const std::string& keys) {
    return Run(keys + "E\rY", [this] { MainMenu(state, GasDesignModules()); });
  }

  // The page as its menu fills it from the program's blocks, against the design's values.
  template <typename Fill>
  void ExpectPage(int page, std::span<const PageField> fields, Fill fill, const GasDesign& d) {
    std::vector<std::uint8_t> record(kGasRecordSize, 0);
    PageValues values(state.Forms.Library.PageFields[page], record);
    fill(values);
    for (const PageField& f : fields)
      EXPECT_EQ(Bytes(values.GetReal48(f.Field)), Bytes(d.Get(f.Name).Value))
          << "page " << page << " " << f.Name << " " << values.GetReal(f.Field);
  }
};

TEST_F(GasDesignTest, SameEntriesAsTheMenusGiveTheSameCaseAndPages) {
  using Steps = std::function<void(GasDesign&)>;
  struct Case {
    const char* keys;  // after option 4's first use with the offered power and blades
    Steps steps;
  };
  auto set = [](std::vector<std::pair<const char*, Real>> entries) {
    return [entries](GasDesign& d) {
      for (auto [name, value] : entries) ASSERT_EQ(d.Set(name, value), "") << name;
    };
  };
  const Case kCases[] = {
      {"", set({})},
      {"R84\r", set({{"ImpellerSpeed", 84}})},
      {"R0\r", set({{"ImpellerSpeed", 0}})},  // 0 is taken as 50 rpm
      {"D30\r\r", set({{"ImpellerDiameter", 30}})},
      {"D30\r\rR125\r", set({{"ImpellerDiameter", 30}, {"ImpellerSpeed", 125}})},
      {"O4.5\r0.7\r\r", set({{"PowerNumber", 4.5}, {"PumpingNumber", 0.7}})},
      {"B3.0\r8\r0.25\r", set({{"PowerPerVolume", 3.0}, {"BladeCount", 8}, {"BladeRatio", 0.25}})},
      {"U1\r\r\rA", [](GasDesign& d) { ASSERT_EQ(d.SetUpperType('1'), ""); }},
      {"U2\r\rA", [](GasDesign& d) { ASSERT_EQ(d.SetUpperType('2'), ""); }},
      {"U4\r\r\rAR100\rUA",
       [](GasDesign& d) {
         ASSERT_EQ(d.SetUpperType('4'), "");
         d.Recompute();
         ASSERT_EQ(d.Set("ImpellerSpeed", 100), "");
       }},
      {"U3\r\r\rAUD20\r\rN2\rA",
       [](GasDesign& d) {
         ASSERT_EQ(d.SetUpperType('3'), "");
         d.Recompute();
         ASSERT_EQ(d.Set("UpperDiameter", 20), "");
         ASSERT_EQ(d.Set("UpperCount", 2), "");
       }},
  };
  ASSERT_TRUE(RunMenu(kVesselKeys));
  const GasCaseBlocks vessel = state;
  ASSERT_TRUE(RunMenu(kLiquidAndGasKeys));
  const GasCaseBlocks gas = state;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    static_cast<GasCaseBlocks&>(state) = gas;
    // The upper menu is left with its A)ccept; the agitator menu's own A)ccept follows.
    ASSERT_TRUE(RunMenu(std::string("4\r\r\r\r") + c.keys + "A"));

    GasDesign d(vessel);
    SetLiquidAndGas(d);
    ASSERT_EQ(d.Set("PowerPerVolume", d.OfferedPowerPerVolume().Get()), "");
    d.Recompute();
    c.steps(d);
    d.Recompute();

    EXPECT_EQ(d.Record(), GasCaseRecord(GasCaseOf(state)));
    GassedCase gassed = GassedCaseOf(state);
    ExpectPage(
        kGassedAgitatorPage, kPage8,
        [&](PageValues& page) { FillGassedAgitatorPage(gassed, page); }, d);
    if (state.Upper.UpperEntered) {
      UpperCase upper = UpperCaseOf(state);
      ExpectPage(
          kUpperAgitatorPage, kPage12,
          [&](PageValues& page) { FillUpperAgitatorPage(upper, page); }, d);
    }
  }
}

TEST_F(GasDesignTest, BubbleSizeAndSystemHoldupAsTheGasMenuTakesThem) {
  ASSERT_TRUE(RunMenu(kVesselKeys));
  const GasCaseBlocks vessel = state;
  ASSERT_TRUE(RunMenu(std::string(kLiquidAndGasKeys) + "3\rB0.2\rSA"));
  GasDesign d(vessel);
  SetLiquidAndGas(d);
  ASSERT_EQ(d.Set("BubbleDiameter", 0.2), "");
  ASSERT_EQ(d.Set("HoldupMethod", 1), "");
  d.Recompute();
  EXPECT_EQ(d.Record(), GasCaseRecord(GasCaseOf(state)));
  EXPECT_EQ(d.Get("HoldupMethod").Value.Get(), 1);
  EXPECT_EQ(d.Set("HoldupMethod", 2), " The holdup method is 0 (air-water) or 1 (system)");
}

// F2 on page 6's Henry field (solubility 0.2 at 100 F: 560 x 359 / 492 / 0.2 = 2043.09
// atm ft3/lb-mol) and F1 on its diffusivity field (water and oxygen, phi 2.6, M 18, 1 cP, Vm
// 25.6 at 100 F: 2.25074E-5 cm2/s, the gas's stored temperature and the mixture's viscosity
// F1 starts from), each result brought back to page 6 and taken with it.
TEST_F(GasDesignTest, CalculatorPagesAsOption3TypesThem) {
  ASSERT_TRUE(RunMenu(kVesselKeys));
  const GasCaseBlocks vessel = state;
  const struct {
    const char* keys;  // F1's page
    std::vector<std::pair<const char*, Real>> entries;
    Real diffusivity;  // cm2/s
  } kCases[] = {
      {"77\r0.894\r2.6\r18\r25.6\r",
       {{"DiffusionTemperature", 77},
        {"SolventViscosity", 0.894},
        {"AssociationFactor", 2.6},
        {"SolventMolWeight", 18},
        {"SoluteMolarVolume", 25.6}},
       2.414209e-5},  // 298.33 K, 0.894 cP
      {"\r\r2.6\r18\r25.6\r",
       {{"AssociationFactor", 2.6}, {"SolventMolWeight", 18}, {"SoluteMolarVolume", 25.6}},
       2.2507445e-5},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    static_cast<GasCaseBlocks&>(state) = vessel;
    ASSERT_TRUE(
        RunMenu(std::string("2\r2500\r1.0\r1.0\r{F10}A3\r68\r14.7\r{F2}0.2\r100\r{F10}\r21\r19\r"
                            "1.0\r10\r9.75\r{F1}") +
                c.keys + "{F10}\r28.97\r28.9\r{F10}A"));
    GasDesign d(vessel);
    SetAll(d, {{"FirstLiquid.Volume", 2500},
               {"FirstLiquid.Density", 1.0},
               {"FirstLiquid.Viscosity", 1.0}});
    for (auto [name, value] : c.entries) ASSERT_EQ(d.Set(name, value), "") << name;
    SetAll(d, {{"GasTemperature", 68},
               {"TopPressure", 14.7},
               {"GasSolubility", 0.2},
               {"HenryTemperature", 100},
               {"InletMolePercent", 21},
               {"OutletMolePercent", 19},
               {"CompressibilityFactor", 1.0},
               {"InletMolarFlow", 10},
               {"OutletMolarFlow", 9.75},
               {"InletMolWeight", 28.97},
               {"OutletMolWeight", 28.9}});
    EXPECT_EQ(d.Record(), GasCaseRecord(GasCaseOf(state)));
    EXPECT_NEAR(d.Get("HenryConstantOver10000").Value, 0.20430894, 1e-8);
    EXPECT_NEAR(d.Blocks().Gas.GasDiffusivity, c.diffusivity, 1e-11);
    EXPECT_EQ(d.Get("SolventMolWeight").Value.Get(), 18.0L);
  }
}

// The commands entered again with nothing typed, each followed by the commands after it (as a
// revisit on the design runs them): option 2 brings the level back to the liquid level's rule
// (page 8 kept the heat transfer's) until option 4 takes it again, option 3 retakes the gas,
// option 4 and U)pper recalculate.
TEST_F(GasDesignTest, CommandsEnteredAgainRunTheirEntries) {
  ASSERT_TRUE(RunMenu(std::string(kVesselKeys) + kLiquidAndGasKeys + "4\r\r\r\rU1\r\r\rAA"));
  const GasCaseBlocks designed = state;
  const struct {
    const char* keys;
    GasDesign::Stage stage;
  } kCases[] = {
      {"2\rA3\rA4\rUAA", GasDesign::Stage::Liquid},
      {"3\rA4\rUAA", GasDesign::Stage::Gas},
      {"4\rUAA", GasDesign::Stage::Agitator},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    static_cast<GasCaseBlocks&>(state) = designed;
    GasDesign d = GasDesign::AsLeft(designed);
    ASSERT_TRUE(RunMenu(c.keys));
    d.Revisit(c.stage);
    d.Recompute();
    EXPECT_EQ(d.Record(), GasCaseRecord(GasCaseOf(state)));
  }
}

// Option 1's first entry and then one command of the vessel menu, on the keys and through the
// design: the same case record (the worked example: D 61 in, H 59 in, 2384.5 lb of plate).
TEST_F(GasDesignTest, VesselCommandsGiveTheRecordTheMenuGives) {
  using Entries = std::vector<std::pair<const char*, Real>>;
  struct Case {
    const char* keys;  // at the vessel menu's prompt after the first entry
    Entries entries;
  } const kCases[] = {
      {"", {}},
      {"D\r\r1\r", {{"HeadTypeCode", 1}}},
      {"D1500\r1.5\r2\r",
       {{"TotalVolume", 1500}, {"StraightSideOverDiameter", 1.5}, {"HeadTypeCode", 2}}},
      {"W60\r\r0.9\r\r\r", {{"DesignPressure", 60}, {"JointEfficiency", 0.9}}},
      {"R60\r70\r2\r", {{"VesselDiameter", 60}, {"StraightSide", 70}, {"HeadTypeCode", 2}}},
      {"R54\r\r3\r", {{"VesselDiameter", 54}}},
  };
  const GasCaseBlocks start = state;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.keys);
    static_cast<GasCaseBlocks&>(state) = start;
    ASSERT_TRUE(
        RunMenu(std::string("1\rWorked example\r1000\r1.0\r3\r150\r17500\r.85\r.125\r.283\rA1\r") +
                c.keys + "A"));

    GasDesign d(start);
    ASSERT_EQ(d.SetText("CaseTitle", "Worked example"), "");
    SetAll(d, {{"TotalVolume", 1000},
               {"StraightSideOverDiameter", 1.0},
               {"HeadTypeCode", 3},
               {"DesignPressure", 150},
               {"AllowableStress", 17500},
               {"JointEfficiency", 0.85},
               {"CorrosionAllowance", 0.125},
               {"PlateDensity", 0.283}});
    EXPECT_EQ(d.Blocks().Vessel.VesselDiameter, 61.0);
    EXPECT_NEAR(d.Get("VesselWeight").Value, 2384.5, 0.05);
    EXPECT_NEAR(d.Get("ShellThickness").Value, 0.4344, 0.00005);
    for (auto [name, value] : c.entries) ASSERT_EQ(d.Set(name, value), "") << name;
    ASSERT_EQ(d.Recompute(), "");
    EXPECT_EQ(d.Record(), GasCaseRecord(GasCaseOf(state)));
  }
}

TEST_F(GasDesignTest, GatesAndRefusalsAreTheMenusAndLeaveTheDesignAsItWas) {
  GasDesign start;
  EXPECT_EQ(start.Set("FirstLiquid.Volume", 100), " You must input Vessel Data First");
  EXPECT_EQ(start.Set("GasTemperature", 70), " Input liquid Fluid Data First");
  EXPECT_EQ(start.Set("PowerPerVolume", 2), " Input Gas Data First");
  EXPECT_EQ(start.Get("LiquidVolume").Reason, "option 2 needs the vessel data first");
  EXPECT_EQ(start.Get("GassedPower").Reason, "option 4 needs the gas data first");
  EXPECT_EQ(start.Get("NoSuchThing").Reason, "no quantity is named NoSuchThing");

  ASSERT_TRUE(RunMenu(kVesselKeys));
  GasDesign d(static_cast<const GasCaseBlocks&>(state));
  SetLiquidAndGas(d);
  EXPECT_EQ(d.Get("GassedPower").Reason,
            "no gassing impeller in the case: option 4 would design one first");
  EXPECT_EQ(d.Set("ImpellerSpeed", 84),
            "no gassing impeller in the case: option 4 would design one first");
  ASSERT_EQ(d.Set("PowerPerVolume", 2.0), "");
  d.Recompute();
  EXPECT_TRUE(d.Get("GassedPower").HasValue());
  EXPECT_EQ(d.Get("UpperDiameter").Reason,
            "no upper agitators in the case: U)pper would design them first");

  const std::vector<std::uint8_t> before = d.Record();
  const struct {
    const char* name;
    Real value;
    const char* refusal;
  } kRefused[] = {
      {"ImpellerSpeed", -5, " The speed cannot be negative"},
      {"ImpellerDiameter", 0, " The diameter must be above zero"},
      {"PowerPerVolume", 0, " The power per volume must be above zero"},
      {"SecondLiquid.Volume", 100, " No mixture: the second liquid's viscosity must be above 0 cP"},
      {"UpperCount", 2, "no upper agitators in the case: U)pper would design them first"},
  };
  for (const auto& r : kRefused) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(d.Set(r.name, r.value), r.refusal);
    d.Recompute();
    EXPECT_EQ(d.Record(), before);
  }
  EXPECT_EQ(d.SetUpperType('7'), " The type must be 0, 1, 2, 3 or 4");

  // Aeration beyond the power ratio's range: no gassed power, and the reason names Na.
  ASSERT_EQ(d.Set("ImpellerSpeed", 1), "");
  d.Recompute();
  const DesignValue power = d.Get("GassedPower");
  EXPECT_FALSE(power.HasValue());
  EXPECT_NE(power.Reason.find("is above 1.5: no gassed power"), std::string::npos) << power.Reason;
}

// R)pm and D)iameter on the gassing impeller alone (the upper impellers' steps after them are
// held against the menus above).
TEST_F(GasDesignTest, ResultsOfRandomSpeedsAndDiametersAreThoseOfTheMenusSteps) {
  ASSERT_TRUE(RunMenu(std::string(kVesselKeys) + kLiquidAndGasKeys + "4\r\r\r\rA"));
  GasDesign d(static_cast<const GasCaseBlocks&>(state));
  d.Recompute();
  GassedCase program = GassedCaseOf(state);
  std::vector<std::uint8_t> record(kGasRecordSize, 0);
  PageValues page8(state.Forms.Library.PageFields[kGassedAgitatorPage], record);

  std::mt19937_64 random(16);
  const Real T = state.Vessel.VesselDiameter;
  std::uniform_real_distribution<double> speed(5, 600), ratio(0.1, 0.6);
  int differences = 0;
  for (int i = 0; i < 100000 && differences < 5; ++i) {
    const bool byDiameter = i % 2 == 1;
    const Real value = byDiameter ? ratio(random) * T : speed(random);
    const char* name = byDiameter ? "ImpellerDiameter" : "ImpellerSpeed";
    ASSERT_EQ(d.Set(name, value), "");
    d.Recompute();
    // The menu: the value as the page stores it, R)pm's or D)iameter's steps, the
    // recalculation before the prompt and page 8.
    (byDiameter ? state.Agitator.ImpellerDiameter : state.Agitator.ImpellerSpeed) = value;
    RecomputeAfterEntry(program);
    RecomputeGassedDesign(program);
    FillGassedAgitatorPage(program, page8);
    bool same = d.Record() == GasCaseRecord(GasCaseOf(state));
    for (const PageField& f : kPage8)
      same = same && Bytes(page8.GetReal48(f.Field)) == Bytes(d.Get(f.Name).Value);
    if (!same) {
      ++differences;
      ADD_FAILURE() << name << " " << value << " differs";
    }
  }
}

#endif

}  // namespace
