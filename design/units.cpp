#include "design/units.h"

#include <array>
#include <cstdlib>
#include <utility>

namespace {

// The base definitions, in SI units, each exact by its definition; every factor of the table is
// computed from them in long double.
// International yard and pound (1959; NIST SP 811, B.8): 1 in = 0.0254 m, 1 lb = 0.45359237 kg.
constexpr Real kInch = 0.0254L;                          // m
constexpr Real kFoot = 12 * kInch;                       // m
constexpr Real kPound = 0.45359237L;                     // kg
constexpr Real kStandardGravity = 9.80665L;              // m/s², 3rd CGPM (1901)
constexpr Real kPoundForce = kPound * kStandardGravity;  // N
// US liquid gallon: 231 in³ exactly (NIST Handbook 44, Appendix C).
constexpr Real kGallon = 231 * kInch * kInch * kInch;  // m³
// International Table British thermal unit (5th International Conference on the Properties of
// Steam, 1956; NIST SP 811, B.8): 1055.05585262 J exactly.
constexpr Real kBtu = 1055.05585262L;  // J
// Mechanical horsepower: 550 ft·lbf/s (NIST SP 811, B.8).
constexpr Real kHorsepower = 550 * kFoot * kPoundForce;  // W
constexpr Real kPsi = kPoundForce / (kInch * kInch);     // Pa
// Standard atmosphere: 101325 Pa exactly (10th CGPM, 1954).
constexpr Real kAtmosphere = 101325;  // Pa
// A degree Fahrenheit or Rankine as a temperature interval: 5/9 K (NIST SP 811, B.8).
constexpr Real kDegreeF = 5.0L / 9;  // K
constexpr Real kHour = 3600;         // s
// The molar gas constant R = N_A k, exact since the SI of 2019 (26th CGPM): N_A =
// 6.02214076e23 /mol, k = 1.380649e-23 J/K.
constexpr Real kGasConstant = 6.02214076e23L * 1.380649e-23L;  // J/(mol·K)
// The normal state of Nm³: 0 °C (273.15 K) and 101.325 kPa; an ideal gas's molar volume there,
// 22.41396954... m³/kmol.
constexpr Real kNormalMolarVolume = kGasConstant * 273.15L / kAtmosphere * 1000;  // m³/kmol
// The gas program's standard volume of a lb-mol of gas: 379 ft³ (its standard flows are the
// molar flows times 379 / 60).
constexpr Real kStandardCubicFeetPerPoundMole = 379;

constexpr Unit kTable[] = {
    // Pure numbers and the units both systems share.
    {"-", "-"},
    {"%", "%"},
    {"rpm", "rpm"},
    {"s", "s"},
    {"1/s", "1/s"},
    {"1/h", "1/h"},
    // Lengths, areas, volumes.
    {"in", "mm", kInch * 1000},
    {"ft", "m", kFoot},
    {"ft²", "m²", kFoot* kFoot},
    {"ft³", "m³", kFoot* kFoot* kFoot},
    {"gal", "m³", kGallon},
    {"ft²/ft³", "m²/m³", 1 / kFoot},
    // Mass, force, density.
    {"lb", "kg", kPound},
    {"lbf", "N", kPoundForce},
    {"lb/ft³", "kg/m³", kPound / (kFoot * kFoot * kFoot)},
    {"lb/in³", "kg/m³", kPound / (kInch * kInch * kInch)},
    // Pressure (psi is gauge, psia absolute), viscosity, surface tension.
    {"psi", "bar", kPsi / 100000},
    {"psia", "bara", kPsi / 100000},
    {"cP", "mPa·s", 1},
    {"dyn/cm", "mN/m", 1},
    // Power, torque, moment.
    {"HP", "kW", kHorsepower / 1000},
    {"HP/1000 gal", "kW/m³", kHorsepower / 1000 / (1000 * kGallon)},
    {"ft·lbf", "N·m", kFoot* kPoundForce},
    {"in·lbf", "N·m", kInch* kPoundForce},
    // Speeds and flows.
    {"ft/min", "m/s", kFoot / 60},
    {"ft/s", "m/s", kFoot},
    {"ft³/min", "m³/h", kFoot* kFoot* kFoot * 60},
    {"lb/h", "kg/h", kPound},
    {"lb-mol/h", "kmol/h", kPound},
    {"lb-mol/h·ft³", "kmol/h·m³", kPound / (kFoot * kFoot * kFoot)},
    {"10⁻² lb-mol/h·ft³", "10⁻² kmol/h·m³", kPound / (kFoot * kFoot * kFoot)},
    // Temperatures and heat.
    {"°F", "°C", kDegreeF, -32 * kDegreeF},
    {"°R", "K", kDegreeF},
    {"Btu/lb·°F", "kJ/kg·K", kBtu / (kPound * kDegreeF) / 1000},
    {"Btu/h·ft·°F", "W/m·K", kBtu / kHour / (kFoot * kDegreeF)},
    {"Btu/h·ft²·°F", "W/m²·K", kBtu / kHour / (kFoot * kFoot * kDegreeF)},
    // The gas's properties.
    {"lb/lb-mol", "kg/kmol", 1},
    {"10⁴ atm·ft³/lb-mol", "10⁴ kPa·m³/kmol", kAtmosphere / 1000 * kFoot* kFoot* kFoot / kPound},
    {"atm·ft³/lb-mol", "kPa·m³/kmol", kAtmosphere / 1000 * kFoot* kFoot* kFoot / kPound},
    {"cm²/s", "m²/s", 1e-4L},
    {"10⁻⁵ cm²/s", "10⁻⁹ m²/s", 1},
    {"cm³/g-mol", "cm³/mol", 1},
};

constexpr Unit kStandardFlow = {"ft³/min", "Nm³/h",
                                60 / kStandardCubicFeetPerPoundMole* kPound* kNormalMolarVolume};
constexpr std::string_view kStandardFlowWhy =
    "the moles of the flow (379 ft³ per lb-mol) at 0 °C and 101.325 kPa";
constexpr Unit kStress = {"psi", "MPa", kPsi / 1000000};

constexpr NamedUnit kNamed[] = {
    {"InletStdFlow", kStandardFlow, kStandardFlowWhy},
    {"OutletStdFlow", kStandardFlow, kStandardFlowWhy},
    {"MeanStdFlow", kStandardFlow, kStandardFlowWhy},
    {"AllowableStress", kStress, "a stress, in MPa where pressures are in bar"},
};

// The plain spellings of units the calculations record, and how the reports write them.
constexpr std::pair<std::string_view, std::string_view> kUnitSpellings[] = {
    {"ft2", "ft²"},
    {"ft3", "ft³"},
    {"ft3/min", "ft³/min"},
    {"ft2/ft3", "ft²/ft³"},
    {"lb/ft3", "lb/ft³"},
    {"lb/in3", "lb/in³"},
    {"cm2/s", "cm²/s"},
    {"Btu/lb F", "Btu/lb·°F"},
    {"Btu/h ft F", "Btu/h·ft·°F"},
    {"Btu/h ft2 F", "Btu/h·ft²·°F"},
    {"in lbf", "in·lbf"},
    {"ft lbf", "ft·lbf"},
    {"F", "°F"},
    {"R", "°R"},
    {"atm ft3/lb-mol", "atm·ft³/lb-mol"},
    {"per ft3", "lb-mol/h·ft³"},
};

const Unit* FindUnit(std::string_view usUnit) {
  const std::string_view spelled = Utf8UnitSpelling(usUnit);
  for (const Unit& unit : kTable)
    if (unit.Us == spelled) return &unit;
  return nullptr;
}

bool SameLetters(std::string_view text, std::string_view lower) {
  if (text.size() != lower.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c =
        text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != lower[i]) return false;
  }
  return true;
}

}  // namespace

