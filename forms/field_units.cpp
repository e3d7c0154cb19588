#include "forms/field_units.h"

#include <iterator>

#include "numcore/real_text.h"

namespace {

// Every quantity a page source may name, code = place in the list + 1. The names are the
// designs' where a design has the quantity (design/mixer_design.cpp, vessel/vessel_steps.cpp,
// design/gas_design.cpp); a code is written into the SI libraries, so a quantity is only ever
// added at the end.
constexpr FieldQuantity kQuantities[] = {
    // The vessel pages of both programs.
    {"LiquidVolume", "gal"},
    {"DesignPressure", "psi"},
    {"TotalVolume", "gal"},
    {"VesselDiameter", "in"},
    {"StraightSide", "in"},
    {"CrossSectionArea", "ft²"},
    {"HeadsVolumeCubicFeet", "ft³"},
    {"HeadsVolume", "gal"},
    {"HeadsArea", "ft²"},
    {"ShellVolume", "ft³"},
    {"ShellVolumeGallons", "gal"},
    {"ShellArea", "ft²"},
    {"TotalVolumeCubicFeet", "ft³"},
    {"TotalVolumeGallons", "gal"},
    {"TotalArea", "ft²"},
    {"HeadDepth", "in"},
    {"ShellThickness", "in"},
    {"VesselWeight", "lb"},
    {"HeadThickness", "in"},
    {"BaffleWidth", "in"},
    {"BaffleClearance", "in"},
    {"AllowableStress", "psi"},
    {"CorrosionAllowance", "in"},
    {"PlateDensity", "lb/in³"},
    // The mixer's batch liquid.
    {"BulkVolume", "gal"},
    {"DisperseVolume", "gal"},
    {"BulkDensity", "lb/ft³", true},
    {"DisperseDensity", "lb/ft³", true},
    {"MixtureDensity", "lb/ft³"},
    {"BulkViscosity", "cP"},
    {"DisperseViscosity", "cP"},
    {"MixtureViscosity", "cP"},
    {"BulkHeatCapacity", "Btu/lb·°F"},
    {"DisperseHeatCapacity", "Btu/lb·°F"},
    {"MixtureHeatCapacity", "Btu/lb·°F"},
    {"BulkConductivity", "Btu/h·ft·°F"},
    {"DisperseConductivity", "Btu/h·ft·°F"},
    {"MixtureConductivity", "Btu/h·ft·°F"},
    {"StraightSideVesselVolume", "gal"},
    // The mixer's agitator, impeller positions and shaft.
    {"ImpellerDiameter", "in"},
    {"TipSpeed", "ft/min"},
    {"PumpingCapacity", "ft³/min"},
    {"BulkVelocity", "ft/min"},
    {"AgitatorPower", "HP"},
    {"PowerTimesPositionFactor", "HP"},
    {"PowerPerVolume", "HP/1000 gal"},
    {"MotorRating", "HP"},
    {"ShaftTorque", "ft·lbf"},
    {"FilmCoefficient", "Btu/h·ft²·°F"},
    {"LiquidDepth", "in"},
    {"VesselOverallHeight", "in"},
    {"ImpellerElevation", "in"},
    {"ImpellerOverhang", "in"},
    {"BendingMoment", "in·lbf"},
    {"ShaftDiameter", "in"},
    {"ImpellerWeight", "lb"},
    {"EquivalentWeight", "lb"},
    // The gas mixer's liquids, gas and agitators.
    {"GasTemperature", "°F"},
};
constexpr int kQuantityCount = static_cast<int>(std::size(kQuantities));
static_assert(kQuantityCount <= 255, "a field's quantity code is one byte");

}  // namespace

int FieldQuantityCode(std::string_view name) {
  for (int i = 0; i < kQuantityCount; ++i)
    if (kQuantities[i].Name == name) return i + 1;
  return 0;
}

const FieldQuantity* FieldQuantityOfCode(int code) {
  return code >= 1 && code <= kQuantityCount ? &kQuantities[code - 1] : nullptr;
}

bool FieldUnit(const FieldDescriptor& field, Unit& unit) {
  const FieldQuantity* quantity = FieldQuantityOfCode(field.Quantity);
  if (quantity == nullptr) return false;
  unit = UnitOf(quantity->Name, quantity->UsUnit);
  return true;
}

namespace {

// A density field's value of 3 or less is a specific gravity, the same in both systems.
bool IsGravity(const FieldDescriptor& field, long double value) {
  const FieldQuantity* quantity = FieldQuantityOfCode(field.Quantity);
  return quantity != nullptr && quantity->GravityUpTo3 && value <= 3.0L;
}

}  // namespace

long double ShownFieldValue(const FieldDescriptor& field, long double stored) {
  Unit unit;
  if (!FieldUnit(field, unit) || IsGravity(field, stored)) return stored;
  return ToSystem(UnitSystem::Si, unit, stored);
}

bool StoredFieldValue(const FieldDescriptor& field, long double typed, long double& stored) {
  Unit unit;
  if (!FieldUnit(field, unit) || IsGravity(field, typed)) {
    stored = typed;
    return true;
  }
  stored = FromSystem(UnitSystem::Si, unit, typed);
  // A density that would read as a specific gravity once stored.
  return !IsGravity(field, stored);
}

std::string ScreenUnitLabel(UnitSystem system, std::string_view name, std::string_view usUnit) {
  // The screens write the superscripts of code page 437 only.
  constexpr std::string_view kCubed = "³";
  std::string_view label = Label(system, UnitOf(name, usUnit));
  std::string text;
  for (std::size_t at = 0; at < label.size();) {
    if (label.substr(at, kCubed.size()) == kCubed) {
      text += '3';
      at += kCubed.size();
    } else {
      text += label[at++];
    }
  }
  return text;
}

std::string SiQuantityText(std::string_view name, std::string_view usUnit, long double us,
                           int decimals) {
  long double si = ToSystem(UnitSystem::Si, UnitOf(name, usUnit), us);
  return FixedText(si, decimals) + " " + ScreenUnitLabel(UnitSystem::Si, name, usUnit);
}
