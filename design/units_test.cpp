#include "design/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <set>
#include <string>

namespace {

// Every factor of the table against a published or hand-computed value: NIST SP 811 (2008),
// Appendix B.8 and B.9, to the digits printed there; the others worked out by hand from the
// definitions (1 in = 25.4 mm, 1 lb = 0.45359237 kg, g = 9.80665 m/s², 1 gal = 231 in³,
// 1 Btu = 1055.05585262 J, 1 HP = 550 ft·lbf/s, 1 °F = 5/9 K) and written out here.
struct Expected {
  const char* Name;  // "" for a unit of any quantity
  const char* Us;
  const char* Si;
  long double Factor;
};
constexpr Expected kExpected[] = {
    {"", "-", "-", 1},
    {"", "%", "%", 1},
    {"", "rpm", "rpm", 1},
    {"", "s", "s", 1},
    {"", "1/s", "1/s", 1},
    {"", "1/h", "1/h", 1},
    {"", "in", "mm", 25.4L},
    {"", "ft", "m", 0.3048L},
    {"", "ft²", "m²", 0.09290304L},
    {"", "ft³", "m³", 0.028316846592L},
    {"", "gal", "m³", 3.785411784e-3L},
    {"", "ft²/ft³", "m²/m³", 3.280839895013123L},  // 1 / 0.3048
    {"", "lb", "kg", 0.45359237L},
    {"", "lbf", "N", 4.4482216152605L},
    {"", "lb/ft³", "kg/m³", 16.01846337396014L},  // NIST: 1.601846 E+01
    {"", "lb/in³", "kg/m³", 27679.90471020312L},  // NIST: 2.767990 E+04
    {"", "psi", "bar", 0.06894757293168361L},     // NIST: 6.894757 E+03 Pa
    {"", "psia", "bara", 0.06894757293168361L},
    {"", "cP", "mPa·s", 1},
    {"", "dyn/cm", "mN/m", 1},
    {"", "HP", "kW", 0.74569987158227022L},  // NIST: 7.456999 E+02 W
    {"", "HP/1000 gal", "kW/m³", 0.1969930655190960L},
    {"", "ft·lbf", "N·m", 1.3558179483314004L},
    {"", "in·lbf", "N·m", 0.1129848290276167L},
    {"", "ft/min", "m/s", 0.00508L},
    {"", "ft/s", "m/s", 0.3048L},
    {"", "ft³/min", "m³/h", 1.69901079552L},
    {"", "lb/h", "kg/h", 0.45359237L},
    {"", "lb-mol/h", "kmol/h", 0.45359237L},
    {"", "lb-mol/h·ft³", "kmol/h·m³", 16.01846337396014L},
    {"", "10⁻² lb-mol/h·ft³", "10⁻² kmol/h·m³", 16.01846337396014L},
    {"", "°F", "°C", 5.0L / 9},
    {"", "°R", "K", 5.0L / 9},
    {"", "Btu/lb·°F", "kJ/kg·K", 4.1868L},               // NIST: 4.1868 E+03 J/(kg·K), exact
    {"", "Btu/h·ft·°F", "W/m·K", 1.730734666371391L},    // NIST: 1.730735 E+00
    {"", "Btu/h·ft²·°F", "W/m²·K", 5.678263341113488L},  // NIST: 5.678263 E+00
    {"", "lb/lb-mol", "kg/kmol", 1},
    {"", "10⁴ atm·ft³/lb-mol", "10⁴ kPa·m³/kmol", 6.325513105377853L},
    {"", "atm·ft³/lb-mol", "kPa·m³/kmol", 6.325513105377853L},
    {"", "cm²/s", "m²/s", 1e-4L},
    {"", "10⁻⁵ cm²/s", "10⁻⁹ m²/s", 1},
    {"", "cm³/g-mol", "cm³/mol", 1},
    // 60/379 lb-mol/h per ft³/min, 0.45359237 kmol per lb-mol, 22.41396954 m³/kmol (CODATA
    // 2018's molar volume of an ideal gas at 273.15 K and 101.325 kPa).
    {"InletStdFlow", "ft³/min", "Nm³/h", 1.609520670242341L},
    {"OutletStdFlow", "ft³/min", "Nm³/h", 1.609520670242341L},
    {"MeanStdFlow", "ft³/min", "Nm³/h", 1.609520670242341L},
    {"AllowableStress", "psi", "MPa", 0.006894757293168361L},
};

TEST(UnitsTest, EveryFactorIsTheIndependentValue) {
  for (const Expected& e : kExpected) {
    SCOPED_TRACE(std::string(e.Name) + " " + e.Us);
    const Unit unit = UnitOf(e.Name, e.Us);
    EXPECT_EQ(unit.Si, e.Si);
    EXPECT_NEAR(static_cast<double>(unit.Factor / e.Factor), 1.0, 1e-14);
  }
  // The list covers the whole table, each entry once.
  std::set<std::string> listed;
  for (const Expected& e : kExpected)
    if (*e.Name == '\0') listed.insert(e.Us);
  std::set<std::string> table;
  for (const Unit& unit : UnitTable()) EXPECT_TRUE(table.insert(std::string(unit.Us)).second);
  EXPECT_EQ(listed, table);
  EXPECT_EQ(NamedUnitTable().size(), 4u);
}

TEST(UnitsTest, TemperaturesAndTheVesselExampleConvertBothWays) {
  const Unit f = UnitOf("GasTemperature", "°F");
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, f, 212)), 100.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, f, 32)), 0.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, f, -40)), -40.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(FromSystem(UnitSystem::Si, f, 37)), 98.6, 1e-14);
  EXPECT_EQ(ToSystem(UnitSystem::Us, f, 212), 212);
  EXPECT_EQ(FromSystem(UnitSystem::Us, f, 212), 212);
  // 2.0 Btu/lb °F is 8.3736 kJ/kg K: an interval, no offset.
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, UnitOf("", "Btu/lb F"), 2)), 8.3736,
              1e-14);
  // The vessel example: D 61 in, shell 0.4344 in, 2384.5 lb, 1000 gal.
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, UnitOf("VesselDiameter", "in"), 61)),
              1549.4, 1e-12);
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, UnitOf("ShellThickness", "in"), 0.4344)),
              11.03376, 1e-12);
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, UnitOf("VesselWeight", "lb"), 2384.5)),
              1081.591006265, 1e-9);
  const Unit gal = UnitOf("TotalVolume", "gal");
  EXPECT_NEAR(static_cast<double>(ToSystem(UnitSystem::Si, gal, 1000)), 3.785411784, 1e-15);
  EXPECT_NEAR(static_cast<double>(FromSystem(UnitSystem::Si, gal, 3.785411784L)), 1000.0, 1e-12);
  EXPECT_EQ(Label(UnitSystem::Si, gal), "m³");
  EXPECT_EQ(Label(UnitSystem::Us, gal), "gal");
}

