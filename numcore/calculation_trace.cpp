/*
 * Records the steps of a calculation as readable entries and writes them out as text. Add expands
 * a step's formula template twice, once with symbols and once with numbers, while Remark stores a
 * note without a number. Both append to Entries only when no matching entry is held, so a step
 * computed repeatedly appears once. Took, Flagged and Last search that list, and the stream
 * operators print it in the order of recording.
 */
#include "numcore/calculation_trace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

constexpr int kSignificantDigits = 6;

// Commas between the thousands of the whole part of a plain decimal number.
std::string Grouped(const std::string& plain) {
  // Skipping the sign keeps -123456 from becoming -,123,456; the decimals after the point get no
  // commas.
  std::size_t start = plain[0] == '-' ? 1 : 0;
  std::size_t point = plain.find('.');
  std::size_t end = point == std::string::npos ? plain.size() : point;
  std::string out;
  for (std::size_t i = 0; i < plain.size(); ++i) {
    // a comma before every digit of the whole part that has a multiple of three after it
    if (i > start && i < end && (end - i) % 3 == 0) out += ',';
    out += plain[i];
  }
  return out;
}

// The pointer refers into the caller's list and is valid only as long as that list; of two inputs
// with one symbol the first wins.
const TraceInput* InputNamed(std::initializer_list<TraceInput> inputs, std::string_view name) {
  for (const TraceInput& input : inputs)
    if (input.Symbol == name) return &input;
  return nullptr;
}

// The inputs a template names, in order of appearance, each once.
std::vector<std::string_view> NamesIn(std::string_view text) {
  // These are views into the text and must not outlive it.
  std::vector<std::string_view> names;
  for (std::size_t open = text.find('{'); open != std::string_view::npos;
       open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    std::string_view name = text.substr(open + 1, close - open - 1);
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

// Value is not compared: it is NaN in a Remark and would never equal itself. Inputs count as
// written, so steps differing only beyond the printed digits are the same entry.
bool SameEntry(const TraceEntry& a, const TraceEntry& b) {
  return a.Quantity == b.Quantity && a.Substituted == b.Substituted && a.Branch == b.Branch &&
         a.At == b.At && a.Note == b.Note && a.Outside == b.Outside;
}

// Six significant digits, thousands grouped or not.
std::string WrittenNumber(Real x, bool grouped) {
  if (std::isnan(x)) return "no value";
  if (std::isinf(x)) return x > 0 ? "infinity" : "-infinity";
  Real magnitude = std::fabs(x);
  char text[64];
  if (x == 0) return "0";
  // Very small and very large numbers go to exponent form: 1234567890 becomes 1.23457e+09.
  if (magnitude < 1e-4L || magnitude >= 1e9L) {
    std::snprintf(text, sizeof text, "%.*Lg", kSignificantDigits, x);
    return text;
  }
  // 1512.6 has 4 whole digits and gets 2 decimals, 1512.60; 0.05 counts as -1 and gets 7, so
  // leading zeros cost no significant digits. From a million up the whole part is still written in
  // full.
  int wholeDigits = static_cast<int>(std::floor(std::log10(magnitude))) + 1;
  int decimals = std::max(0, kSignificantDigits - wholeDigits);
  std::snprintf(text, sizeof text, "%.*Lf", decimals, x);
  std::string plain = text;
  // Zeros are trimmed only behind a point; without this test 1500000 would shrink to 15.
  if (plain.find('.') != std::string::npos) {
    while (plain.back() == '0') plain.pop_back();
    if (plain.back() == '.') plain.pop_back();
  }
  if (plain == "-0") plain = "0";
  return grouped ? Grouped(plain) : plain;
}

}  // namespace

std::string TraceNumber(Real x) { return WrittenNumber(x, true); }

// Replaces each {name} by its number when values is set and an input has that name, otherwise by
// the bare name. With a = 2 and b = -3, "{a} + {b}" gives "a + b" or "2 + (-3)".
std::string ExpandTemplate(std::string_view text, std::initializer_list<TraceInput> inputs,
                           bool values) {
  std::string out;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t open = text.find('{', at);
    // With no opening brace left, close is npos too, so one test covers both the plain tail and an
    // unclosed brace; either is copied as it stands.
    std::size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out.append(text.substr(at));
      break;
    }
    out.append(text.substr(at, open - at));
    std::string_view name = text.substr(open + 1, close - open - 1);
    const TraceInput* input = InputNamed(inputs, name);
    if (values && input != nullptr) {
      std::string number = WrittenNumber(input->Value, false);
      // A negative value inside a formula is bracketed, so that "x - -2" reads "x - (-2)".
      if (input->Value < 0 && out.size() > 0) number = "(" + number + ")";
      out.append(number);
    } else {
      out.append(name);
    }
    at = close + 1;
  }
  return out;
}

