#include "forms/field_units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "forms/fake_console.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "forms/show_page.h"
#include "forms/test_library.h"

namespace {

// Fields of an SI library: a diameter in mm (7.1), a batch density in kg/m3 (11.2) that takes a
// specific gravity of 3 or less as it is, a temperature in deg C (7.2), and a ratio without a
// quantity.
class SiFieldTest : public testing::Test {
 protected:
  SiFieldTest() : forms(console, 293) {
    AddTestPage(forms.Library, 1,
                {{kRealField, 5, 10, 7, 1},
                 {kRealField, 6, 10, 11, 2},
                 {kRealField, 7, 10, 7, 2},
                 {kRealField, 8, 10, 7, 3}});
    FieldTable& table = forms.Library.PageFields[1];
    table.Fields[0].Quantity = static_cast<std::uint8_t>(FieldQuantityCode("VesselDiameter"));
    table.Fields[1].Quantity = static_cast<std::uint8_t>(FieldQuantityCode("BulkDensity"));
    table.Fields[2].Quantity = static_cast<std::uint8_t>(FieldQuantityCode("GasTemperature"));
  }
  std::uint8_t Edit(int field, std::string_view keys) {
    console.Type(keys);
    std::uint8_t resultKey = 99;
    ShowPage(forms, 1, kScreenMode, false, field, true, "\x1b", resultKey);
    return resultKey;
  }
  std::string Shown(int field) {
    const FieldTable& table = forms.Library.PageFields[1];
    bool overflow = false;
    return FieldValueText(table.Fields[field - 1],
                          &forms.ScreenDataRecord[FieldOffset(table, field)], overflow);
  }
  PageValues Values() { return PageValues(forms, 1, forms.ScreenDataRecord); }

  FakeConsole console;
  FormsState forms;
};

TEST_F(SiFieldTest, StoredUsValuesShowInSiUnits) {
  Values().SetReal(1, Real48(61.0L));   // in
  Values().SetReal(2, Real48(62.4L));   // lb/ft3
  Values().SetReal(3, Real48(212.0L));  // deg F
  Values().SetReal(4, Real48(1.25L));
  EXPECT_EQ(Shown(1), " 1549.4");      // 61 x 25.4 mm
  EXPECT_EQ(Shown(2), "     999.55");  // 62.4 x 16.01846337 kg/m3
  EXPECT_EQ(Shown(3), " 100.00");      // deg C
  EXPECT_EQ(Shown(4), "  1.250");      // no quantity: as stored
  Values().SetReal(2, Real48(1.05L));  // a specific gravity
  EXPECT_EQ(Shown(2), "       1.05");
}

TEST_F(SiFieldTest, TypedSiValuesAreStoredInUsUnitsAndShowAsTyped) {
  struct Case {
    int Field;
    const char* Keys;
    long double Stored;
    const char* ShownAgain;
  };
  const Case kCases[] = {
      {1, "1549.4\r", 61.0L, " 1549.4"},
      {1, "3.175\r", 0.125L, "    3.2"},           // 1/8 in exactly, shown at the field's decimal
      {2, "999.55\r", 62.399868L, "     999.55"},  // 999.55 / 16.01846337
      {2, "0.85\r", 0.85L, "       0.85"},         // a specific gravity stays one
      {3, "-40\r", -40.0L, " -40.00"},             // -40 deg C is -40 deg F
      {4, "2.5\r", 2.5L, "  2.500"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(Edit(c.Field, c.Keys), 0) << c.Keys;
    EXPECT_NEAR(static_cast<double>(Values().GetReal(c.Field)), static_cast<double>(c.Stored),
                1e-7 * (1 + std::fabs(static_cast<double>(c.Stored))))
        << c.Keys;
    EXPECT_EQ(Shown(c.Field), c.ShownAgain) << c.Keys;
  }
}

TEST_F(SiFieldTest, ADensityThatWouldReadAsAGravityIsAskedForAgain) {
  // 40 kg/m3 is 2.5 lb/ft3, which the program would take as a specific gravity.
  Values().SetReal(2, Real48(62.4L));
  console.Type("40\r");
  std::uint8_t key = 0;
  EXPECT_THROW(ShowPage(forms, 1, kScreenMode, false, 2, true, "\x1b", key), KeyScriptEnded);
  EXPECT_NEAR(static_cast<double>(Values().GetReal(2)), 62.4, 1e-9);  // kept
  EXPECT_NE(console.RowText(22).find("input_string = 40"), std::string::npos)
      << console.RowText(22);
}

TEST(FieldQuantityTest, CodesNameTheirQuantitiesAndUnknownOnesHaveNone) {
  int code = FieldQuantityCode("ShellThickness");
  ASSERT_NE(code, 0);
  ASSERT_NE(FieldQuantityOfCode(code), nullptr);
  EXPECT_EQ(FieldQuantityOfCode(code)->UsUnit, "in");
  EXPECT_EQ(FieldQuantityCode("NoSuchQuantity"), 0);
  EXPECT_EQ(FieldQuantityOfCode(0), nullptr);
  EXPECT_EQ(FieldQuantityOfCode(255), nullptr);
  // Every quantity of the list is one the unit table knows.
  for (int c = 1; FieldQuantityOfCode(c) != nullptr; ++c)
    EXPECT_TRUE(UnitKnown(FieldQuantityOfCode(c)->UsUnit)) << FieldQuantityOfCode(c)->Name;
  EXPECT_EQ(ScreenUnitLabel(UnitSystem::Si, "TotalVolume", "gal"), "m3");
  EXPECT_EQ(SiQuantityText("ShaftDiameter", "in", 9, 1), "228.6 mm");
}

TEST(MessageInUnitsTest, NumbersWithAUsUnitAreWrittenInSi) {
  struct Case {
    const char* Us;
    const char* Si;
  };
  const Case kCases[] = {
      {" Check the top pressure: it must be above 0 psia",
       " Check the top pressure: it must be above 0 bara"},
      {" Check the gas temperature: it must be above -460 F",
       " Check the gas temperature: it must be above -273.3 °C"},
      {" Both shafts need more than 9 in -- no stock size is large enough",
       " Both shafts need more than 228.6 mm -- no stock size is large enough"},
      {" No mixture: the two volumes add up to 0 gal",
       " No mixture: the two volumes add up to 0 m3"},
      {" Both phase viscosities must be above 0 cP -- no mixture",
       " Both phase viscosities must be above 0 mPa·s -- no mixture"},
      {" Impeller 1 of 6, 125 rpm  ", " Impeller 1 of 6, 125 rpm  "},  // no unit to change
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(MessageInUnits(c.Us, UnitSystem::Si), c.Si);
    EXPECT_EQ(MessageInUnits(c.Us, UnitSystem::Us), c.Us);
  }
}

}  // namespace
