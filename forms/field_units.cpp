/*
 * Links screen fields to physical quantities and moves their values between stored US units and
 * shown SI units. A field carries a one-byte code; FieldQuantityOfCode finds its table entry and
 * FieldUnit makes a Unit from it. ShownFieldValue converts on the way to the screen and
 * StoredFieldValue on the way back, both letting specific gravities through unchanged. The text
 * functions at the end apply the same units to labels and to numbers inside messages.
 */
#include "forms/field_units.h"

#include <cstdlib>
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
    {"FirstLiquid.Volume", "gal"},
    {"SecondLiquid.Volume", "gal"},
    {"FirstLiquid.Density", "lb/ft³", true},
    {"SecondLiquid.Density", "lb/ft³", true},
    {"FirstLiquid.Viscosity", "cP"},
    {"SecondLiquid.Viscosity", "cP"},
    {"FirstLiquid.HeatCapacity", "Btu/lb·°F"},
    {"SecondLiquid.HeatCapacity", "Btu/lb·°F"},
    {"FirstLiquid.Conductivity", "Btu/h·ft·°F"},
    {"SecondLiquid.Conductivity", "Btu/h·ft·°F"},
    {"FirstLiquid.SurfaceTension", "dyn/cm"},
    {"SecondLiquid.SurfaceTension", "dyn/cm"},
    {"MixtureSurfaceTension", "dyn/cm"},
    {"SpargerPressure", "psia"},
    {"TopPressure", "psia"},
    {"HenryConstantOver10000", "10⁴ atm·ft³/lb-mol"},
    {"InletMolarFlow", "lb-mol/h"},
    {"OutletMolarFlow", "lb-mol/h"},
    {"GasDiffusivityTimes100000", "10⁻⁵ cm²/s"},
    {"InletMolWeight", "lb/lb-mol"},
    {"OutletMolWeight", "lb/lb-mol"},
    {"GasMassFlow", "lb/h"},
    {"InletStdFlow", "ft³/min"},
    {"OutletStdFlow", "ft³/min"},
    {"MeanStdFlow", "ft³/min"},
    {"GasActualFlow", "ft³/min"},
    {"PartialPressure", "psia"},
    {"GasVelocity", "ft/s"},
    {"GasPower", "HP/1000 gal"},
    {"BubbleDiameter", "in"},
    {"LiquidLevel", "in"},
    {"InterfacialArea", "ft²/ft³"},
    {"TransferPerVolume", "10⁻² lb-mol/h·ft³"},
    {"TransferRate", "lb-mol/h"},
    {"UngassedPower", "HP"},
    {"GassedPower", "HP"},
    {"UpperDiameter", "in"},
    {"DiffusionTemperature", "°F"},
    {"SolventViscosity", "cP"},
    {"SoluteMolarVolume", "cm³/g-mol"},
    {"HenryTemperature", "°F"},
    {"HenryConstant", "atm·ft³/lb-mol"},
};
// The count follows the table, so a quantity added at the end gets the next code by itself.
constexpr int kQuantityCount = static_cast<int>(std::size(kQuantities));
// Codes run from 1, and 0 is kept for a field without a quantity, which leaves 255 usable values
// in the byte.
static_assert(kQuantityCount <= 255, "a field's quantity code is one byte");

}  // namespace

// The comparison is exact, including case and any prefix such as FirstLiquid. LiquidVolume gives
// 1, DesignPressure gives 2, and an unknown name gives 0.
int FieldQuantityCode(std::string_view name) {
  for (int i = 0; i < kQuantityCount; ++i)
    if (kQuantities[i].Name == name) return i + 1;
  return 0;
}

// The inverse of FieldQuantityCode. Code 0 or one past the table gives a null pointer, which
// callers must test; other results point into the constant table and stay valid.
const FieldQuantity* FieldQuantityOfCode(int code) {
  return code >= 1 && code <= kQuantityCount ? &kQuantities[code - 1] : nullptr;
}

// unit is written only when the result is true.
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
  // The limit of 3 is inclusive. MixtureDensity and PlateDensity do not carry the flag, so their
  // small values are converted like the rest.
  return quantity != nullptr && quantity->GravityUpTo3 && value <= 3.0L;
}

}  // namespace

