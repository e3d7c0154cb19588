#include "explore/scaleup.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <utility>

#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "explore/grid.h"

namespace {

struct RuleEntry {
  std::string_view Name;
  ScaleRule Rule;
  std::string_view Keeps;
  std::string_view Mixer;  // the quantity held equal in each program
  std::string_view Gas;
};
constexpr RuleEntry kRules[] = {
    {"pv", ScaleRule::PowerPerVolume, "equal power per volume", "PowerPer1000Gallons",
     "GassedPowerPer1000Gallons"},
    {"tip", ScaleRule::TipSpeed, "equal tip speed", "TipSpeed", "TipSpeed"},
    {"blend", ScaleRule::BlendTime, "equal blend time", "BlendTime", ""},
    {"reynolds", ScaleRule::Reynolds, "equal Reynolds number", "ReynoldsNumber", "ReynoldsNumber"},
    {"torque", ScaleRule::TorquePerVolume, "equal torque per volume", kTorquePerVolume,
     kTorquePerVolume},
};

const RuleEntry& EntryOf(ScaleRule rule) {
  for (const RuleEntry& e : kRules)
    if (e.Rule == rule) return e;
  return kRules[0];
}

// The speed N2 = N1 (D1/D2)^e the rule gives in turbulent flow at geometric similarity: the
// first guess of the search, which the design's own values then settle.
Real TurbulentExponent(ScaleRule rule) {
  switch (rule) {
    case ScaleRule::PowerPerVolume:
      return 2.0L / 3.0L;  // P/V ~ N^3 D^2
    case ScaleRule::TipSpeed:
    case ScaleRule::TorquePerVolume:  // T/V ~ N^2 D^2
      return 1;
    case ScaleRule::BlendTime:  // N theta constant
      return 0;
    case ScaleRule::Reynolds:  // Re ~ N D^2
      return 2;
  }
  return 1;
}

// The pages' precision: speeds to 0.1 rpm (the mixer's field holds 99999.9, the gas program's
// 9999.9), lengths to 0.01 in.
constexpr Real kSpeedSteps = 10;  // per rpm
constexpr Real kMostMixerSpeed = 99999.9L;
constexpr Real kMostGasSpeed = 9999.9L;
Real ToHundredths(Real inches) { return std::round(inches * 100) / 100; }

// What the vessel page holds: the diameter ####.## in, the total volume #######.# gal; the
// liquid level is kept in tenths of an inch in 16 bits, so no straight side above 3276.7 in.
constexpr Real kMostDiameter = 9999.99L;
constexpr Real kMostTotalVolume = 9999999.9L;
// How far the sized vessel's volume may lie from the one asked for.
constexpr Real kVolumeTolerance = 0.05;
constexpr Real kMostStraightSide = 3276.7L;

std::string Recomputed(MixerDesign& d) {
  d.Recompute();
  return {};
}
std::string Recomputed(GasDesign& d) { return d.Recompute(); }

std::string_view TorqueName(const MixerDesign&) { return "ShaftTorque"; }
std::string_view TorqueName(const GasDesign&) { return "GassedTorque"; }

std::string Number(Real value) {
  char text[40];
  std::snprintf(text, sizeof text, "%.7Lg", value);
  return text;
}

template <typename Design>
DesignValue QuantityOf(const Design& d, std::string_view name) {
  if (name != kTorquePerVolume) return d.Get(name);
  const DesignValue torque = d.Get(TorqueName(d));
  const DesignValue batch = d.Get("LiquidVolume");
  if (!torque.HasValue()) return torque;
  if (!batch.HasValue()) return batch;
  if (!(static_cast<Real>(batch.Value) > 0)) return {{}, "no batch"};
  return {Real48(static_cast<Real>(torque.Value) * 1000 / static_cast<Real>(batch.Value)), ""};
}

// The speed at which the design's quantity equals target, found on copies of the design by
// halving a bracket around the first guess, then the step of 0.1 rpm on either side whose value
// lies nearer; the design is left at it. Empty, or why no speed gives it.
template <typename Design>
std::string SolveSpeed(Design& d, std::string_view quantity, Real target, Real guess, Real most) {
  // Every quantity the rules hold rises with the speed but the blend time, which falls.
  const bool falls = quantity == "BlendTime";
  std::string reason;
  auto valueAt = [&](Real speed, Real& value) {
    Design t = d;
    if (std::string no = t.Set("ImpellerSpeed", speed); !no.empty()) {
      reason = no;
      return false;
    }
    if (std::string no = Recomputed(t); !no.empty()) {
      reason = no;
      return false;
    }
    const DesignValue v = QuantityOf(t, quantity);
    reason = v.Reason;
    value = v.Value;
    return v.HasValue();
  };
  // beyond: the speed gives more than the target (less, for the blend time).
  auto beyond = [&](Real speed, bool& is) {
    Real value = 0;
    if (!valueAt(speed, value)) return false;
    is = falls ? value < target : value > target;
    return true;
  };
  const Real least = 1 / kSpeedSteps;
  const std::string what =
      "no speed gives the " + std::string(quantity) + " of " + Number(target) + " (";
  Real lo = std::clamp(guess, least, most), hi = lo;
  for (bool is = true;;) {
    if (!beyond(lo, is)) return what + "at " + Number(lo) + " rpm: " + reason + ")";
    if (!is) break;
    if (lo <= least) return what + "not even " + Number(least) + " rpm)";
    hi = lo;
    lo = std::max(lo / 2, least);
  }
  for (bool is = false;;) {
    if (!beyond(hi, is)) return what + "at " + Number(hi) + " rpm: " + reason + ")";
    if (is) break;
    if (hi >= most) return what + "the pages' speed stops at " + Number(most) + " rpm)";
    lo = hi;
    hi = std::min(hi * 2, most);
  }
  for (int i = 0; i < 200 && hi - lo > lo * 1e-12L; ++i) {
    const Real mid = (lo + hi) / 2;
    bool is = false;
    if (!beyond(mid, is)) return what + "at " + Number(mid) + " rpm: " + reason + ")";
    (is ? hi : lo) = mid;
  }
  const Real below = std::floor(lo * kSpeedSteps);
  Real best = 0, bestGap = 0;
  for (Real steps : {below, below + 1}) {
    const Real speed = steps / kSpeedSteps;
    Real value = 0;
    if (speed < least || speed > most || !valueAt(speed, value)) continue;
    const Real gap = std::fabs(value - target);
    if (best == 0 || gap < bestGap) {
      best = speed;
      bestGap = gap;
    }
  }
  if (best == 0) return what + "at 0.1 rpm steps: " + reason + ")";
  d.Set("ImpellerSpeed", best);
  return Recomputed(d);
}

// The vessel D)esign sizes for the new batch: the total volume in the old proportion to the
// batch, the old H/D and head type; the batch's phases (or liquids) all in that proportion.
template <typename Design>
std::string ScaleVessel(const Design& old, Design& d, Real volume, char head,
                        std::span<const std::string_view> phases, ScaleOutcome& o) {
  const std::string what = "--volume " + Number(volume) + ": ";
  const Real batch = old.Get("LiquidVolume").Value;
  if (!(batch > 0)) return "the case has no batch to scale";
  o.VolumeRatio = volume / batch;
  const Real total = static_cast<Real>(old.Get("TotalVolume").Value) * o.VolumeRatio;
  if (total > kMostTotalVolume)
    return what + "the vessel would hold " + Number(total) +
           " gal, more than the 9999999.9 gal the vessel page holds";
  const Real ratio = old.Get("StraightSideOverDiameter").Value;
  for (std::string_view phase : phases) {
    const std::string no = d.Set(phase, old.Get(phase).Value * o.VolumeRatio);
    if (!no.empty()) return what + std::string(phase) + ": " + no;
  }
  for (const auto& [name, value] : {std::pair<std::string_view, Real>{"TotalVolume", total},
                                    {"StraightSideOverDiameter", ratio},
                                    {"HeadTypeCode", static_cast<Real>(head - '0')}}) {
    const std::string no = d.Set(name, value);
    if (!no.empty()) return what + std::string(name) + ": " + no;
  }
  if (std::string no = Recomputed(d); !no.empty()) return what + no;
  const Real D = d.Get("VesselDiameter").Value, H = d.Get("StraightSide").Value;
  const Real sized = d.Get("TotalVolume").Value;
  const Real shape = H / D;
  // The whole inch of D moves H/D by about 1.5 H/D / D (H follows the shell's volume over D
  // squared), the whole inch of H by 0.5 / D; a vessel further from the case's proportions, or
  // from the volume asked for, is one the sizing cannot give at that size.
  if (!(D >= 1 && H >= 1) || std::fabs(shape - ratio) > (0.5 + 1.5 * ratio) / D ||
      std::fabs(sized / total - 1) > kVolumeTolerance)
    return what + "too small for the whole-inch vessel sizing: " + Number(total) +
           " gal total sizes D " + Number(D) + " in, straight side " + Number(H) + " in (H/D " +
           Number(shape) + ", not " + Number(ratio) + "; " + Number(sized) + " gal)";
  if (D > kMostDiameter || H > kMostStraightSide)
    return what + "too large for the vessel page: D " + Number(D) + " in, straight side " +
           Number(H) + " in (it holds D up to 9999.99 in and, for the liquid level, a straight " +
           "side up to 3276.7 in)";
  o.LengthRatio = D / static_cast<Real>(old.Get("VesselDiameter").Value);
  o.Notes.push_back("batch " + Number(batch) + " gal -> " + Number(volume) + " gal (x " +
                    Number(o.VolumeRatio) + ")");
  o.Notes.push_back("vessel sized by D)esign for " + Number(total) + " gal total at H/D " +
                    Number(ratio) + ", its head type kept: D " +
                    Number(old.Get("VesselDiameter").Value) + " in -> " + Number(D) + " in (x " +
                    Number(o.LengthRatio) + "), straight side " +
                    Number(old.Get("StraightSide").Value) + " in -> " + Number(H) + " in");
  return {};
}

// The sweep's row of a design (its own speed as the one point), then the vessel's and the
// rule's quantities ahead of it.
template <typename Design>
std::vector<std::pair<GridColumn, DesignValue>> RowOf(const Design& d,
                                                      std::span<const std::string_view> first) {
  std::vector<std::pair<GridColumn, DesignValue>> row;
  for (std::string_view name : first) {
    std::string unit = "-";
    for (auto list : {Design::Results(), Design::Inputs()})
      for (const DesignQuantity& q : list)
        if (q.Name == name) unit = std::string(q.Unit);
    if (name == kTorquePerVolume) unit = std::string(kTorquePerVolumeUnit);
    row.push_back({{std::string(name), unit}, QuantityOf(d, name)});
  }
  const Grid grid = EvaluateGrid(d, {GridAxis{"speed", {d.Get("ImpellerSpeed").Value}}}, 1);
  for (std::size_t c = 0; c < grid.Columns.size(); ++c) {
    bool listed = false;
    for (const auto& [column, value] : row) listed = listed || column.Name == grid.Columns[c].Name;
    if (!listed) row.push_back({grid.Columns[c], grid.At(0, static_cast<int>(c))});
  }
  return row;
}

template <typename Design>
void Compare(const Design& old, const Design& scaled, std::span<const std::string_view> first,
             ScaleOutcome& o) {
  const auto before = RowOf(old, first);
  const auto after = RowOf(scaled, first);
  for (std::size_t i = 0; i < before.size() && i < after.size(); ++i)
    o.Rows.push_back(
        {before[i].first.Name, before[i].first.Unit, before[i].second, after[i].second});
}

// The speed by the rule, the notes, the comparison and the record of a scaled design whose
// vessel, batch and lengths are set.
template <typename Design>
std::string FinishSpeed(const Design& old, Design& d, ScaleRule rule, bool gas, Real oldDiameter,
                        Real most, ScaleOutcome& o) {
  const std::string_view quantity = ScaleRuleQuantity(rule, gas);
  const Real N1 = old.Get("ImpellerSpeed").Value;
  const Real D2 = d.Get("ImpellerDiameter").Value;
  const Real guess = N1 * std::pow(oldDiameter / D2, TurbulentExponent(rule));
  if (std::string no = SolveSpeed(d, quantity, o.KeptOld.Value, guess, most); !no.empty())
    return "--rule " + std::string(ScaleRuleName(rule)) + ": " + no;
  o.KeptNew = QuantityOf(d, quantity);
  o.Notes.push_back("speed by " + std::string(ScaleRuleKeeps(rule)) + " (" + std::string(quantity) +
                    " " + Number(o.KeptOld.Value) + " -> " + Number(o.KeptNew.Value) +
                    "): " + Number(N1) + " rpm -> " + Number(d.Get("ImpellerSpeed").Value) +
                    " rpm (turbulent flow at D1/D2 " + Number(oldDiameter / D2) + " would give " +
                    Number(guess) + " rpm)");
  return {};
}

ScaleOutcome Refused(std::string reason) {
  ScaleOutcome o;
  o.Refusal = std::move(reason);
  return o;
}

std::string KeptOf(const DesignValue& kept, ScaleRule rule, std::string_view quantity) {
  if (quantity.empty())
    return "--rule " + std::string(ScaleRuleName(rule)) +
           ": sparvane cases have no blend time (pv, tip, reynolds or torque)";
  if (!kept.HasValue())
    return "--rule " + std::string(ScaleRuleName(rule)) + ": the case has no " +
           std::string(quantity) + " to keep (" + kept.Reason + ")";
  return {};
}

}  // namespace

