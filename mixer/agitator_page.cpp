#include "mixer/agitator_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "numcore/calculation_trace.h"
#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "mixer/impellers.h"
#include "vessel/vessel_data.h"

namespace {

constexpr Real kPi = 3.14159265358979323846L;
constexpr Real kGallonsPerCubicFoot = 7.48;
constexpr int kDescriptionWidth = 66;  // what page 6 shows of ImpellerDescription

constexpr Real kMotorRatings[] = {1,  1.5, 2,   3,   5,   7.5, 10,  15,  20,  25,  30,  40, 50,
                                  60, 75,  100, 125, 150, 200, 250, 300, 400, 450, 500, 600};  // HP

// The values page 6 derives from the results, each with its formula as the page forms it.
void TraceSummaryValues(CalculationTrace& trace, const PageValues& page,
                        const AgitatorData& agitator, const FluidData& fluid,
                        const HeatTransferInputs& heat) {
  const Real D = agitator.ImpellerDiameter, N = agitator.ImpellerSpeed, n = agitator.ImpellerCount;
  const Real P = agitator.AgitatorPower, V = fluid.LiquidVolume;
  trace.Add({.Quantity = "PrandtlNumber",
             .Formula = "2.42 * {mu} * {cp} / {k}",
             .Inputs = {{"mu", fluid.MixtureViscosity},
                        {"cp", fluid.MixtureHeatCapacity},
                        {"k", fluid.MixtureConductivity}},
             .Value = heat.Pr});
  trace.Add({.Quantity = "TipSpeed",
             .Formula = "{D}/12 * {N} * pi",
             .Inputs = {{"D", D}, {"N", N}},
             .Value = page.GetReal48(11),
             .Unit = "ft/min"});
  const Real48 turnover = page.GetReal48(18);
  trace.Add({.Quantity = "TurnoverTime",
             .Formula = "{V} * 60 / 7.48 / ({n} * {Q})",
             .Inputs = {{"V", V}, {"n", n}, {"Q", agitator.PumpingCapacity}},
             .Value = turnover,
             .Unit = "s",
             .Outside = !turnover.IsValid(),
             .Note = turnover.IsValid() ? "" : "no flow: the turnover time has no value"});
  trace.Add({.Quantity = "PowerPer1000Gallons",
             .Formula = "{P} * {f} * 1000 / {V}",
             .Inputs = {{"P", P}, {"f", agitator.PositionFactor}, {"V", V}},
             .Value = page.GetReal48(22),
             .Unit = "HP/1000 gal"});
}

}  // namespace

Real MotorRating(Real P, CalculationTrace* trace) {
  constexpr int kCount = static_cast<int>(std::size(kMotorRatings));
  if (!std::isfinite(P)) return P;  // no power, no rating
  int i = 1;
  // The quotient as a stored value holds it: a power of exactly 0.87 times a rating takes that
  // rating.
  Real required = Stored(P / 0.87L);
  while (required > kMotorRatings[i - 1] && i < kCount) ++i;
  const bool above = required > kMotorRatings[kCount - 1];
  Trace(trace, {.Quantity = "MotorRating",
                .Formula = "rating({Pm})",
                .Inputs = {{"P", P}, {"Pm", required}},
                .Value = kMotorRatings[i - 1],
                .Unit = "HP",
                .Outside = above,
                .Note = above ? "P/0.87 is above the largest rating of the table: 600 HP shown"
                              : "the smallest standard rating not below Pm = P/0.87"});
  return kMotorRatings[i - 1];
}

HeatTransferInputs MixerHeatTransferInputs(const AgitatorData& agitator, const FluidData& fluid,
                                           const VesselData& vessel) {
  return HeatTransferInputs{
      agitator.ReynoldsNumber,
      Real48(PrandtlNumber(fluid.MixtureViscosity, fluid.MixtureHeatCapacity,
                           fluid.MixtureConductivity)),
      agitator.ImpellerDiameter,
      vessel.VesselDiameter,
      fluid.MixtureConductivity,
      fluid.MixtureViscosity,
      fluid.LiquidVolume,
      vessel.HeadVolume,
      vessel.CrossSectionArea,
      vessel.HeadDepth,
  };
}

