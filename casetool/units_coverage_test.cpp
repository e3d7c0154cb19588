// Every unit the designs give their inputs and results, and every unit of the vessel page's
// report fields, is in the unit table: none is shown in SI under its US label.

#include <gtest/gtest.h>

#include <string>

#include "casetool/case_report.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "design/units.h"

namespace {

TEST(UnitsCoverageTest, EveryUnitOfTheDesignsAndTheVesselPageIsInTheTable) {
  int count = 0;
  auto expectKnown = [&](std::string_view name, std::string_view unit) {
    EXPECT_TRUE(UnitKnown(unit)) << name << ": \"" << unit << "\"";
    ++count;
  };
  for (const auto& quantities :
       {MixerDesign::Inputs(), MixerDesign::Results(), GasDesign::Inputs(), GasDesign::Results()})
    for (const DesignQuantity& q : quantities) expectKnown(q.Name, q.Unit);
  for (const ReportField& f : VesselPageFields()) expectKnown(f.Name, f.Unit);
  EXPECT_GT(count, 200);
}

}  // namespace
