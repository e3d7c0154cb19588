#pragma once
// The suite's unit table: each quantity a page shows, a record holds or a report writes has its
// US customary unit (the unit it is stored and computed in, always) and an SI unit, with
// si = us * Factor + Offset. The front ends convert on display and on entry only: every stored
// value stays the 6-byte real of the US value, so the calculations, their breakpoints and the
// case files are the same in both systems.
//
// US units are spelled as DesignQuantity::Unit and casetool's reports write them (UTF-8:
// "lb/ft³", "Btu/h·ft²·°F", "°F"); the plain spellings the calculation trace records ("ft3",
// "Btu/h ft2 F", "F") are taken as well. A few quantities have an SI unit of their own, by name:
// the gas page's standard flows (ft³/min at 379 ft³ per lb-mol) go to Nm³/h at 0 °C and
// 101.325 kPa through the moles they stand for, and the plate's allowable stress goes to MPa
// where every other psi goes to bar. Dimensionless numbers, rpm, seconds, rates per second or
// hour and percentages stay as they are. A unit the table does not know stays as it is (factor
// 1, the same label in both systems); a test holds every unit of the designs and the reports to
// the table.
//
// docs/units.md lists the table (unit_table_doc_test holds it to this code).

#include <span>
#include <string>
#include <string_view>

#include "numcore/real48.h"

enum class UnitSystem { Us, Si };

// "us" or "si" in any case: empty when taken, otherwise the message (system unchanged).
std::string ParseUnitSystem(std::string_view text, UnitSystem& system);

// The unit system of a front end: the --units option's text when given (option non-null),
// otherwise the environment's TESSALY_UNITS when set and not empty, otherwise Us. Empty when
// taken, otherwise the message naming the option or the variable (system is Us then). The one
// place the suite reads TESSALY_UNITS.
std::string ChooseUnitSystem(const char* option, UnitSystem& system);

// "us" or "si".
std::string_view UnitSystemName(UnitSystem system);

// One quantity's unit in both systems.
struct Unit {
  std::string_view Us;  // as the designs and the reports write it (UTF-8); "-" for a pure number
  std::string_view Si;  // "mm", "m³", "kg/m³", "W/m²·K", "°C", ...; Us where the unit stays
  Real Factor = 1;      // si = us * Factor + Offset
  Real Offset = 0;      // only for temperatures
};

// The unit of the quantity `name` whose US unit is `usUnit`: by the name first (the few
// quantities with an SI unit of their own), then by the US unit (either spelling). An unknown
// unit gives an identity unit whose labels are usUnit itself (UnitKnown tells), so its labels
// live as long as usUnit does; a known unit's labels are the table's.
Unit UnitOf(std::string_view name, std::string_view usUnit);
// Whether UnitOf knows `usUnit` (either spelling), or "" and "-".
bool UnitKnown(std::string_view usUnit);

// A US value in the system, and a value of the system back in US units.
Real ToSystem(UnitSystem system, const Unit& unit, Real us);
Real FromSystem(UnitSystem system, const Unit& unit, Real value);
// The unit's label in the system.
std::string_view Label(UnitSystem system, const Unit& unit);

// A value and its label in the system: what a report column, a chart axis or a JSON value of
// the quantity `name` (US unit `usUnit`, US value `us`) shows.
struct ShownValue {
  Real Value = 0;
  std::string_view Unit;
};
ShownValue InSystem(UnitSystem system, std::string_view name, std::string_view usUnit, Real us);

// The US unit in the UTF-8 spelling the reports write: the trace's plain spellings ("ft2",
// "Btu/h ft2 F", "F") turned into "ft²", "Btu/h·ft²·°F", "°F"; "-" for none; any other unit as
// it is.
std::string_view Utf8UnitSpelling(std::string_view unit);

// The table: every US unit with its SI unit, then the quantities with an SI unit of their own.
struct NamedUnit {
  std::string_view Name;  // the quantity
  Unit Of;
  std::string_view Why;  // what the SI unit stands for
};
std::span<const Unit> UnitTable();
std::span<const NamedUnit> NamedUnitTable();
