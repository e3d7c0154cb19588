#pragma once
// The quantities of the pages' real fields, as an SI screen library names them: the page source
// gives a field "unit NAME", pagec writes the quantity's code into the field's descriptor
// (FieldDescriptor::Quantity; 0 in a US library), and the page shows and takes the value in the
// SI unit the unit table (design/units.h) gives the quantity by its name and US unit. The page
// record keeps the US value, as a US library's page does.

#include <string>
#include <string_view>

#include "design/units.h"
#include "forms/screen_library.h"

struct FieldQuantity {
  std::string_view Name;    // the design's name of the quantity, or the page's own
  std::string_view UsUnit;  // as the unit table spells it
  // A density field where a value of 3 or less is a specific gravity: such a value is shown and
  // taken as it is, in either unit system.
  bool GravityUpTo3 = false;
};

// The code (1..255) of the quantity of this name; 0 when the list has no such name.
int FieldQuantityCode(std::string_view name);
// The quantity of a code; nullptr for 0 and for a code the list does not have.
const FieldQuantity* FieldQuantityOfCode(int code);
// The unit of the field's quantity in the unit table; false for a field without one.
bool FieldUnit(const FieldDescriptor& field, Unit& unit);

// The value a field shows for the stored US value: the same for a field without a quantity.
long double ShownFieldValue(const FieldDescriptor& field, long double stored);
// The US value to store for a value typed into the field. False when the typed value cannot be
// stored as one (a density field's value above 3 whose US value would read as a gravity).
bool StoredFieldValue(const FieldDescriptor& field, long double typed, long double& stored);

// The label of the unit of a quantity in the unit system, as the screen writes it (code page
// 437 has no superscript three: "m3").
std::string ScreenUnitLabel(UnitSystem system, std::string_view name, std::string_view usUnit);
// A US value of a quantity in the SI unit with its label, for a message: "228.6 mm".
std::string SiQuantityText(std::string_view name, std::string_view usUnit, long double us,
                           int decimals);
// A message of the programs in the unit system: in SI each number followed by a US unit the
// unit table knows ("above 0 psia", "more than 9 in") is written in the SI unit, at the
// number's decimals (one at least where the value is not 0: "228.6 mm"). US: as it is.
std::string MessageInUnits(std::string_view message, UnitSystem units);
