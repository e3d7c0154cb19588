// The agitator summary page checked field by field against hand calculations: every result
// in its own field, the heat-transfer coefficients from the mixer's own batch and vessel, and
// the motor rating when P/0.87 falls exactly on a listed rating.

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/agitator_page.h"
#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"

namespace {

class AgitatorPageCheckTest : public MixerDialogueTest {
 protected:
  // Results a calculation could have left, each a different number so that a value in the
  // wrong field shows.
  void Results() {
    agitator.ImpellerDiameter = 20.0;
    agitator.ImpellerSpeed = 200.0;
    agitator.ImpellerCount = 2.0;
    agitator.ReynoldsNumber = 100000.0;
    agitator.PowerNumber = 1.3;
    agitator.PumpingNumber = 0.76;
    agitator.BottomPositionFactor = 1.17;
    agitator.PositionFactor = 1.085;
    agitator.ShearRate = 46.5;
    agitator.PumpingCapacity = 708.0;
    agitator.BulkVelocity = 36.06;
    agitator.BlendTime = 113.25;
    agitator.AgitatorPower = 4.308;
  }
  Real Field(int field) { return Value(kAgitatorPage, field); }
};

TEST_F(AgitatorPageCheckTest, EachResultInItsField) {
  Results();
  FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
  struct Case {
    int field;
    double value;
  };
  const Case kCases[] = {
      {3, 20.0},     {4, 200.0},   {6, 100000.0}, {7, 1.3},      {9, 0.76},
      {10, 1.17},    {12, 1.085},  {13, 46.5},    {14, 708.0},   {15, 20.2173913043},  // 46.5 / 2.3
      {16, 36.06},   {17, 113.25}, {19, 4.308},   {21, 4.67418},  // 4.308 x 1.085
      {22, 4.67418},  // per 1000 gal of a 1000 gal batch
      {23, 5.0},      // 4.308 / 0.87 = 4.952
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field);
    EXPECT_NEAR(static_cast<double>(Field(c.field)), c.value, 1e-9 * c.value);
  }
}

TEST_F(AgitatorPageCheckTest, HeatTransferFromTheBatchAndTheVessel) {
  // Re 1e5, Pr = 2.42 x 1 x 1 / 0.35 = 6.9142857, D 20 in in T 60 in, k 0.35; L = (1000 -
  // 122.4) / 7.48 x 12 / 19.634954 = 71.70449 in, depth 86.70449 in; 1 cP gives e = 0.713728.
  Results();
  FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
  struct Case {
    int field;
    double value;  // as computed; x 1.5 five fields on, x 1.3 ten fields on
  };
  const Case kCases[] = {
      // 0.85 Re^0.66 Pr^0.33 (1/3)^0.13 (60/86.7045)^0.56 x 0.35 / 5
      {25, 158.5145819655}, {26, 201.7432469171},  // 0.65 x 1.4^e x 1.54 h0
      {27, 75.0052692876},                         // 0.65 x 0.35^e x 1.54 h0
      {28, 49.5303758247},                         // 1 / (1/75.00527 + 1/145.83139)
      {29, 177.8263865517},                        // 1 / (1/201.74325 + 0.000666667)
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field);
    EXPECT_NEAR(static_cast<double>(Field(c.field)), c.value, 1e-9 * c.value);
    EXPECT_NEAR(static_cast<double>(Field(c.field + 5)), 1.5 * c.value, 1.5e-9 * c.value);
    EXPECT_NEAR(static_cast<double>(Field(c.field + 10)), 1.3 * c.value, 1.3e-9 * c.value);
  }
  EXPECT_NEAR(static_cast<double>(Field(8)), 6.9142857143, 1e-9);
}

TEST_F(AgitatorPageCheckTest, HeatTransferOfAViscousBatchAtLowReynoldsNumber) {
  // Re 150 takes 2.9 Re^0.333 Pr^0.33 without geometry; 3000 cP is outside 0.2..2000, so
  // e = 0.14. Pr = 2.42 x 3000 x 0.5 / 0.1 = 36300, h0 = Nu x 0.1 / 5.
  Results();
  agitator.ReynoldsNumber = 150.0;
  fluid.MixtureViscosity = 3000.0;
  fluid.MixtureHeatCapacity = 0.5;
  fluid.MixtureConductivity = 0.1;
  FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
  EXPECT_NEAR(static_cast<double>(Field(8)), 36300.0, 1e-6);
  const double kCoefficients[] = {
      9.8363861377,   // h0
      10.3211376837,  // 0.65 x 1.4^0.14 x 1.54 h0
      8.5003962842,   // 0.65 x 0.35^0.14 x 1.54 h0
      8.0322053966,   // 1 / (1/8.50040 + 1/145.83139)
      10.2506057065,  // 1 / (1/10.32114 + 0.000666667)
  };
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "field " << 25 + i);
    EXPECT_NEAR(static_cast<double>(Field(25 + i)), kCoefficients[i], 1e-9 * kCoefficients[i]);
  }
}

// P/0.87 exactly on a listed rating takes that rating. 43.5, 21.75 and 87 HP are exact in a
// stored real, so the quotient is exactly 50, 25 and 100.
TEST(MotorRatingCheckTest, QuotientOnARatingTakesThatRating) {
  struct Case {
    double P, rating;
  };
  const Case kCases[] = {
      {43.5, 50.0},
      {21.75, 25.0},
      {87.0, 100.0},
      {130.5, 150.0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "P = " << c.P);
    EXPECT_EQ(static_cast<double>(MotorRating(Real48(c.P))), c.rating);
  }
}

}  // namespace
