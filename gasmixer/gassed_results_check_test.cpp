// Page 8 of the worked gassed-agitator case after B)hp at 3 HP/1000 gal, every numeric field
// against a calculation made apart from the program (each stored value rounded to 40 bits).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "forms/page_values.h"
#include "gasmixer/example_gassed_case.h"
#include "gasmixer/gassed_page.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/required_test_pages.h"

namespace {

TEST(GassedResultsCheck, PageEightAfterSizingToThreeHpPerThousandGallons) {
  VesselBlock vessel{};
  LiquidBlock liquid{};
  GasBlock gas{};
  AgitatorBlock agitator{};
  FillExampleCase(vessel, liquid, gas);
  ResetAgitatorDefaults(agitator);
  agitator.ImpellerType = '4';
  agitator.BladeCount = 6;
  agitator.BladeRatio = 0.2;
  agitator.PowerPerVolume = 3.0;
  GassedCase c{vessel, liquid, gas, agitator};

  // B)hp: the sizing, the level, transfer and index of the chosen power, then the page.
  SizeGassingImpeller(c);
  UpdateGassedLevel(c);
  ComputeAgitatedTransfer(c);
  ComputeDispersionIndex(c);
  RecomputeGassedDesign(c);
  ScreenLibrary library;
  AddRequiredPages(library, GassedAgitatorPages());
  std::vector<std::uint8_t> record(345, 0);
  PageValues page(library.PageFields[kGassedAgitatorPage], record);
  FillGassedAgitatorPage(c, page);

  // N 155 rpm, D 23.972326 in, Na 0.0686428, Pg/P 0.4648751 (the sizing's passes by hand);
  // P = 5 x (62.4/63.3) x 155^3 x D^5 / 1.523e13 = 9.5410676 HP, Pg = 4.4354044 HP.
  // The chosen 3.0 sets the holdup volume (4.25 x 0.003^0.47 x 0.05^0.53 x 1500 = 84.95 gal)
  // and the recomputed power per volume 4.4354044 x 1000 / 1500 = 2.9569363 drives the
  // transfer (P = 0.7585 + 2.9569363, first branch) and the index.
  struct Field {
    int number;
    double value;
  };
  const Field kFields[] = {
      {2, 2.9569362559},        // Pg x 1000 / V
      {3, 0.0389720543},        // quartic in 3.7154363 HP/1000 gal
      {4, 0.1902329147},        // system rate per volume / (2 / 14.73)
      {5, 434.5384057751},      // L x 1.115 x 10000
      {6, 388.6629656591},      // x sqrt(2e-5 / 2.5e-5)
      {7, 0.9379014595},        // L x 0.12 x 1500 x 0.1337
      {8, 5.1800693876},        // 388.663 x (2 / 14.73) / 2043.09 x 1500 x 0.1337
      {12, 1.5735878142},       // flooding limit at D/T 0.332949 and 0.05 ft/s
      {13, 4.7207634425},       // 3 x that
      {14, 0.3329489759},       // 23.972326 / 72
      {15, 23.9723262666},      // D
      {16, 155.0},              // the standard speed
      {17, 2.9569362559},       // P x Pg/P x 1000 / 1500
      {18, 6.3607117571},       // P x 1000 / 1500
      {19, 0.0562521019},       // 4.25 x (field 17 / 1000)^0.47 x 0.05^0.53
      {20, 4.4354043839},       // P x Pg/P
      {21, 9.5410676356},       // P
      {22, 0.4648750594},       // Pg/P
      {23, 150.2910544598},     // 4.4354044 x 63025 / 155 / 12
      {24, 323.2934342655},     // 9.5410676 x 63025 / 155 / 12
      {25, 0.0686428232},       // 84.823 / (155 x (D/12)^3)
      {26, 5.3955234952},       // (2.9569363 - 1.5735878) / (2 x 1.5735878) x 10 + 1
      {27, 972.7707528090},     // D / 12 x 155 x pi
      {28, 90.0814755576},      // 155/60 x 9.7 x (D/T)^0.3 / 0.2
      {29, 39.1658589381},      // / 2.3
      {30, 939543.1169185638},  // 62.4/63.3 x 10.7 x 155 x D^2 / 1 cP
      {31, 6.9},                // the liquid's Prandtl number
      {32, 5.0},                // Np of the disk turbine
      {33, 0.8},                // Nq
      {34, 988.5724123484},     // 0.8 x 155 x (D/12)^3
      // h0 = 0.85 Re^0.66 6.9^0.33 (D/72)^0.13 (72 / (73.108 + 18))^0.56 x 0.35 / 6
      {35, 623.6552478541},
      {36, 1029.0311589595},  // 1.65 x h0
      // e = 0.1 x 0.00008621^-0.21 = 0.713728 at 1 cP; films 1.54 h0 x 0.35^e (x 0.65) and
      // 1.54 h0 x 1.4^e (x 0.65); U = 1 / (1/film + 1/145.83139), 1/297.92037, + 0.000666667
      {37, 97.5997096633},
      {39, 179.8802085707},
  };
  for (const Field& f : kFields) {
    SCOPED_TRACE(testing::Message() << "field " << f.number);
    EXPECT_NEAR(page.GetReal(f.number), f.value, 2e-9 * std::fabs(f.value));
  }
  // Heating: U = 1 / (1/film + R), R the heating medium's 1/1500 h ft2 F/Btu written to six
  // figures (0.000666667); either form of R gives U to within a part in a million.
  EXPECT_NEAR(page.GetReal(38), 519.0661555026, 1e-6 * 519.07);
  EXPECT_NEAR(page.GetReal(40), 673.1367189847, 1e-6 * 673.14);
  // The gassed volume 1500 + 84.953 gal stands (1584.95 - 211.52) / 7.48 x 12 / 28.2743 =
  // 77.9 in high, above the 72 in straight side.
  EXPECT_EQ(page.GetString(10), "Full");
  vessel.StraightSide = 150;
  UpdateGassedLevel(c);
  EXPECT_EQ(agitator.GassedLevelText.Get(), "  77.9");
}

}  // namespace
