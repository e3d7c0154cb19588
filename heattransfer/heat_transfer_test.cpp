#include "heattransfer/heat_transfer.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// A 48 in vessel (cross-section pi/4 x 4^2 = 12.566 ft2), 12 in heads of 30 gal, 600 gal of
// batch: L = (600 - 30) / 7.48 x 12 / 12.566 = 72.7687 in, so the liquid depth is 84.7687 in.
// Impeller 16 in; batch Pr 5, k 0.36, 1 cP.
HeatTransferInputs Batch(Real Re) {
  return HeatTransferInputs{
      Re, 5.0, 16.0, 48.0, 0.36, 1.0, 600.0, 30.0, 3.14159265358979 / 4 * 16.0, 12.0};
}

void ExpectRelative(Real actual, double expected, double tolerance = 1e-9) {
  EXPECT_NEAR(static_cast<double>(actual), expected, tolerance * expected);
}

TEST(ProcessFilmTest, BranchesOfTheNusseltCorrelation) {
  struct Case {
    double Re, h0;
  };
  const Case kCases[] = {
      // 2.9 x 200^0.333 x 5^0.33 x 0.36 / 4: the breakpoint takes the lower branch
      {200.0, 2.5914545555},
      // 0.85 x Re^0.66 x 5^0.33 x (16/48)^0.13 x (48 / 84.7687)^0.56 x 0.36 / 4: h0 jumps
      {200.001, 2.7080719112},
      {100000.0, 163.6737234133},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "Re = " << c.Re);
    ExpectRelative(ProcessFilmBase(Batch(c.Re)), c.h0);
  }
}

TEST(ProcessFilmTest, ViscosityRatioExponent) {
  struct Case {
    double mu, e;
  };
  const Case kCases[] = {
      {0.2, 0.14},  // the limits belong to the constant
      {2000.0, 0.14},
      {1.0, 0.7137282626},     // 0.1 x (0.00008621)^-0.21
      {1000.0, 0.1673142360},  // 0.1 x (0.08621)^-0.21
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "mu = " << c.mu);
    ExpectRelative(ViscosityRatioExponent(c.mu), c.e);
  }
}

TEST(ProcessFilmTest, WallCorrectionsAndOverallCoefficients) {
  // From h0 = 163.6737 at Re = 1e5 and e = 0.713728 (1 cP):
  const HeatTransferInputs in = Batch(100000.0);
  ExpectRelative(ProcessFilmScaled(in), 252.0575340564);   // 1.54 x h0
  ExpectRelative(ProcessFilmHeating(in), 320.4759120287);  // 1.4^e x 1.54 h0
  ExpectRelative(ProcessFilmCooling(in), 119.1483851342);  // 0.35^e x 1.54 h0
  ExpectRelative(ReducedFilmHeating(in), 208.3093428186);  // 0.65 x heating
  ExpectRelative(ReducedFilmCooling(in), 77.4464503373);   // 0.65 x cooling
  // 1 / (1/77.44645 + 1/145.83139)
  ExpectRelative(OverallCooling(in, 1.0, OverallVariant::Reduced), 50.5832712370);
  // 1 / (1/119.14839 + 1/297.92037)
  ExpectRelative(OverallCooling(in, 1.0, OverallVariant::Full), 85.1100223977);
  // 1 / (1/208.30934 + 0.000666667)
  ExpectRelative(OverallHeating(in, 1.0, OverallVariant::Reduced), 182.9083218978);
  ExpectRelative(OverallHeating(in, 1.0, OverallVariant::Full), 264.0594267435);
  // the area ratio scales the process film only: 1 / (1/(2 x 77.44645) + 1/145.83139)
  ExpectRelative(OverallCooling(in, 2.0, OverallVariant::Reduced), 75.1128122087);
}

TEST(ServiceFilmTest, FixedCoefficientsAndTheirLimits) {
  ExpectRelative(ServiceFilmCoefficient(ServiceVariant::A), 145.8313920750);
  ExpectRelative(ServiceFilmCoefficient(ServiceVariant::B), 297.9203731359);
  // A process film without limit leaves the service side alone: h_s(A), and 1/0.000666667.
  HeatTransferInputs in = Batch(100000.0);
  in.k = 1e12;
  ExpectRelative(OverallCooling(in, 1.0, OverallVariant::Reduced), 145.83139, 1e-6);
  ExpectRelative(OverallHeating(in, 1.0, OverallVariant::Reduced), 1499.99925, 1e-6);
}

TEST(PrandtlNumberTest, CentipoiseToPoundsPerFootHour) {
  ExpectRelative(PrandtlNumber(1.0, 1.0, 0.35), 6.9142857143);  // 2.42 / 0.35
  ExpectRelative(LiquidLevelAboveTangent(600.0, 30.0, 12.566370614359172), 72.7687039270);
}

}  // namespace

namespace {

// The five coefficients at once are the functions' own, byte for byte: laminar and turbulent
// batches, viscosities below, inside and above the exponent's band.
TEST(WallCoefficientsTest, AtOnceTheyAreTheFunctionsOwn) {
  auto same = [](Real48 a, Real48 b) { return std::memcmp(a.Bytes, b.Bytes, 6) == 0; };
  for (double Re : {15.0, 200.0, 3000.0, 250000.0})
    for (double mu : {0.1, 0.2, 45.0, 1999.0, 5000.0}) {
      HeatTransferInputs in = Batch(Re);
      in.mu = mu;
      const WallCoefficients w = ReducedWallCoefficients(in);
      EXPECT_TRUE(same(w.ProcessFilm, ProcessFilmBase(in))) << Re << " " << mu;
      EXPECT_TRUE(same(w.ReducedFilmHeating, ReducedFilmHeating(in))) << Re << " " << mu;
      EXPECT_TRUE(same(w.ReducedFilmCooling, ReducedFilmCooling(in))) << Re << " " << mu;
      EXPECT_TRUE(
          same(w.OverallCoolingReducedFilm, OverallCooling(in, 1.0, OverallVariant::Reduced)))
          << Re << " " << mu;
      EXPECT_TRUE(
          same(w.OverallHeatingReducedFilm, OverallHeating(in, 1.0, OverallVariant::Reduced)))
          << Re << " " << mu;
    }
}

}  // namespace
