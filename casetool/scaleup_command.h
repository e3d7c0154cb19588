#pragma once
// casetool scaleup: a case carried to a new batch by a rule (explore/scaleup.h), written as a
// case file of its program, with the old and new designs side by side on the output.

#include <iosfwd>
#include <string>
#include <vector>

// The usage line of the command, for casetool's usage text.
inline constexpr const char* kScaleupUsage =
    "       casetool scaleup FILE --volume GAL --rule pv|tip|blend|reynolds|torque\n"
    "                --out NEW.MIX|NEW.GAS\n";

// Whether the command of casetool's words is scaleup (its options may stand before it).
bool NamesScaleup(const std::vector<std::string>& args);
// args: the words naming scaleup, then the case file and the options. Returns casetool's exit
// status: kExitUsage, with the message naming the argument and no file written, for a wrong
// argument.
int RunScaleup(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
