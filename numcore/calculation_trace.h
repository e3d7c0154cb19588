#pragma once
// The calculation basis of a result: which formula produced it, written out with the values of
// its inputs, which branch or interval of a piecewise correlation was taken, and whether an
// input lay outside the intervals or tables the calculation defines. Every calculation takes
// an optional trace; the menus pass none, a report passes one and prints what it holds.

#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "numcore/real48.h"

// One result and how it came about.
struct TraceEntry {
  std::string Quantity;     // the value computed: "PowerNumber"
  std::string Unit;         // its unit, empty for a pure number
  std::string Formula;      // as written: "1.3661202 * w/0.2 * Re^0.1464155"
  std::string Substituted;  // the same with the inputs' values: "... * 1.25 * 3412.3^..."
  std::string Template;     // the formula with its {name} placeholders
  std::vector<std::pair<std::string, Real>> Inputs;  // the placeholders' exact values
  Real Value = 0;                                    // the result; NaN when it has none
  std::string Branch;    // the interval or rule taken: "type 4 Np: 2000 < Re <= 5000"
  std::string At;        // where the deciding inputs stood: "Re = 3,412.3"
  bool Outside = false;  // an input outside what the calculation defines
  std::string Note;      // what lies outside, or a remark on the rule
};

// A symbol of a formula template and its value.
struct TraceInput {
  std::string_view Symbol;
  Real Value;
};

// What a calculation records. Formula and Branch are templates in which {name} stands for the
// input of that name: the written form drops the braces, the substituted form puts the value in
// ("Np = 71 x sqrt({x}) / {Re}"). The branch lists its inputs' values as the entry's At.
// Everything is a view: nothing is built unless a trace takes it.
struct TraceStep {
  std::string_view Quantity;
  std::string_view Formula;
  std::initializer_list<TraceInput> Inputs;
  Real Value = 0;
  std::string_view Unit = {};
  std::string_view Branch = {};
  bool Outside = false;
  std::string_view Note = {};
};

class CalculationTrace {
 public:
  std::vector<TraceEntry> Entries;  // in the order the results were computed

  // Adds the step; a step the trace already holds with the same formula, values and branch is
  // kept once (a coefficient the page computes for several fields).
  void Add(const TraceStep& step);
  // A remark or a flag without a formula (a value taken as the file holds it, a limit).
  void Remark(std::string_view quantity, std::string_view note, bool outside = false);

  bool Took(std::string_view branch) const;  // some entry took this branch (its written form)
  bool Flagged() const;                      // some entry lies outside
  const TraceEntry* Last(std::string_view quantity) const;  // the latest entry of a quantity
};

// Records the step when there is a trace; nothing happens without one.
inline void Trace(CalculationTrace* trace, const TraceStep& step) {
  if (trace != nullptr) trace->Add(step);
}
// The step's value, recorded when there is a trace: a page value and its formula in one place,
// page.SetReal(10, Traced(trace, {.Quantity = "HeadsVolume", ..., .Value = 2.0 * Vh})).
inline Real Traced(CalculationTrace* trace, const TraceStep& step) {
  if (trace != nullptr) trace->Add(step);
  return step.Value;
}
inline void TraceRemark(CalculationTrace* trace, std::string_view quantity, std::string_view note,
                        bool outside = false) {
  if (trace != nullptr) trace->Remark(quantity, note, outside);
}

// A value as the basis writes it: six significant digits, thousands grouped ("3,412.3",
// "0.00012345", "1.523e+13"), "no value" for NaN.
std::string TraceNumber(Real x);
// The template with its {name} placeholders as written (values false) or with the values in,
// written as TraceNumber writes them but with no thousands separators, so that the substituted
// form reads as an expression too.
std::string ExpandTemplate(std::string_view text, std::initializer_list<TraceInput> inputs,
                           bool values);

// The entries, one after the other, as the basis prints them.
std::ostream& operator<<(std::ostream& out, const CalculationTrace& trace);
std::ostream& operator<<(std::ostream& out, const TraceEntry& entry);
