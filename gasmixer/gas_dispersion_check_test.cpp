// The gas dispersion of a liquid unlike water, with the property holdup, a bubble size of its
// own, Z below 1 and solute at both ends, against a calculation made apart from the program.
// Unlike an air-water case, every input of the system's kLa differs from the reference's.
#include <gtest/gtest.h>

#include <cmath>

#include "gasmixer/gas_dispersion.h"

namespace {

TEST(GasDispersionCheck, SolventLikeLiquidWithThePropertyHoldup) {
  // The 61 in vessel with 2:1 heads of the dispersion tests; 800 gal of a liquid of 55 lb/ft3,
  // 4 cP and 40 dyn/cm; 10 and 9.5 lb-mol/h of a gas of 32 and 31 lb/lb-mol at 80 F and
  // 30 psia, 50 and 40 mol % solute, Z 0.95, D 1.5e-5 cm2/s, H 5000, bubbles of 0.2 in.
  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  vessel.CrossSectionArea = 20.29490670834656;
  vessel.HeadVolume = 128.6301327;
  liquid.LiquidVolume = 800.0;
  liquid.MixtureDensity = 55.0;
  liquid.MixtureViscosity = 4.0;
  liquid.MixtureSurfaceTension = 40.0;
  gas.GasTemperature = 80.0;
  gas.GasTemperatureR = 540.0;
  gas.TopPressure = 30.0;
  gas.BottomPressure = BottomPressureOf(30.0, liquid, vessel);
  gas.HenryConstant = 5000.0;
  gas.InletMoleFraction = 0.5;
  gas.OutletMoleFraction = 0.4;
  gas.CompressibilityFactor = 0.95;
  gas.InletMolarFlow = 10.0;
  gas.OutletMolarFlow = 9.5;
  gas.GasDiffusivity = 0.000015;
  gas.InletMolWeight = 32.0;
  gas.OutletMolWeight = 31.0;
  gas.BubbleDiameter = 0.2;
  gas.HoldupMethod = 1;
  ComputeGasDispersion(gas, liquid, vessel);

  struct Case {
    const char* name;
    Real got;
    double want;
  };
  const Case kCases[] = {
      // h = (800 - 128.63) / 7.48 x 12 / 20.2949 = 53.0707 in; 30 + 55 h / 1728
      {"bottom pressure", gas.BottomPressure, 31.6891701001},
      {"mean mass", gas.MeanMassFlow, 307.0735560437},   // 320 and 294.5 lb/h
      {"outlet std", gas.OutletStdFlow, 60.0083333334},  // 9.5 x 379 / 60
      // 0.95 x 63.1667 x 14.73 / 31.68917 x 540 / 492
      {"inlet actual", gas.InletActualFlow, 30.6148476842},
      {"outlet actual", gas.OutletActualFlow, 30.7217053354},
      {"mean actual", gas.MeanActualFlow, 30.6682454827},
      {"inlet pp", gas.InletPartialPressure, 15.8445850501},  // 31.68917 x 0.5
      {"mean pp", gas.MeanPartialPressure, 13.8333659805},    // log mean of 15.8446 and 12
      {"outlet velocity", gas.OutletGasVelocity, 0.0252294051},
      {"mean velocity", gas.MeanGasVelocity, 0.0251855026},
      {"outlet power", gas.OutletGasPower, 0.3373297605},  // 55 x 0.0252294 x 0.2431
      {"mean power", gas.MeanGasPower, 0.3367427619},
      // v = 0.0251855 / 3.2808 m/s, f = ((55/63.3)(40/72))^0.333333 = 0.784445:
      // 1 / (0.784445 x 0.35 / v + 2)
      {"holdup", gas.GasHoldup, 0.0264794745},
      {"area", gas.InterfacialArea, 9.5326108113},  // x 72 / 0.2
      // The reference at the system's holdup and velocity: 0.125 in, 2.5e-5, 63.3, 1 cP.
      {"ref kla", gas.RefKla, 17.5239007352},
      {"ref rate", gas.RefTransferRate, 0.0201724458},
      // Sc = 4 x 2.42 / (55 x 5.8104e-5), Re = (0.2/12) x 55 x 90.668 / (4 x 2.42 x 0.0264795)
      {"sys kla", gas.SysKla, 4.7753511276},
      {"sys per volume", gas.SysTransferPerVolume, 0.0008969338742},  // x (13.8334/14.73) / 5000
      {"sys per henry", gas.SysKlaPerHenry, 9.5507022552},
      {"sys rate", gas.SysTransferRate, 0.0959360472},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.got, c.want, 2e-9 * std::fabs(c.want));
  }
  EXPECT_EQ(gas.FlowRegime.Get(), "Quiescent");

  // The air-water curve at the same velocity: the cubic, not the property correlation.
  EXPECT_NEAR(GasHoldupOf(0, gas.MeanGasVelocity, 55.0, 40.0), 0.0293292598612, 1e-12);
  // This liquid's own bubbles would be 0.125 (40/72)^0.6 (63.3/55)^0.2 = 0.0903555 in.
  EXPECT_NEAR(BubbleDiameterOf(40.0, 55.0), 0.0903555251, 1e-10);
}

}  // namespace
