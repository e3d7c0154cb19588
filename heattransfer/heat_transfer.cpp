/*
 * Works out wall coefficients as a chain: a Nusselt number gives the base film, which is scaled,
 * corrected for the viscosity at a heated or cooled wall, optionally reduced, and finally put in
 * series with a service-side resistance. The public functions each run the chain from the inputs
 * as far as they need. The local helpers do one link each from the previous result, which lets
 * ReducedWallCoefficients share the common links. A trace only records the steps and does not
 * change the values.
 */
#include "heattransfer/heat_transfer.h"

#include "design/constants.h"
#include "numcore/calculation_trace.h"
#include "numcore/piecewise.h"
#include "numcore/power.h"

namespace {

// Shared by the two outer bands of the exponent table, which use the same constant.
constexpr std::string_view kOutsideBand = "{mu} <= 0.2 or >= 2000 cP";

// A film or overall coefficient from the one before it, recorded as such.
Real48 Coefficient(CalculationTrace* trace, std::string_view quantity, std::string_view formula,
                   std::initializer_list<TraceInput> inputs, Real48 value) {
  // The value arrives already computed, so recording cannot alter what is returned.
  Trace(trace, {.Quantity = quantity,
                .Formula = formula,
                .Inputs = inputs,
                .Value = value,
                .Unit = "Btu/h ft2 F"});
  return value;
}

// Each coefficient from the one it is worked out from, so that a caller that needs several of
// them works each out once.
Real48 ScaledFrom(Real48 h0, CalculationTrace* trace) {
  return Coefficient(trace, "ProcessFilmScaled", "1.54 * {h0}", {{"h0", h0}}, 1.54 * h0);
}
// As e is positive, this raises the film: with e = 0.14 the factor is 1.4^0.14 = 1.048.
Real48 HeatingFrom(Real e, Real48 scaled, CalculationTrace* trace) {
  return Coefficient(trace, "ProcessFilmHeating", "1.4^{e} * {h}", {{"e", e}, {"h", scaled}},
                     Power(1.4, e) * scaled);
}
// The base below 1 lowers the film instead: 0.35^0.14 = 0.863.
Real48 CoolingFrom(Real e, Real48 scaled, CalculationTrace* trace) {
  return Coefficient(trace, "ProcessFilmCooling", "0.35^{e} * {h}", {{"e", e}, {"h", scaled}},
                     Power(0.35, e) * scaled);
}
Real48 ReducedHeatingFrom(Real48 h, CalculationTrace* trace) {
  return Coefficient(trace, "ReducedFilmHeating", "0.65 * {h}", {{"h", h}}, 0.65 * h);
}
Real48 ReducedCoolingFrom(Real48 h, CalculationTrace* trace) {
  return Coefficient(trace, "ReducedFilmCooling", "0.65 * {h}", {{"h", h}}, 0.65 * h);
}
// The variant picks the service film and the trace label but does not reduce the film; the caller
// must pass the one that matches. With a film of 200, area ratio 1 and Reduced, U = 1 / (1/200 +
// 1/145.83) = 84.3, below either film.
Real48 OverallCoolingFrom(Real film, Real areaRatio, OverallVariant variant,
                          CalculationTrace* trace) {
  const bool reduced = variant == OverallVariant::Reduced;
  Real48 hs = ServiceFilmCoefficient(reduced ? ServiceVariant::A : ServiceVariant::B);
  return Coefficient(trace, reduced ? "OverallCoolingReducedFilm" : "OverallCoolingFullFilm",
                     "1 / (1/({A} * {h}) + 1/{hs})", {{"A", areaRatio}, {"h", film}, {"hs", hs}},
                     1.0 / (1.0 / (areaRatio * film) + 1.0 / hs));
}
// Both variants use the same fixed resistance, so here the variant changes only the label. A film
// of 300 at area ratio 1 gives 1 / (0.00333333 + 0.000666667) = 250, and no film, however large,
// brings U above about 1500.
Real48 OverallHeatingFrom(Real film, Real areaRatio, OverallVariant variant,
                          CalculationTrace* trace) {
  const bool reduced = variant == OverallVariant::Reduced;
  return Coefficient(trace, reduced ? "OverallHeatingReducedFilm" : "OverallHeatingFullFilm",
                     "1 / (1/({A} * {h}) + 0.000666667)", {{"A", areaRatio}, {"h", film}},
                     1.0 / (1.0 / (areaRatio * film) + Stored(0.000666667)));
}

}  // namespace

