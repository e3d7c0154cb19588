/*
 * Checks the choice of motor rating and the summary page as it is stored for display. The page
 * tests set a few agitator and fluid values over those of the fixture, pass the result of
 * SummarizeAgitator to FillAgitatorPage and read the fields back from the record.
 */
#include "mixer/agitator_page.h"

#include <gtest/gtest.h>

#include <cmath>

#include "mixer/impellers.h"
#include "mixer/mixer_dialogue_test.h"

namespace {

TEST(MotorRatingTest, SmallestStandardMotorAtEightySevenPercent) {
  struct Case {
    double P, rating;
  };
  // The rating is looked up for P / 0.87, so a 5 HP motor serves up to 4.35 HP; 4.3 and 4.36 lie
  // on either side of that.
  const Case kCases[] = {
      {0.5, 1.0},    // 0.575
      {4.36, 7.5},   // 5.011: just above 5
      {4.3, 5.0},    // 4.943
      {400.0, 500},  // 459.8
      {600.0, 600},  // 689.7, above the table
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << "P = " << c.P);
    EXPECT_EQ(static_cast<double>(MotorRating(c.P)), c.rating);
  }
  // A power without a value must not come out as a motor size.
  EXPECT_TRUE(std::isnan(MotorRating(std::nanl(""))));
}

class AgitatorPageTest : public MixerDialogueTest {
 protected:
  // Reads the ScreenDataRecord, so the copy from the WorkRecord is covered too. The Real48 is
  // returned unconverted to let a test ask IsValid.
  Real48 Field(int field) {
    return PageValues(forms, kAgitatorPage, forms.ScreenDataRecord).GetReal48(field);
  }
};

TEST_F(AgitatorPageTest, ValuesWithoutAResultAreStoredWithoutOne) {
  agitator.ImpellerCount = 2.0;
  agitator.PumpingCapacity = 0.0;  // no flow: no turnover time
  fluid.LiquidVolume = 0.0;        // no batch: no power per volume
  agitator.AgitatorPower = 1.0;
  agitator.PositionFactor = 1.0;
  FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
  EXPECT_FALSE(Field(18).IsValid());
  EXPECT_FALSE(Field(22).IsValid());
  // The power itself divides by neither the flow nor the volume, so it keeps its value.
  EXPECT_TRUE(Field(19).IsValid());
  EXPECT_EQ(forms.ScreenDataRecord, forms.WorkRecord);
}

TEST_F(AgitatorPageTest, DescriptionCutToTheFieldAndCountAsAWholeNumber) {
  agitator.ImpellerDescription = std::string(70, 'x') + "tail";
  // The page shows 3, but the turnover time uses the unrounded 2.6: dividing by 3 x 100 would give
  // 26.7 s, not 30.85 s.
  agitator.ImpellerCount = 2.6;
  agitator.ImpellerSpeed = 100.0;
  agitator.ImpellerDiameter = 24.0;
  agitator.PumpingCapacity = 100.0;
  agitator.PositionFactor = 1.1;
  agitator.AgitatorPower = 2.0;
  agitator.BulkVelocity = 30.0;
  FillAgitatorPage(forms, agitator, SummarizeAgitator(agitator, fluid, vessel));
  PageValues page(forms, kAgitatorPage, forms.ScreenDataRecord);
  EXPECT_EQ(page.GetString(1), std::string(66, 'x'));
  EXPECT_EQ(page.GetInteger(2), 3);
  EXPECT_NEAR(static_cast<double>(Field(5)), 0.4, 1e-9);           // 24 / 60
  EXPECT_NEAR(static_cast<double>(Field(11)), 628.3185307, 1e-6);  // 2 x 100 x pi
  EXPECT_NEAR(static_cast<double>(Field(18)), 30.8515014, 1e-6);   // 8021.39 s / (2.6 x 100)
  EXPECT_NEAR(static_cast<double>(Field(20)), 105.0416667, 1e-6);  // 2 x 63025 / 100 / 12
  EXPECT_NEAR(static_cast<double>(Field(21)), 2.2, 1e-9);          // P x 1.1
  EXPECT_NEAR(static_cast<double>(Field(22)), 2.2, 1e-9);          // per 1000 gal
  EXPECT_NEAR(static_cast<double>(Field(24)), 5.0, 1e-9);          // 30 / 6
  EXPECT_NEAR(static_cast<double>(Field(8)), 6.9142857, 1e-6);     // 2.42 x 1 x 1 / 0.35
  // Fields 30 to 34 repeat 25 to 29 times 1.5, and 35 to 39 repeat them times 1.3; the first and
  // the last pair are compared.
  EXPECT_NEAR(static_cast<double>(Field(30)), 1.5 * static_cast<double>(Field(25)), 1e-9);
  EXPECT_NEAR(static_cast<double>(Field(39)), 1.3 * static_cast<double>(Field(29)), 1e-9);
}

}  // namespace