TEST(UnitsTest, SpellingsNamesAndUnknownUnits) {
  // The trace's plain spellings are the same units.
  EXPECT_EQ(UnitOf("", "Btu/h ft2 F").Si, "W/m²·K");
  EXPECT_EQ(UnitOf("", "ft3/min").Si, "m³/h");
  EXPECT_EQ(UnitOf("", "F").Si, "°C");
  EXPECT_EQ(Utf8UnitSpelling(""), "-");
  EXPECT_EQ(Utf8UnitSpelling("per ft3"), "lb-mol/h·ft³");
  // The actual gas flows are plain volumes; only the standard flows go by their moles.
  EXPECT_EQ(UnitOf("MeanActualFlow", "ft³/min").Si, "m³/h");
  EXPECT_EQ(UnitOf("MeanStdFlow", "ft3/min").Si, "Nm³/h");
  EXPECT_EQ(UnitOf("DesignPressure", "psi").Si, "bar");
  // A named quantity in a unit other than its own takes the unit's entry.
  EXPECT_EQ(UnitOf("AllowableStress", "psia").Si, "bara");
  // Unknown: identity with its own label.
  EXPECT_FALSE(UnitKnown("furlong"));
  EXPECT_TRUE(UnitKnown("ft lbf"));
  const Unit furlong = UnitOf("Reach", "furlong");
  EXPECT_EQ(Label(UnitSystem::Si, furlong), "furlong");
  EXPECT_EQ(ToSystem(UnitSystem::Si, furlong, 3), 3);
  const ShownValue shown = InSystem(UnitSystem::Si, "ImpellerDiameter", "in", 30);
  EXPECT_NEAR(static_cast<double>(shown.Value), 762.0, 1e-12);
  EXPECT_EQ(shown.Unit, "mm");
  EXPECT_EQ(InSystem(UnitSystem::Us, "ImpellerDiameter", "in", 30).Unit, "in");
}

TEST(UnitsTest, TheSystemFromTheOptionOrTheEnvironment) {
  UnitSystem system = UnitSystem::Us;
  EXPECT_EQ(ParseUnitSystem("SI", system), "");
  EXPECT_EQ(system, UnitSystem::Si);
  EXPECT_EQ(ParseUnitSystem("Us", system), "");
  EXPECT_EQ(system, UnitSystem::Us);
  EXPECT_EQ(ParseUnitSystem("metric", system), "unknown unit system 'metric' (us or si)");
  EXPECT_EQ(system, UnitSystem::Us);

  ::unsetenv("TESSALY_UNITS");
  EXPECT_EQ(ChooseUnitSystem(nullptr, system), "");
  EXPECT_EQ(system, UnitSystem::Us);
  ::setenv("TESSALY_UNITS", "si", 1);
  EXPECT_EQ(ChooseUnitSystem(nullptr, system), "");
  EXPECT_EQ(system, UnitSystem::Si);
  EXPECT_EQ(ChooseUnitSystem("us", system), "");  // the option wins
  EXPECT_EQ(system, UnitSystem::Us);
  EXPECT_EQ(ChooseUnitSystem("x", system), "--units: unknown unit system 'x' (us or si)");
  EXPECT_EQ(system, UnitSystem::Us);
  ::setenv("TESSALY_UNITS", "", 1);
  EXPECT_EQ(ChooseUnitSystem(nullptr, system), "");
  EXPECT_EQ(system, UnitSystem::Us);
  ::setenv("TESSALY_UNITS", "imperial", 1);
  EXPECT_EQ(ChooseUnitSystem(nullptr, system),
            "TESSALY_UNITS: unknown unit system 'imperial' (us or si)");
  EXPECT_EQ(system, UnitSystem::Us);
  ::unsetenv("TESSALY_UNITS");
  EXPECT_EQ(UnitSystemName(UnitSystem::Si), "si");
}

}  // namespace
