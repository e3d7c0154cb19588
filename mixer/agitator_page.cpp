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

constexpr int kDescriptionWidth = 66;  // what page 6 shows of ImpellerDescription
constexpr int kAgitatorPageFields = 39;

constexpr Real kMotorRatings[] = {1,  1.5, 2,   3,   5,   7.5, 10,  15,  20,  25,  30,  40, 50,
                                  60, 75,  100, 125, 150, 200, 250, 300, 400, 450, 500, 600};  // HP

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

void FillAgitatorPage(FormsState& forms, const AgitatorData& agitator,
                      const AgitatorSummary& summary) {
  PageValues page(forms, kAgitatorPage, forms.WorkRecord);
  page.SetString(1, agitator.ImpellerDescription.Get().substr(0, kDescriptionWidth));
  page.SetInteger(2, summary.WholeCount);
  for (int field = 3; field <= kAgitatorPageFields; ++field)
    page.SetReal(field, summary.Field[field]);
  forms.WorkToScreenData();
}

std::vector<PageRequirement> AgitatorSummaryPages() {
  // Steps 1-2 edit the count and the diameter (N)umber), steps 2-3 the diameter and the speed
  // (D)iameter, which takes back only the diameter).
  return {{kAgitatorPage, "S66 I R*37", "2 3 4"}};
}