void FillAgitatorPage(FormsState& forms, const AgitatorData& agitator, const FluidData& fluid,
                      const VesselData& vessel, CalculationTrace* trace) {
  Real D = agitator.ImpellerDiameter;
  Real N = agitator.ImpellerSpeed;
  Real n = agitator.ImpellerCount;
  Real V = fluid.LiquidVolume;
  Real P = agitator.AgitatorPower;
  Real Q = agitator.PumpingCapacity;
  PageValues page(forms, kAgitatorPage, forms.WorkRecord);
  page.SetString(1, agitator.ImpellerDescription.Get().substr(0, kDescriptionWidth));
  page.SetInteger(2, WholeCount(n));
  page.SetReal(3, D);
  page.SetReal(4, N);
  page.SetReal(5, D / vessel.VesselDiameter);
  page.SetReal(6, agitator.ReynoldsNumber);
  page.SetReal(7, agitator.PowerNumber);
  const HeatTransferInputs heat = MixerHeatTransferInputs(agitator, fluid, vessel);
  page.SetReal(8, heat.Pr);
  page.SetReal(9, agitator.PumpingNumber);
  page.SetReal(10, agitator.BottomPositionFactor);
  page.SetReal(11, D / 12.0 * N * kPi);  // tip speed, ft/min
  page.SetReal(12, agitator.PositionFactor);
  page.SetReal(13, agitator.ShearRate);
  page.SetReal(14, Q);
  page.SetReal(15, Traced(trace, {.Quantity = "MeanShearRate",
                                  .Formula = "{S} / 2.3",
                                  .Inputs = {{"S", agitator.ShearRate}},
                                  .Value = agitator.ShearRate / 2.3,
                                  .Unit = "1/s"}));
  page.SetReal(16, agitator.BulkVelocity);
  page.SetReal(17, agitator.BlendTime);
  page.SetReal(18, V * 60.0 / kGallonsPerCubicFoot / (n * Q));  // turnover time, s
  page.SetReal(19, P);
  const Real torque = ShaftTorque(agitator, trace);  // in lbf
  page.SetReal(20, Traced(trace, {.Quantity = "ShaftTorque",
                                  .Formula = "{T} / 12",
                                  .Inputs = {{"T", torque}},
                                  .Value = torque / 12.0,
                                  .Unit = "ft lbf"}));
  page.SetReal(21, Traced(trace, {.Quantity = "PowerTimesPositionFactor",
                                  .Formula = "{P} * {f}",
                                  .Inputs = {{"P", P}, {"f", agitator.PositionFactor}},
                                  .Value = P * agitator.PositionFactor,
                                  .Unit = "HP"}));
  page.SetReal(22, P * agitator.PositionFactor * 1000.0 / V);  // HP per 1000 gal
  page.SetReal(23, MotorRating(P, trace));
  page.SetReal(24, Traced(trace, {.Quantity = "AgitationScale",
                                  .Formula = "{v} / 6",
                                  .Inputs = {{"v", agitator.BulkVelocity}},
                                  .Value = agitator.BulkVelocity / 6.0}));
  const Real48 coefficients[5] = {
      ProcessFilmBase(heat, trace),
      ReducedFilmHeating(heat, trace),
      ReducedFilmCooling(heat, trace),
      OverallCooling(heat, 1.0, OverallVariant::Reduced, trace),
      OverallHeating(heat, 1.0, OverallVariant::Reduced, trace),
  };
  const char* const names[5] = {"ProcessFilm", "ReducedFilmHeating", "ReducedFilmCooling",
                                "OverallCoolingReducedFilm", "OverallHeatingReducedFilm"};
  for (int i = 0; i < 5; ++i) {
    const Real h = coefficients[i];
    const std::string name = names[i];
    page.SetReal(25 + i, coefficients[i]);
    page.SetReal(30 + i, Traced(trace, {.Quantity = name + "Times1.5",
                                        .Formula = "{h} * 1.5",
                                        .Inputs = {{"h", h}},
                                        .Value = h * 1.5,
                                        .Unit = "Btu/h ft2 F"}));
    page.SetReal(35 + i, Traced(trace, {.Quantity = name + "Times1.3",
                                        .Formula = "{h} * 1.3",
                                        .Inputs = {{"h", h}},
                                        .Value = h * 1.3,
                                        .Unit = "Btu/h ft2 F"}));
  }
  if (trace != nullptr) TraceSummaryValues(*trace, page, agitator, fluid, heat);
  forms.WorkToScreenData();
}

std::vector<PageRequirement> AgitatorSummaryPages() {
  // Steps 1-2 edit the count and the diameter (N)umber), steps 2-3 the diameter and the speed
  // (D)iameter, which takes back only the diameter).
  return {{kAgitatorPage, "S66 I R*37", "2 3 4"}};
}