std::optional<ScaleRule> ScaleRuleNamed(std::string_view name) {
  for (const RuleEntry& e : kRules)
    if (e.Name == name) return e.Rule;
  return std::nullopt;
}
std::string_view ScaleRuleName(ScaleRule rule) { return EntryOf(rule).Name; }
std::string_view ScaleRuleKeeps(ScaleRule rule) { return EntryOf(rule).Keeps; }
std::string_view ScaleRuleQuantity(ScaleRule rule, bool gas) {
  return gas ? EntryOf(rule).Gas : EntryOf(rule).Mixer;
}

ScaleOutcome ScaleMixerCase(const std::vector<std::uint8_t>& record, Real volume, ScaleRule rule) {
  ScaleOutcome o;
  std::string refusal;
  MixerDesign old = MixerDesign::FromRecord(record, refusal);
  if (!refusal.empty()) return Refused(refusal);
  old.Recompute();
  if (std::string wait = GridWait(old); !wait.empty()) return Refused(wait + ": nothing to scale");
  const std::string_view quantity = ScaleRuleQuantity(rule, false);
  o.KeptOld = QuantityOf(old, quantity);
  if (std::string no = KeptOf(o.KeptOld, rule, quantity); !no.empty()) return Refused(no);

  MixerDesign d = old;
  constexpr std::string_view kPhases[] = {"BulkVolume", "DisperseVolume"};
  const AgitatorData& a = old.Case().Agitator;
  if (std::string no = ScaleVessel(old, d, volume, old.Case().Vessel.HeadTypeCode, kPhases, o);
      !no.empty())
    return Refused(no);
  const Real s = o.LengthRatio;
  const Real D1 = old.Get("ImpellerDiameter").Value;
  d.Set("ImpellerDiameter", ToHundredths(D1 * s));
  const bool placed = a.ElevationsValid && !IsCloseClearance(a);
  if (placed) {
    const int count = old.Summary()->WholeCount;
    for (int i = 1; i <= count && i <= kMostPlacedImpellers; ++i)
      d.Set("ImpellerElevation[" + std::to_string(i) + "]",
            ToHundredths(a.ImpellerElevation[i - 1] * s));
  }
  d.Recompute();
  o.Notes.push_back("impeller diameter " + Number(D1) + " in -> " +
                    Number(d.Get("ImpellerDiameter").Value) + " in" +
                    (placed ? ", elevations" : "") + " x " + Number(s) +
                    ", to 0.01 in; blades by their ratios");
  if (std::string no = FinishSpeed(old, d, rule, false, D1, kMostMixerSpeed, o); !no.empty())
    return Refused(no);
  d.Shaft();  // D)esign: the overhangs in the vessel as it now stands, as the shaft page stores
  constexpr std::string_view kFirst[] = {
      "VesselDiameter", "StraightSide", "StraightSideOverDiameter",
      "TotalVolume",    "LiquidVolume", kTorquePerVolume};
  Compare(old, d, kFirst, o);
  o.Record = d.Record();
  return o;
}

