#include "gasmixer/gas_dispersion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(LogMeanTest, EqualValuesNeedNoLogarithmAndOppositeSignsHaveNone) {
  EXPECT_EQ(LogMean(3.5, 3.5), 3.5L);
  EXPECT_EQ(LogMean(0.0, 0.0), 0.0L);
  // (10 - 9) / ln(10/9) = 1 / 0.105360516 = 9.49122158
  EXPECT_NEAR(LogMean(10.0, 9.0), 9.49122158, 1e-8);
  EXPECT_NEAR(LogMean(-10.0, -9.0), -9.49122158, 1e-8);
  EXPECT_TRUE(std::isnan(LogMean(2.0, 0.0)));  // no solute at the outlet
  EXPECT_TRUE(std::isnan(LogMean(0.0, 2.0)));
  EXPECT_TRUE(std::isnan(LogMean(2.0, -1.0)));
}

TEST(GasHoldupTest, AirWaterCurveAndPropertyCorrelation) {
  struct Case {
    int method;
    double v, holdup;
    const char* branch;
  };
  const Case kCases[] = {
      {0, 0.005, 0.004375, "air-water linear"},  // 0.875 x 0.005
      // at 0.01 the cubic takes over: 0.014129835599 + 0.0061313675 - 0.0000384664 + 0.0000000791
      {0, 0.01, 0.0202228, "air-water curve"},
      {0, 0.1, 0.0716759, "air-water curve"},  // 0.0141298 + 0.0613137 - 0.0038466 + 0.0000791
      {0, 1.0, 0.3216565, "air-water curve"},  // sum of the four coefficients
      // water-like liquid: v = 0.1 / 3.2808 = 0.0304804 m/s, f = 1, 1 / (0.35 / v + 2)
      {1, 0.1, 0.0741686, "property"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "method " << c.method << " v = " << c.v);
    GasDispersionTrace trace;
    // Stored(): the velocity reaches the correlation as the gas block holds it.
    EXPECT_NEAR(GasHoldupOf(c.method, Stored(c.v), 63.3, 72.0, &trace), c.holdup, 1e-7);
    EXPECT_TRUE(trace.Took(c.branch)) << trace;
    EXPECT_FALSE(PropertyFactorIsZero(trace));
  }
}

TEST(GasHoldupTest, ZeroPropertyFactorIsFlaggedAndTakenAsOne) {
  GasDispersionTrace trace;
  EXPECT_NEAR(GasHoldupOf(1, 0.1, 0.0, 72.0, &trace), 0.0741686, 1e-7);
  EXPECT_TRUE(PropertyFactorIsZero(trace));
}

TEST(BubbleDiameterTest, WaterGivesAnEighthInchAndLowerTensionSmallerBubbles) {
  EXPECT_EQ(BubbleDiameterOf(72.0, 63.3), 0.125L);  // both factors exactly 1
  // 0.125 x (36/72)^0.6 = 0.125 x 0.659754 = 0.0824692
  EXPECT_NEAR(BubbleDiameterOf(36.0, 63.3), 0.0824692, 1e-6);
}

TEST(GasInputsTest, BottomPressureDiffusivityAndHenry) {
  // A liquid height of exactly 100 in: (V - head) / 7.48 x 12 / A = 100 with A = 1 ft2 and
  // V - head = 100 x 7.48 / 12 = 62.3333 gal. 63.3 x 100 / 1728 = 3.6632 psi.
  LiquidBlock liquid{};
  VesselBlock vessel{};
  vessel.CrossSectionArea = 1.0;
  vessel.HeadVolume = 10.0;
  liquid.LiquidVolume = 10.0 + 100.0 * 7.48 / 12.0;
  liquid.MixtureDensity = 63.3;
  EXPECT_NEAR(BottomPressureOf(14.7, liquid, vessel) - 14.7, 3.663194, 1e-5);

  // 560 R x 359 / 492 / 0.2 = 2043.0894
  EXPECT_NEAR(HenryConstantOf(0.2, 100.0), 2043.0894309, 1e-6);
  EXPECT_FALSE(std::isfinite(HenryConstantOf(0.0, 100.0)));

  // Water at 77 F ((77 + 460) / 1.8 = 298.333 K), 0.894 cP, phi 2.6, M 18, Vm 25.6 (oxygen):
  // 7.4e-8 x sqrt(46.8) x 298.333 / (0.894 x 25.6^0.6) = 7.4e-8 x 6.841053 x 298.333 /
  // (0.894 x 6.997517) = 2.414209e-5 cm2/s
  EXPECT_NEAR(WilkeChangDiffusivity(77.0, 2.6, 18.0, 0.894, 25.6), 2.414209e-5, 1e-10);
  EXPECT_TRUE(std::isnan(WilkeChangDiffusivity(77.0, 2.6, 18.0, 0.894, 0.0)));
  EXPECT_TRUE(std::isinf(WilkeChangDiffusivity(77.0, 2.6, 18.0, 0.0, 25.6)));
}