void CalculationTrace::Add(const TraceStep& step) {
  TraceEntry entry;
  entry.Quantity = step.Quantity;
  entry.Unit = step.Unit;
  entry.Formula = ExpandTemplate(step.Formula, step.Inputs, false);
  entry.Substituted = ExpandTemplate(step.Formula, step.Inputs, true);
  // Without a formula, Template and Inputs stay unset, and printing leaves out the value.
  if (!step.Formula.empty()) {
    entry.Template = step.Formula;
    for (const TraceInput& input : step.Inputs)
      entry.Inputs.emplace_back(input.Symbol, input.Value);
  }
  entry.Value = step.Value;
  entry.Branch = ExpandTemplate(step.Branch, step.Inputs, false);
  // The branch keeps its symbols and the numbers go to At: "{x} > 10" with x = 12000 gives "x >
  // 10" and "x = 12,000".
  for (std::string_view name : NamesIn(step.Branch)) {
    const TraceInput* input = InputNamed(step.Inputs, name);
    if (input == nullptr) continue;
    if (!entry.At.empty()) entry.At += ", ";
    entry.At += std::string(name) + " = " + TraceNumber(input->Value);
  }
  entry.Outside = step.Outside;
  entry.Note = step.Note;
  for (const TraceEntry& held : Entries)
    if (SameEntry(held, entry)) return;
  Entries.push_back(std::move(entry));
}

void CalculationTrace::Remark(std::string_view quantity, std::string_view note, bool outside) {
  TraceEntry entry;
  entry.Quantity = quantity;
  entry.Value = std::nan("");
  entry.Note = note;
  entry.Outside = outside;
  for (const TraceEntry& held : Entries)
    if (SameEntry(held, entry)) return;
  Entries.push_back(std::move(entry));
}

// Compares with the expanded text, so the branch is given without braces.
bool CalculationTrace::Took(std::string_view branch) const {
  return std::any_of(Entries.begin(), Entries.end(),
                     [&](const TraceEntry& e) { return e.Branch == branch; });
}

bool CalculationTrace::Flagged() const {
  return std::any_of(Entries.begin(), Entries.end(), [](const TraceEntry& e) { return e.Outside; });
}

// Searches backwards for the latest recorded entry of the quantity; null when there is none. The
// pointer refers into Entries.
const TraceEntry* CalculationTrace::Last(std::string_view quantity) const {
  for (auto it = Entries.rbegin(); it != Entries.rend(); ++it)
    if (it->Quantity == quantity) return &*it;
  return nullptr;
}

std::ostream& operator<<(std::ostream& out, const TraceEntry& e) {
  out << (e.Outside ? "! " : "  ") << e.Quantity;
  if (!e.Formula.empty()) {
    out << " = " << TraceNumber(e.Value);
    if (!e.Unit.empty()) out << ' ' << e.Unit;
  }
  if (!e.Branch.empty()) {
    out << "  [" << e.Branch;
    if (!e.At.empty()) out << " at " << e.At;
    out << ']';
  }
  out << '\n';
  if (!e.Formula.empty()) {
    out << "      " << e.Formula << '\n';
    // A formula in which no symbol was replaced would only repeat itself here.
    if (e.Substituted != e.Formula) out << "      = " << e.Substituted << '\n';
  }
  if (!e.Note.empty()) out << "      " << (e.Outside ? "outside: " : "") << e.Note << '\n';
  return out;
}

std::ostream& operator<<(std::ostream& out, const CalculationTrace& trace) {
  for (const TraceEntry& e : trace.Entries) out << e;
  return out;
}
