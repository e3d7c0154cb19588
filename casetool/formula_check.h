#pragma once
// What the formula checks of casetool's tests share: an evaluator of the expressions the
// calculations record as their formulas, the faults of a trace's formulas, and a fixture that
// reports variants of a design and collects the faults of every recorded formula.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "casetool/case_report.h"
#include "casetool/case_tool_test_support.h"
#include "forms/screen_library.h"
#include "numcore/calculation_trace.h"

// The standard tables the formulas look up, as the guides list them.
constexpr Real kStandardMotorRatings[] = {1,   1.5, 2,   3,   5,   7.5, 10,  15,  20,
                                          25,  30,  40,  50,  60,  75,  100, 125, 150,
                                          200, 250, 300, 400, 450, 500, 600};  // HP
constexpr Real kStandardDriveSpeeds[] = {16.5, 20,  25,  30,  37,  45,  56, 68,
                                         84,   100, 125, 155, 190, 230, 350};  // rpm

// The expressions of the formulas: numbers, {symbol}s, + - * / ^ (right-associative, binding
// tighter than a unary minus on its left and taking one on its right: "Re^-0.2"), parentheses,
// the constant pi and the functions sqrt, ln, log10, exp, abs, min, max, round1 (to one
// decimal, halves away from zero), ceil, and the table lookups rating (the smallest standard
// motor rating not below the power, the largest above them all) and drivespeed (the nearest
// standard drive speed, the faster one on equal distance).
class Expression {
 public:
  using Symbols = std::vector<std::pair<std::string, Real>>;
  Expression(std::string_view text, const Symbols& symbols) : text_(text), symbols_(symbols) {}

  Real Value() {
    Real v = Sum();
    Skip();
    if (at_ != text_.size()) Fail("unexpected text");
    return v;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    throw std::runtime_error(what + " at \"" + std::string(text_.substr(at_)) + "\"");
  }
  void Skip() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }
  bool Take(char c) {
    Skip();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  Real Sum() {
    Real v = Product();
    for (;;) {
      if (Take('+'))
        v += Product();
      else if (Take('-'))
        v -= Product();
      else
        return v;
    }
  }
  Real Product() {
    Real v = Unary();
    for (;;) {
      if (Take('*'))
        v *= Unary();
      else if (Take('/'))
        v /= Unary();
      else
        return v;
    }
  }
  Real Unary() {
    if (Take('-')) return -Unary();
    Real base = Primary();
    if (Take('^')) return std::pow(base, Unary());
    return base;
  }
  Real Primary() {
    Skip();
    if (at_ >= text_.size()) Fail("missing operand");
    char c = text_[at_];
    if (Take('(')) {
      Real v = Sum();
      if (!Take(')')) Fail("missing )");
      return v;
    }
    if (c == '{') {
      std::size_t close = text_.find('}', at_);
      if (close == std::string_view::npos) Fail("unclosed {");
      std::string name(text_.substr(at_ + 1, close - at_ - 1));
      at_ = close + 1;
      for (const auto& [symbol, value] : symbols_)
        if (symbol == name) return value;
      Fail("no input " + name);
    }
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') return Number();
    if (std::isalpha(static_cast<unsigned char>(c))) return Function();
    Fail("unexpected character");
  }
  Real Number() {
    std::size_t start = at_;
    while (at_ < text_.size() &&
           (std::isdigit(static_cast<unsigned char>(text_[at_])) || text_[at_] == '.'))
      ++at_;
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
      ++at_;
      if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
      while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    return std::strtold(std::string(text_.substr(start, at_ - start)).c_str(), nullptr);
  }
  Real Function() {
    std::size_t start = at_;
    while (at_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[at_])))) ++at_;
    std::string name(text_.substr(start, at_ - start));
    if (name == "pi") return 3.14159265358979323846L;
    if (!Take('(')) {
      at_ = start;
      Fail("unknown name " + name);
    }
    std::vector<Real> args{Sum()};
    while (Take(',')) args.push_back(Sum());
    if (!Take(')')) Fail("missing ) of " + name);
    auto one = [&](Real (*f)(Real)) {
      if (args.size() != 1) Fail(name + " takes one argument");
      return f(args[0]);
    };
    if (name == "sqrt") return one([](Real x) { return std::sqrt(x); });
    if (name == "ln") return one([](Real x) { return std::log(x); });
    if (name == "log10") return one([](Real x) { return std::log10(x); });
    if (name == "exp") return one([](Real x) { return std::exp(x); });
    if (name == "abs") return one([](Real x) { return std::fabs(x); });
    if (name == "ceil") return one([](Real x) { return std::ceil(x); });
    if (name == "round1") return one([](Real x) { return std::round(x * 10) / 10; });
    if (name == "rating")
      return one([](Real P) {
        for (Real rating : kStandardMotorRatings)
          if (rating >= P) return rating;
        return kStandardMotorRatings[std::size(kStandardMotorRatings) - 1];
      });
    if (name == "drivespeed")
      return one([](Real N) {
        Real best = kStandardDriveSpeeds[0];
        for (Real speed : kStandardDriveSpeeds)
          if (std::fabs(N - speed) <= std::fabs(N - best)) best = speed;
        return best;
      });
    if (name == "min" || name == "max") {
      if (args.size() < 2) Fail(name + " takes two arguments or more");
      Real v = args[0];
      for (Real a : args) v = name == "min" ? std::min(v, a) : std::max(v, a);
      return v;
    }
    at_ = start;
    Fail("unknown function " + name);
  }

  std::string_view text_;
  const Symbols& symbols_;
  std::size_t at_ = 0;
};