Real PrandtlNumber(Real mu, Real cp, Real k) { return kPrandtlFactor * mu * cp / k; }

// The 12 turns feet into inches: 1000 gal less a 252 gal head is 100 ft3, which over 50 ft2 stands
// 2 ft, or 24 in. A batch smaller than the head gives a negative level.
Real LiquidLevelAboveTangent(Real liquidVolume, Real headVolume, Real crossSectionArea) {
  return (liquidVolume - headVolume) / kGallonsPerCubicFoot * 12.0 / crossSectionArea;
}

Real48 ProcessFilmBase(const HeatTransferInputs& in, CalculationTrace* trace) {
  Real L = LiquidLevelAboveTangent(in.LiquidVolume, in.HeadVolume, in.CrossSectionArea);
  Real Nu;
  // Exactly 200 takes the lower formula. The two need not meet there: leaving out the Prandtl
  // term, the lower gives 16.9 and the upper 28.1 times its geometry terms, so results can jump.
  const bool turbulent = in.Re > 200.0;
  if (turbulent) {
    // L + HeadDepth must be positive, because the ratio is raised to a fractional power.
    Nu = 0.85 * Power(in.Re, 0.66) * Power(in.Pr, 0.33) * Power(in.D / in.T, 0.13) *
         Power(in.T / (L + in.HeadDepth), 0.56);
  } else {
    Nu = 2.9 * Power(in.Re, 0.333) * Power(in.Pr, 0.33);
  }
  // T is in inches but k is per foot, hence the division by 12; D/T above needs no conversion.
  Real48 h0 = Nu * in.k / (in.T / 12.0);
  // Untraced calls skip building the records, with h0 already in its final form.
  if (trace == nullptr) return h0;
  Trace(
      trace,
      {.Quantity = "Nusselt number",
       .Formula = turbulent ? "0.85 * {Re}^0.66 * {Pr}^0.33 * ({D}/{T})^0.13 * ({T} / ({L} "
                              "+ {Hd}))^0.56"
                            : "2.9 * {Re}^0.333 * {Pr}^0.33",
       .Inputs =
           {{"Re", in.Re}, {"Pr", in.Pr}, {"D", in.D}, {"T", in.T}, {"L", L}, {"Hd", in.HeadDepth}},
       .Value = Nu,
       .Branch = turbulent ? "wall film: {Re} > 200" : "wall film: {Re} <= 200",
       .Note = turbulent ? "L, the liquid level above the bottom tangent line"
                         : "no geometry terms below Re = 200"});
  return Coefficient(trace, "ProcessFilm", "{Nu} * {k} / ({T}/12)",
                     {{"Nu", Nu}, {"k", in.k}, {"T", in.T}}, h0);
}

Real48 ProcessFilmScaled(const HeatTransferInputs& in, CalculationTrace* trace) {
  return ScaledFrom(ProcessFilmBase(in, trace), trace);
}

Real ViscosityRatioExponent(Real mu, CalculationTrace* trace) {
  // The exponent of the viscosity ratio by the band of mu, cP: a correlation strictly inside
  // 0.2 to 2000, the constant 0.14 at the limits and outside.
  static const Interval<Real> kExponent[] = {
      {Stored(0.2), "0.14", [](Real) { return Real(0.14); }, false, kOutsideBand},
      {2000, "0.1 * ({mu} * 0.00008621)^-0.21",
       [](Real mu) { return 0.1 * Power(mu * 0.00008621, -0.21); }, true, "0.2 < {mu} < 2000 cP"},
      {kNoUpperLimit, "0.14", [](Real) { return Real(0.14); }, false, kOutsideBand}};
  // The flag in each row settles its limit: false keeps 0.2 in the first band, true passes 2000 on
  // to the last. Just above 0.2 cP the correlation gives about 1.00 against 0.14 at the limit,
  // while just below 2000 it gives about 0.145, so only the lower edge has a large step.
  const std::size_t i = IntervalIndex(kExponent, mu);
  const Real e = kExponent[i].F(mu);
  // Formula and branch come from the same row as the value, so the record cannot name another
  // band.
  Trace(trace, {.Quantity = "viscosity ratio exponent e",
                .Formula = kExponent[i].Formula,
                .Inputs = {{"mu", mu}},
                .Value = e,
                .Branch = kExponent[i].Name});
  return e;
}

