#include "mixer/agitator_page.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

#include "forms/forms_state.h"
#include "forms/page_values.h"
#include "mixer/agitator_correlations.h"
#include "mixer/agitator_data.h"
#include "mixer/fluid_data.h"
#include "mixer/impellers.h"
#include "numcore/calculation_trace.h"
#include "vessel/vessel_data.h"

namespace {

constexpr int kDescriptionWidth = 66;  // what page 6 shows of ImpellerDescription
constexpr int kAgitatorPageFields = 39;

}  // namespace

void FillAgitatorPage(PageRecords& forms, const AgitatorData& agitator,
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