std::string ParseUnitSystem(std::string_view text, UnitSystem& system) {
  if (SameLetters(text, "us")) {
    system = UnitSystem::Us;
    return "";
  }
  if (SameLetters(text, "si")) {
    system = UnitSystem::Si;
    return "";
  }
  return "unknown unit system '" + std::string(text) + "' (us or si)";
}

std::string ChooseUnitSystem(const char* option, UnitSystem& system) {
  system = UnitSystem::Us;
  if (option != nullptr) {
    std::string problem = ParseUnitSystem(option, system);
    return problem.empty() ? problem : "--units: " + problem;
  }
  const char* environment = std::getenv("TESSALY_UNITS");
  if (environment == nullptr || *environment == '\0') return "";
  std::string problem = ParseUnitSystem(environment, system);
  return problem.empty() ? problem : "TESSALY_UNITS: " + problem;
}

std::string_view UnitSystemName(UnitSystem system) {
  return system == UnitSystem::Si ? "si" : "us";
}

Unit UnitOf(std::string_view name, std::string_view usUnit) {
  const std::string_view spelled = Utf8UnitSpelling(usUnit);
  for (const NamedUnit& named : kNamed)
    if (named.Name == name && named.Of.Us == spelled) return named.Of;
  if (const Unit* unit = FindUnit(usUnit)) return *unit;
  return Unit{.Us = spelled, .Si = spelled};
}

bool UnitKnown(std::string_view usUnit) { return FindUnit(usUnit) != nullptr; }

Real ToSystem(UnitSystem system, const Unit& unit, Real us) {
  return system == UnitSystem::Si ? us * unit.Factor + unit.Offset : us;
}

Real FromSystem(UnitSystem system, const Unit& unit, Real value) {
  return system == UnitSystem::Si ? (value - unit.Offset) / unit.Factor : value;
}

std::string_view Label(UnitSystem system, const Unit& unit) {
  return system == UnitSystem::Si ? unit.Si : unit.Us;
}

ShownValue InSystem(UnitSystem system, std::string_view name, std::string_view usUnit, Real us) {
  const Unit unit = UnitOf(name, usUnit);
  return {ToSystem(system, unit, us), Label(system, unit)};
}

std::string_view Utf8UnitSpelling(std::string_view unit) {
  if (unit.empty()) return "-";
  for (const auto& [plain, written] : kUnitSpellings)
    if (unit == plain) return written;
  return unit;
}

std::span<const Unit> UnitTable() { return kTable; }
std::span<const NamedUnit> NamedUnitTable() { return kNamed; }
