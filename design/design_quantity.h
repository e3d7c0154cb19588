#pragma once
// What every design of the suite gives a front end (the terminal programs, casetool, the
// workbench, scripts): its inputs and results by name, each with its unit, and a result's value
// or the reason it has none yet. The names are those of the case record and page fields
// (`ImpellerSpeed`, `AgitatorPower`), the ones casetool's reports use.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "numcore/real48.h"

// One named quantity of a design.
struct DesignQuantity {
  std::string_view Name;  // `VesselDiameter`
  std::string_view Unit;  // US customary, UTF-8 ("Btu/h·ft²·°F"); "-" for a pure number
  bool Input = false;     // settable by Set; otherwise a result
};

// The quantities of first, then those of second.
inline std::vector<DesignQuantity> JoinQuantities(std::span<const DesignQuantity> first,
                                                  std::span<const DesignQuantity> second) {
  std::vector<DesignQuantity> all(first.begin(), first.end());
  all.insert(all.end(), second.begin(), second.end());
  return all;
}

// A result, or why there is none: a stage that waits for another ("waits for the agitator"),
// or a value the calculation cannot give ("no flow: the turnover time has no value").
struct DesignValue {
  Real48 Value{};      // the stored value, as the page and the case file hold it
  std::string Reason;  // empty when Value is the result

  bool HasValue() const { return Reason.empty(); }
};