Real48 ProcessFilmHeating(const HeatTransferInputs& in, CalculationTrace* trace) {
  // The exponent is worked out before the film, which also puts its trace call ahead of the
  // film's.
  Real e = ViscosityRatioExponent(in.mu, trace);
  Real48 scaled = ProcessFilmScaled(in, trace);
  return HeatingFrom(e, scaled, trace);
}

Real48 ProcessFilmCooling(const HeatTransferInputs& in, CalculationTrace* trace) {
  Real e = ViscosityRatioExponent(in.mu, trace);
  Real48 scaled = ProcessFilmScaled(in, trace);
  return CoolingFrom(e, scaled, trace);
}

Real48 ReducedFilmHeating(const HeatTransferInputs& in, CalculationTrace* trace) {
  return ReducedHeatingFrom(ProcessFilmHeating(in, trace), trace);
}

Real48 ReducedFilmCooling(const HeatTransferInputs& in, CalculationTrace* trace) {
  return ReducedCoolingFrom(ProcessFilmCooling(in, trace), trace);
}

// Depends on nothing in the batch or vessel, so for a positive process film it caps the cooling U:
// below 145.83 for A and below 297.92 for B.
Real48 ServiceFilmCoefficient(ServiceVariant variant) {
  if (variant == ServiceVariant::A)
    return 0.023 * Power(274420.224, 0.6) * Power(4.7, 0.333) * 2.357563851 * 0.8766;
  return 0.023 * Power(299520.0, 0.66) * Power(4.7, 0.333) * 2.16 * 0.8703;
}

Real48 OverallCooling(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant,
                      CalculationTrace* trace) {
  // The film is chosen by the same variant that later selects the service film, which keeps the
  // pair consistent.
  Real film = variant == OverallVariant::Reduced ? ReducedFilmCooling(in, trace).Get()
                                                 : ProcessFilmCooling(in, trace).Get();
  return OverallCoolingFrom(film, areaRatio, variant, trace);
}

Real48 OverallHeating(const HeatTransferInputs& in, Real areaRatio, OverallVariant variant,
                      CalculationTrace* trace) {
  const bool reduced = variant == OverallVariant::Reduced;
  Real film = reduced ? ReducedFilmHeating(in, trace).Get() : ProcessFilmHeating(in, trace).Get();
  return OverallHeatingFrom(film, areaRatio, variant, trace);
}

// Called one by one, the five public functions would each evaluate ProcessFilmBase again. Here the
// base film, exponent and scaled film are computed once and shared by heating and cooling.
WallCoefficients ReducedWallCoefficients(const HeatTransferInputs& in) {
  WallCoefficients w;
  w.ProcessFilm = ProcessFilmBase(in);
  const Real e = ViscosityRatioExponent(in.mu);
  // Held as Real48, the type ProcessFilmScaled returns, so the later links start from the same
  // stored value as in the separate functions.
  const Real48 scaled = ScaledFrom(w.ProcessFilm, nullptr);
  w.ReducedFilmHeating = ReducedHeatingFrom(HeatingFrom(e, scaled, nullptr), nullptr);
  w.ReducedFilmCooling = ReducedCoolingFrom(CoolingFrom(e, scaled, nullptr), nullptr);
  // The overall coefficients read the reduced films from w, so those must be set first.
  w.OverallCoolingReducedFilm =
      OverallCoolingFrom(w.ReducedFilmCooling.Get(), 1.0, OverallVariant::Reduced, nullptr);
  w.OverallHeatingReducedFilm =
      OverallHeatingFrom(w.ReducedFilmHeating.Get(), 1.0, OverallVariant::Reduced, nullptr);
  return w;
}