// Near enough: to a relative 1e-9 (the stored 6-byte real rounds at about 2e-12), or for a
// value at zero within 1e-12 of it.
inline bool Agrees(Real computed, Real recorded, Real relative) {
  Real scale = std::max(std::fabs(computed), std::fabs(recorded));
  return std::fabs(computed - recorded) <= std::max(relative * scale, 1e-12L);
}

// The faults of a trace's formulas, one line each: a formula that does not read as an
// expression, or gives a value other than the recorded one.
inline std::vector<std::string> FormulaFaults(const CalculationTrace& trace,
                                              const std::string& where) {
  std::vector<std::string> faults;
  for (const TraceEntry& e : trace.Entries) {
    if (e.Template.empty() || std::isnan(e.Value) || std::isinf(e.Value)) continue;
    const std::string what = where + " " + e.Quantity + " = " + TraceNumber(e.Value) + ": " +
                             e.Template + " [" + e.Branch + "]";
    try {
      Real computed = Expression(e.Template, e.Inputs).Value();
      if (!Agrees(computed, e.Value, 1e-9L))
        faults.push_back(what + " gives " + TraceNumber(computed));
      // The substituted form holds the inputs to six digits: the same value to about that.
      Real written = Expression(e.Substituted, {}).Value();
      if (!Agrees(written, e.Value, 1e-3L))
        faults.push_back(what + " substituted as " + e.Substituted + " gives " +
                         TraceNumber(written));
    } catch (const std::exception& error) {
      faults.push_back(what + " does not read: " + error.what());
    }
  }
  return faults;
}

class FormulaCheckTest : public CaseToolTest {
 protected:
  // The faults of every recorded formula of the report of each variant of the design.
  std::vector<std::string> Faults(
      CaseProgram program, const std::vector<std::uint8_t>& design,
      const std::vector<std::vector<std::pair<const char*, long double>>>& variants) {
    ScreenLibrary library;
    const std::string missing = ReadCaseLibrary(program, library);
    EXPECT_EQ(missing, "");
    std::vector<std::string> faults;
    int checked = 0;
    for (std::size_t v = 0; v < variants.size(); ++v) {
      std::vector<std::uint8_t> record = design;
      std::string where = std::string(ProgramExtension(program)) + " variant " + std::to_string(v);
      for (const auto& [name, value] : variants[v]) {
        SetField(record, program, name, value);
        where += " " + std::string(name) + "=" + TraceNumber(value);
      }
      if (!RecordProblems(program, record).empty()) {
        ADD_FAILURE() << where << " is no valid case";
        continue;
      }
      CaseReport report = program == CaseProgram::Mixer ? ReportMixerCase(record, library)
                                                        : ReportGasCase(record, library);
      auto add = [&](const CalculationTrace& trace) {
        for (std::string& f : FormulaFaults(trace, where)) faults.push_back(std::move(f));
        for (const TraceEntry& e : trace.Entries) checked += !e.Template.empty();
      };
      add(report.Load);
      for (const ReportedPage& page : report.Pages) add(page.Basis);
    }
    EXPECT_GT(checked, 50);
    return faults;
  }
  static std::string Lines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }
};
