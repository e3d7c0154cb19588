// The upper impellers of the worked gassed-agitator case against calculations made apart from
// the program: page 12 of two disk turbines with its heat transfer, the propeller's numbers at
// the gassing impeller's Reynolds number, and axial turbines in viscous batches where the
// Reynolds number picks the middle formulas.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "forms/page_values.h"
#include "gasmixer/example_gassed_case.h"
#include "gasmixer/required_test_pages.h"
#include "gasmixer/upper_design.h"
#include "gasmixer/upper_page.h"

namespace {

void ExpectClose(Real actual, double expected) {
  EXPECT_NEAR(actual, expected, 2e-9 * std::fabs(expected));
}

// The gassing impeller: 155 rpm, 8.6 HP ungassed and 4.0 HP gassed, 3 HP/1000 gal at 0.05 ft/s:
// agitated holdup 4.25 x 0.003^0.47 x 0.05^0.53 = 0.0566357, holdup factor 0.9464000.
class UpperDesignCheck : public testing::Test {
 protected:
  UpperDesignCheck() {
    FillExampleCase(vessel, liquid, gas);
    vessel.StraightSide = 144;
    agitator.ImpellerSpeed = 155;
    agitator.PowerPerVolume = 3.0;
    agitator.GassedPower = 4.0;
    agitator.UngassedPower = 8.6;
    agitator.ReynoldsNumber = 500000;
  }
  void Design(char type, int blades, double ratio) {
    upper.UpperType = type;
    upper.UpperBladeCount = blades;
    upper.UpperBladeRatio = ratio;
    DesignUpperAgitator(c);
  }

  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  AgitatorBlock agitator{};
  UpperBlock upper{};
  UpperCase c{{vessel, liquid, gas, agitator}, upper};
};

TEST_F(UpperDesignCheck, PageTwelveOfTwoDiskTurbines) {
  Design('4', 6, 0.2);
  upper.UpperCount = 2;
  ScreenLibrary library;
  AddRequiredPages(library, UpperAgitatorPages());
  std::vector<std::uint8_t> record(345, 0);
  PageValues page(library.PageFields[kUpperAgitatorPage], record);
  FillUpperAgitatorPage(c, page);

  EXPECT_EQ(page.GetInteger(1), 2);
  EXPECT_EQ(page.GetInteger(4), 2);
  // D = (1.523e13 / 5)^0.2 x (4.0 / (0.9464 x 155^3))^0.2 = 20.311594 in; one impeller draws
  // 5 x (62.4/63.3) x 155^3 x D^5 / 1.523e13 = 4.1664496 HP, x 0.9464 = 3.9431280 HP gassed.
  struct Field {
    int number;
    double value;
  };
  const Field kFields[] = {
      {2, 8.6},
      {3, 4.0},
      {5, 8.3328992908},     // 2 x 4.1664496
      {6, 7.8862559239},     // 2 x 3.9431280
      {7, 16.9328992908},    // 8.6 + field 5
      {8, 11.8862559239},    // 4.0 + field 6
      {10, 0.2821054757},    // D / 72
      {11, 20.3115942540},   // D
      {12, 155.0},           // the gassing speed
      {13, 2.6287519746},    // 3.9431280 x 1000 / 1500
      {14, 2.7776330969},    // / 0.9464
      {15, 0.9464000042},    // 1 / (1 + 0.0566357)
      {16, 3.9431279619},    // gassed power
      {17, 4.1664496454},    // ungassed power
      {18, 5.0},             // Np
      {19, 133.6105590330},  // 3.9431280 x 63025 / 155 / 12
      {20, 141.1776822053},  // 4.1664496 x 63025 / 155 / 12
      {21, 824.2222558409},  // D / 12 x 155 x pi
      {22, 674503.7684593},  // 62.4/63.3 x 10.7 x 155 x D^2
      {23, 0.8},             // Nq
      {24, 6.9},             // Pr
      {25, 601.3260030346},  // 0.8 x 155 x (D/12)^3
      {26, 490.4487572140},  // h0 at Re 674504 with D 20.3116 in
      {27, 809.2404494034},  // 1.65 x h0
      {28, 89.5551257496},   // 1 / (1/(0.65 x 0.35^e x 1.54 h0) + 1/145.83139)
      {30, 162.4036056593},  // 1 / (1/(0.35^e x 1.54 h0) + 1/297.92037)
  };
  for (const Field& f : kFields) {
    SCOPED_TRACE(testing::Message() << "field " << f.number);
    ExpectClose(page.GetReal(f.number), f.value);
  }
  // Heating: 1 / (1/(0.65 x 1.4^e x 1.54 h0) + R) and 1 / (1/(1.4^e x 1.54 h0) + R), R the
  // heating medium's 1/1500 written to six figures: either form of R within a part in a million.
  EXPECT_NEAR(page.GetReal(29), 440.7773965071, 1e-6 * 440.78);
  EXPECT_NEAR(page.GetReal(31), 585.4798468584, 1e-6 * 585.48);
}

TEST_F(UpperDesignCheck, PropellerTakesTheGassingImpellersReynoldsNumber) {
  // Np 0.3 would give 38.7 in: held at 0.4 x 72 = 28.8 in, whose own Re is far above 1000.
  // The numbers follow the gassing impeller's Re at pitch 1.0, whatever pitch was entered.
  struct Case {
    double gassingRe, Np, power;
  };
  const Case kCases[] = {
      {150, 1.0614455552, 5.0691627214},  // 13 / sqrt(150)
      {500, 0.4064184116, 1.9409389878},  // (1/1.5)^1.5 x (5.515 / sqrt(500) + 0.5)
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(testing::Message() << "gassing Re " << k.gassingRe);
    agitator.ReynoldsNumber = k.gassingRe;
    Design('2', 0, 1.5);
    ExpectClose(upper.UpperDiameter, 28.8);
    ExpectClose(upper.UpperPowerNumber, k.Np);
    ExpectClose(upper.UpperPumpingNumber, 0.55);
    // Np x (62.4/63.3) x 155^3 x 28.8^5 / 1.523e13
    ExpectClose(upper.UpperUngassedPower, k.power);
    ExpectClose(upper.UpperPumpingCapacity, 1178.496);  // 0.55 x 155 x 2.4^3
    ExpectClose(upper.UpperVelocity, 41.6807697369);    // axial: Q / 28.2743
  }
}

TEST_F(UpperDesignCheck, AxialTurbineInViscousBatches) {
  // Sized with Np 1.3: D = 26.591898 in, D/T 0.369332, g = ln(0.369332 / 0.25) = 0.390225.
  struct Case {
    double mu;
    int blades;
    double ratio, Re, Np, Nq, power;
  };
  const Case kCases[] = {
      // Re 2890.2: q = 0.05053 ln Re + 0.4005 + (0.09148 - 0.05208 ln Re) g = 0.676918;
      // Nq = q x 1.25 x 0.75^0.7, Np = 1.29 x 1.25^0.65 x 0.75^0.53
      {400, 3, 0.25, 2890.2476045, 1.2804531367, 0.6918131590, 4.1038027058},
      // Re 462.4: q = (0.09148 - 0.05208 ln Re) g + 0.113177 ln Re - 0.0703 = 0.535196;
      // Np = 4.81135859 x 1.2^0.8 x Re^-0.1910142 x 1.5^0.53, Nq = q x 0.75 x 1.5^0.7
      {2500, 6, 0.15, 462.4396167, 2.1373602840, 0.5331360900, 6.8501569214},
  };
  for (const Case& k : kCases) {
    SCOPED_TRACE(testing::Message() << "mu " << k.mu);
    liquid.MixtureViscosity = k.mu;
    Design('1', k.blades, k.ratio);
    ExpectClose(upper.UpperDiameter, 26.5918984041);
    ExpectClose(upper.UpperReynolds, k.Re);
    ExpectClose(upper.UpperPowerNumber, k.Np);
    ExpectClose(upper.UpperPumpingNumber, k.Nq);
    ExpectClose(upper.UpperUngassedPower, k.power);
    ExpectClose(upper.UpperGassedPower, k.power * 0.9464000042);
  }
}

}  // namespace