// A 61 in vessel with 2:1 heads, 800 gal of water, air sparged at 10 lb-mol/h.
class DispersionFixture : public testing::Test {
 protected:
  void SetUp() override {
    vessel.CrossSectionArea = 20.29490670834656;  // pi/4 (61/12)^2
    vessel.HeadVolume = 128.6301327;              // 61^3 x 0.0005667
    liquid.LiquidVolume = 800.0;
    liquid.MixtureDensity = 63.3;
    liquid.MixtureViscosity = 1.0;
    liquid.MixtureSurfaceTension = 72.0;
    gas.GasTemperature = 100.0;
    gas.GasTemperatureR = 560.0;
    gas.TopPressure = 14.7;
    gas.BottomPressure = BottomPressureOf(14.7, liquid, vessel);
    gas.HenryConstant = HenryConstantOf(0.2, 100.0);
    gas.InletMoleFraction = 0.21;
    gas.OutletMoleFraction = 0.19;
    gas.CompressibilityFactor = 1.0;
    gas.InletMolarFlow = 10.0;
    gas.OutletMolarFlow = 9.0;
    gas.GasDiffusivity = 0.000025;
    gas.InletMolWeight = 29.0;
    gas.OutletMolWeight = 28.5;
    gas.BubbleDiameter = 0.125;
  }
  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
};

TEST_F(DispersionFixture, EveryResultOfAnAirWaterCase) {
  ComputeGasDispersion(gas, liquid, vessel);
  // Hand calculation: h = 53.07065 in, bottom 14.7 + 63.3 h / 1728 = 16.644081 psia.
  struct Case {
    const char* name;
    Real got;
    double want;
  };
  const Case kCases[] = {
      {"bottom pressure", gas.BottomPressure, 16.644081224},
      {"inlet mass", gas.InletMassFlow, 290.0},    // 29 x 10
      {"outlet mass", gas.OutletMassFlow, 256.5},  // 28.5 x 9
      {"mean mass", gas.MeanMassFlow, 272.907402641},
      {"inlet std", gas.InletStdFlow, 63.166666667},  // 10 x 379 / 60
      {"mean std", gas.MeanStdFlow, 59.952882987},
      // 63.1667 x 14.73 / 16.644081 x 560 / 492
      {"inlet actual", gas.InletActualFlow, 63.628810456},
      {"outlet actual", gas.OutletActualFlow, 64.839372822},  // 56.85 x 14.73 / 14.7 x 560/492
      {"mean actual", gas.MeanActualFlow, 64.232190395},
      {"inlet pp", gas.InletPartialPressure, 3.495257057},  // 16.644081 x 0.21
      {"outlet pp", gas.OutletPartialPressure, 2.793},      // 14.7 x 0.19
      {"mean pp", gas.MeanPartialPressure, 3.131013714},
      {"inlet velocity", gas.InletGasVelocity, 0.052253513},  // 63.6288 / (20.2949 x 60)
      {"mean velocity", gas.MeanGasVelocity, 0.052749023},
      {"inlet power", gas.InletGasPower, 0.804089078},  // 63.3 x 0.0522535 x 0.2431
      {"mean power", gas.MeanGasPower, 0.811714103},
      {"holdup", gas.GasHoldup, 0.045413492},       // the cubic at 0.052749 ft/s
      {"area", gas.InterfacialArea, 26.158171318},  // 0.0454135 x 72 / 0.125
      // Sc = 2.42 / (63.3 x 9.684e-5) = 394.78, Re = 0.0104167 x 63.3 x 189.897 / (2.42 x
      // 0.0454135) = 1143.4; 3.31 x 9.684e-5 x 0.0454135 / 0.0104167^2 x Sc^0.3333 x Re^0.5
      {"ref kla", gas.RefKla, 33.212414734},
      {"ref kla adjusted", gas.RefKlaAdjusted, 29.786919044},        // / 1.115
      {"ref per volume", gas.RefTransferPerVolume, 0.000357443029},  // x 0.12 x 0.0001
      {"ref rate", gas.RefTransferRate, 0.038232106},                // x 800 x 0.1337
      {"sys kla", gas.SysKla, 33.212414734},  // water is the reference system
      // 33.2124 x (3.131014 / 14.73) / 2043.0894
      {"sys per volume", gas.SysTransferPerVolume, 0.003455375887},
      {"sys per henry", gas.SysKlaPerHenry, 162.559769691},
      {"sys rate", gas.SysTransferRate, 0.369587005},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got, c.want, 1e-8 * std::fabs(c.want) + 1e-12);
  }
  EXPECT_EQ(gas.FlowRegime.Get(), "Quiescent");
  EXPECT_EQ(GasInputProblem(gas, liquid), "");
}