long double ShownFieldValue(const FieldDescriptor& field, long double stored) {
  Unit unit;
  // The test is made on the stored US value: a BulkDensity of 1.2 is shown as 1.2, while 62.4 is
  // converted.
  if (!FieldUnit(field, unit) || IsGravity(field, stored)) return stored;
  return ToSystem(UnitSystem::Si, unit, stored);
}

// typed is passed by value, so a caller may give the same variable for typed and stored, as
// EditField does. stored is written even when the result is false, so the caller must check the
// result before using it.
bool StoredFieldValue(const FieldDescriptor& field, long double typed, long double& stored) {
  Unit unit;
  if (!FieldUnit(field, unit) || IsGravity(field, typed)) {
    stored = typed;
    return true;
  }
  // Here the typed value was above 3, but its US value may not be. With kg/m³ as the SI unit, 40
  // becomes about 2.5 lb/ft³, which ShownFieldValue would later take for a gravity and show as
  // 2.5, so it is refused.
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
    // The sign may take more than one byte, so it is compared and skipped as a whole. Other bytes
    // are copied one at a time, which keeps a superscript two intact.
    if (label.substr(at, kCubed.size()) == kCubed) {
      text += '3';
      at += kCubed.size();
    } else {
      text += label[at++];
    }
  }
  return text;
}

// Converts whatever the value is: the specific gravity rule of the field functions is not applied
// here.
std::string SiQuantityText(std::string_view name, std::string_view usUnit, long double us,
                           int decimals) {
  long double si = ToSystem(UnitSystem::Si, UnitOf(name, usUnit), us);
  return FixedText(si, decimals) + " " + ScreenUnitLabel(UnitSystem::Si, name, usUnit);
}

// Rewrites each number that is followed by one space and a known US unit, and copies the other
// words and the spacing as they are. The US system gets the message back unchanged.
std::string MessageInUnits(std::string_view message, UnitSystem units) {
  std::string text(message);
  if (units == UnitSystem::Us) return text;
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    // The next word and, after one space, the word after it.
    std::size_t start = text.find_first_not_of(' ', at);
    // Only blanks are left; they are copied so that trailing spaces survive.
    if (start == std::string::npos) {
      out.append(text, at);
      break;
    }
    out.append(text, at, start - at);
    std::size_t end = text.find(' ', start);
    std::string number = text.substr(start, end == std::string::npos ? end : end - start);
    char* parsed = nullptr;
    long double value = std::strtold(number.c_str(), &parsed);
    // The whole word must parse, so a number with a comma attached is left alone. The digit test
    // is needed because strtold also accepts words such as nan and inf.
    bool isNumber = !number.empty() && *parsed == '\0' &&
                    number.find_first_of("0123456789") != std::string::npos;
    if (isNumber && end != std::string::npos && end + 1 < text.size() && text[end + 1] != ' ') {
      // The unit ends at a space or punctuation mark. In 15.0 psi, the unit is psi, and the comma
      // is copied in the next round.
      std::size_t unitEnd = text.find_first_of(" ,;:", end + 1);
      std::string usUnit =
          text.substr(end + 1, unitEnd == std::string::npos ? unitEnd : unitEnd - end - 1);
      Unit unit = UnitOf("", usUnit);
      // A unit that is the same in both systems needs no rewriting, so its number keeps the form
      // it was written in.
      if (UnitKnown(usUnit) && unit.Si != unit.Us) {
        std::size_t point = number.find('.');
        // The result keeps the decimals of the written number: 12.5 has four characters with the
        // point at index 2, which gives 1.
        int decimals = point == std::string::npos ? 0 : static_cast<int>(number.size() - point - 1);
        // A whole number other than zero gets one decimal, since its converted value is seldom
        // whole; a plain 0 stays 0.
        if (value != 0 && decimals == 0) decimals = 1;
        out += SiQuantityText("", usUnit, value, decimals);
        at = unitEnd == std::string::npos ? text.size() : unitEnd;
        continue;
      }
    }
    // Only this word is consumed. The word after it is examined in its own round, as it may itself
    // be a number with a unit.
    out += number;
    at = end == std::string::npos ? text.size() : end;
  }
  return out;
}
