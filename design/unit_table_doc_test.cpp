// docs/units.md lists the unit table as design/units.cpp holds it: the same rows in the same
// order, each factor and offset to 12 significant digits. On a difference the test prints the
// rows the document should have.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "design/units.h"

namespace {

std::string DocNumber(Real x) {
  char text[64];
  std::snprintf(text, sizeof text, "%.12Lg", x);
  return text;
}

std::string RowOf(const Unit& unit) {
  return "| " + std::string(unit.Us) + " | " + std::string(unit.Si) + " | " +
         DocNumber(unit.Factor) + " | " + (unit.Offset != 0 ? DocNumber(unit.Offset) : "") + " |";
}

// The table rows of the document under the heading, in order.
std::vector<std::string> DocRows(const std::string& heading) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "docs" /
                   "units.md");
  EXPECT_TRUE(in) << "docs/units.md";
  std::vector<std::string> rows;
  bool under = false;
  int lineOfTable = 0;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind('#', 0) == 0) under = line == heading;
    if (!under || line.rfind('|', 0) != 0) {
      lineOfTable = 0;
      continue;
    }
    if (++lineOfTable > 2) rows.push_back(line);  // after the header and its rule
  }
  return rows;
}

void ExpectRows(const std::string& heading, const std::vector<std::string>& code) {
  const std::vector<std::string> doc = DocRows(heading);
  std::string all;
  for (const std::string& row : code) all += row + "\n";
  EXPECT_EQ(doc, code) << "docs/units.md, " << heading << ", should list:\n" << all;
}

TEST(UnitTableDocTest, TheDocumentListsTheTable) {
  std::vector<std::string> units;
  for (const Unit& unit : UnitTable()) units.push_back(RowOf(unit));
  ExpectRows("## The table", units);
  std::vector<std::string> named;
  for (const NamedUnit& n : NamedUnitTable())
    named.push_back("| " + std::string(n.Name) + " " + RowOf(n.Of) + " " + std::string(n.Why) +
                    " |");
  ExpectRows("## Quantities with an SI unit of their own", named);
}

}  // namespace