TEST(FlowRegimeTest, BreakpointBelongsToTheQuiescentSide) {
  Real48 v = 0.2;  // the stored 0.2, as a velocity entered or computed as 0.2 is held
  EXPECT_STREQ(FlowRegimeOf(v), "Quiescent");
  v.Bytes[1] += 1;  // the next stored value above it
  EXPECT_STREQ(FlowRegimeOf(v), "Turbulent");
  EXPECT_STREQ(FlowRegimeOf(0.0), "Quiescent");
  EXPECT_STREQ(FlowRegimeOf(Real48::Invalid()), "*********");
}

TEST_F(DispersionFixture, UndefinedInputsGiveStarsAndNameTheInput) {
  struct Case {
    const char* name;
    void (*spoil)(GasBlock&, LiquidBlock&);
    const char* messageStart;
  };
  const Case kCases[] = {
      {"no solute at the outlet", [](GasBlock& g, LiquidBlock&) { g.OutletMoleFraction = 0.0; },
       " Check the outlet mole %"},
      {"zero Henry", [](GasBlock& g, LiquidBlock&) { g.HenryConstant = 0.0; },
       " Check Henry's constant"},
      {"zero diffusivity", [](GasBlock& g, LiquidBlock&) { g.GasDiffusivity = 0.0; },
       " Check the diffusivity"},
      {"zero viscosity", [](GasBlock&, LiquidBlock& l) { l.MixtureViscosity = 0.0; },
       " Check the liquid viscosity"},
      {"zero gas flow",
       [](GasBlock& g, LiquidBlock&) {
         g.InletMolarFlow = 0.0;
         g.OutletMolarFlow = 0.0;
       },
       " Check the inlet gas flow"},
      {"zero top pressure", [](GasBlock& g, LiquidBlock&) { g.TopPressure = 0.0; },
       " Check the top pressure"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    SetUp();
    c.spoil(gas, liquid);
    ComputeGasDispersion(gas, liquid, vessel);
    EXPECT_FALSE(gas.SysTransferPerVolume.IsValid() && gas.SysKla.IsValid() &&
                 gas.SysKlaPerHenry.IsValid());
    std::string message = GasInputProblem(gas, liquid);
    EXPECT_EQ(message.rfind(c.messageStart, 0), 0u) << message;
    EXPECT_LE(message.size(), 79u);
  }
}

TEST_F(DispersionFixture, ZeroGasFlowLeavesNoVelocityRegime) {
  gas.InletMolarFlow = 0.0;
  gas.OutletMolarFlow = 0.0;
  ComputeGasDispersion(gas, liquid, vessel);
  // Equal zero flows have the mean 0: no gas, no holdup, and no transfer coefficient.
  EXPECT_EQ(Real{gas.MeanGasVelocity}, 0.0L);
  EXPECT_EQ(Real{gas.GasHoldup}, 0.0L);
  EXPECT_FALSE(gas.RefKla.IsValid());
  EXPECT_EQ(gas.FlowRegime.Get(), "Quiescent");
}

}  // namespace