ScaleOutcome ScaleGasCase(const std::vector<std::uint8_t>& record, Real volume, ScaleRule rule) {
  ScaleOutcome o;
  std::vector<std::string> problems;
  GasDesign old = GasDesign::FromRecord(record, &problems);
  if (!problems.empty()) return Refused(problems.front());
  old.Recompute();
  if (std::string wait = GridWait(old); !wait.empty()) return Refused(wait + ": nothing to scale");
  const std::string_view quantity = ScaleRuleQuantity(rule, true);
  o.KeptOld = quantity.empty() ? DesignValue{} : QuantityOf(old, quantity);
  if (std::string no = KeptOf(o.KeptOld, rule, quantity); !no.empty()) return Refused(no);

  GasDesign d = old;
  constexpr std::string_view kLiquids[] = {"FirstLiquid.Volume", "SecondLiquid.Volume"};
  if (std::string no = ScaleVessel(old, d, volume, old.Blocks().Vessel.HeadTypeCode, kLiquids, o);
      !no.empty())
    return Refused(no);
  const Real s = o.LengthRatio;

  // The feed at the superficial velocity of the original: by the cross-section first, then by
  // the velocity the gas page gives (the deeper batch presses the gas more at the bottom).
  const Real velocity = old.Get("MeanGasVelocity").Value;
  const Real inlet = old.Get("InletMolarFlow").Value, outlet = old.Get("OutletMolarFlow").Value;
  Real factor = s * s;
  for (int pass = 0; pass < 8; ++pass) {
    d.Set("InletMolarFlow", inlet * factor);
    d.Set("OutletMolarFlow", outlet * factor);
    if (std::string no = d.Recompute(); !no.empty()) return Refused("the gas feed: " + no);
    const DesignValue now = d.Get("MeanGasVelocity");
    if (!now.HasValue() || !(static_cast<Real>(now.Value) > 0))
      return Refused("the gas feed: no superficial velocity (" + now.Reason + ")");
    const Real correction = velocity / static_cast<Real>(now.Value);
    if (std::fabs(correction - 1) < 1e-12L) break;
    factor *= correction;
  }
  o.Notes.push_back("gas feed scaled at equal superficial velocity (MeanGasVelocity " +
                    Number(velocity) + " -> " + Number(d.Get("MeanGasVelocity").Value) +
                    " ft/s): InletMolarFlow " + Number(inlet) + " -> " +
                    Number(d.Get("InletMolarFlow").Value) + " lb-mol/h (x " + Number(factor) +
                    "), the outlet flow alike");

  const Real D1 = old.Get("ImpellerDiameter").Value;
  d.Set("ImpellerDiameter", ToHundredths(D1 * s));
  const bool upper = old.UpperWait().empty();
  if (upper) d.Set("UpperDiameter", ToHundredths(old.Get("UpperDiameter").Value * s));
  if (std::string no = d.Recompute(); !no.empty()) return Refused(no);
  o.Notes.push_back("gassing turbine " + Number(D1) + " in -> " +
                    Number(d.Get("ImpellerDiameter").Value) + " in" +
                    (upper ? ", the upper impellers " + Number(old.Get("UpperDiameter").Value) +
                                 " in -> " + Number(d.Get("UpperDiameter").Value) + " in"
                           : std::string()) +
                    " (x " + Number(s) + ", to 0.01 in) by its D)iameter, its speed by R)pm");
  if (std::string no = FinishSpeed(old, d, rule, true, D1, kMostGasSpeed, o); !no.empty())
    return Refused(no);
  constexpr std::string_view kFirst[] = {
      "VesselDiameter",  "StraightSide",    "StraightSideOverDiameter",
      "TotalVolume",     "LiquidVolume",    "InletMolarFlow",
      "OutletMolarFlow", "MeanGasVelocity", kTorquePerVolume};
  Compare(old, d, kFirst, o);
  o.Record = d.Record();
  return o;
}

