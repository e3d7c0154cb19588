// Every unit the designs give their inputs and results, and every unit of the report's page
// fields, is in the unit table: none is shown in SI under its US label.

#include <gtest/gtest.h>

#include <string>

#include "casetool/case_report.h"
#include "casetool/report_fields.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "design/units.h"

namespace {

TEST(UnitsCoverageTest, EveryUnitOfTheDesignsAndTheReportPagesIsInTheTable) {
  int count = 0;
  auto expectKnown = [&](std::string_view name, std::string_view unit) {
    EXPECT_TRUE(UnitKnown(unit)) << name << ": \"" << unit << "\"";
    ++count;
  };
  for (const auto& quantities :
       {MixerDesign::Inputs(), MixerDesign::Results(), GasDesign::Inputs(), GasDesign::Results()})
    for (const DesignQuantity& q : quantities) expectKnown(q.Name, q.Unit);
  for (int page = 1; page <= 29; ++page) {
    for (const ReportField& f : MixerReportFields(page)) expectKnown(f.Name, f.Unit);
    for (const ReportField& f : GasReportFields(page)) expectKnown(f.Name, f.Unit);
  }
  EXPECT_GT(count, 400);
}

}  // namespace