namespace {

// The columns a text takes on a terminal: one for each character of UTF-8.
std::size_t Width(std::string_view text) {
  std::size_t n = 0;
  for (char c : text) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return n;
}

std::string Padded(std::string text, std::size_t width, bool right) {
  const std::size_t w = Width(text);
  if (w >= width) return text;
  return right ? std::string(width - w, ' ') + text : text + std::string(width - w, ' ');
}

std::string Cell(const DesignValue& v) { return v.HasValue() ? Number(v.Value) : "-"; }

}  // namespace

std::string ScaleTable(const ScaleOutcome& o, std::string_view from, std::string_view to,
                       ScaleRule rule) {
  std::string text = "scaleup " + std::string(from) + " -> " + std::string(to) + ": rule " +
                     std::string(ScaleRuleName(rule)) + ", " + std::string(ScaleRuleKeeps(rule)) +
                     "\n";
  for (const std::string& note : o.Notes) text += "  " + note + "\n";
  text += "\n" + Padded("quantity", 34, false) + Padded("unit", 16, false) +
          Padded("old", 15, true) + Padded("new", 15, true) + Padded("new/old", 11, true) + "\n";
  for (const ScaleRow& row : o.Rows) {
    std::string ratio = "-";
    if (row.Old.HasValue() && row.New.HasValue() && static_cast<Real>(row.Old.Value) != 0) {
      char t[32];
      std::snprintf(t, sizeof t, "%.4Lf",
                    static_cast<Real>(row.New.Value) / static_cast<Real>(row.Old.Value));
      ratio = t;
    }
    text += Padded(row.Name, 34, false) + Padded(row.Unit, 16, false) +
            Padded(Cell(row.Old), 15, true) + Padded(Cell(row.New), 15, true) +
            Padded(ratio, 11, true) + "\n";
  }
  return text;
}
