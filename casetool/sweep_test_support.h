#pragma once
// What the tests of casetool sweep share: the sweep run on a case file of the scratch directory,
// its CSV read into named columns, and a row held against the values a page showed.

#include <cctype>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "casetool/case_report.h"
#include "casetool/case_tool_test_support.h"
#include "design/units.h"

struct Table {
  std::vector<std::string> Names;  // the header's names without their units
  std::vector<std::vector<std::string>> Rows;
  int Column(const std::string& name) const {
    for (std::size_t i = 0; i < Names.size(); ++i)
      if (Names[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << "no column " << name;
    return 0;
  }
};

inline std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  for (std::string cell; std::getline(in, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.push_back("");
  return cells;
}

inline Table ParseCsv(const std::string& csv) {
  Table t;
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  for (const std::string& header : Split(line))
    t.Names.push_back(header.substr(0, header.find(" [")));
  while (std::getline(in, line)) t.Rows.push_back(Split(line));
  return t;
}

class SweepTest : public CaseToolTest {
 protected:
  Table Sweep(const std::vector<std::string>& varies, const std::string& file) {
    std::vector<std::string> args{"sweep"};
    for (const std::string& v : varies) args.insert(args.end(), {"--vary", v});
    args.push_back(PathOf(file));
    EXPECT_EQ(Tool(args), kExitOk) << err;
    return ParseCsv(out);
  }

  // The sweep over the points in SI units against the sweep over the same points in US units:
  // the same columns, each cell the US one converted by the unit table. The SI CSV.
  std::string ExpectSiSweepIsTheUsOneConverted(const std::vector<std::string>& usVaries,
                                               const std::vector<std::string>& siVaries,
                                               const std::string& file) {
    const Table us = Sweep(usVaries, file);
    std::istringstream usHeader(out.substr(0, out.find('\n')));
    std::vector<std::string> args{"sweep", "--units", "si"};
    for (const std::string& v : siVaries) args.insert(args.end(), {"--vary", v});
    args.push_back(PathOf(file));
    EXPECT_EQ(Tool(args), kExitOk) << err;
    const Table si = ParseCsv(out);
    EXPECT_EQ(si.Names, us.Names);
    EXPECT_EQ(si.Rows.size(), us.Rows.size());
    if (si.Names != us.Names || si.Rows.size() != us.Rows.size()) return out;
    int converted = 0;
    for (std::size_t c = 0; c < us.Names.size(); ++c) {
      std::string unit;
      std::getline(usHeader, unit, ',');
      const std::size_t bracket = unit.find(" [");
      unit =
          bracket == std::string::npos ? "-" : unit.substr(bracket + 2, unit.size() - bracket - 3);
      const Unit of = UnitOf(us.Names[c], unit);
      converted += of.Factor != 1 ? 1 : 0;
      for (std::size_t r = 0; r < us.Rows.size(); ++r) {
        SCOPED_TRACE(us.Names[c] + " [" + unit + "] " + us.Rows[r][c]);
        if (us.Rows[r][c].empty() ||
            !std::isdigit(static_cast<unsigned char>(us.Rows[r][c].back()))) {
          EXPECT_EQ(si.Rows[r][c], us.Rows[r][c]);
          continue;
        }
        const long double expected = std::stold(us.Rows[r][c]) * of.Factor + of.Offset;
        EXPECT_NEAR(static_cast<double>(std::stold(si.Rows[r][c])), static_cast<double>(expected),
                    1e-10 * std::fabs(static_cast<double>(expected)) + 1e-12);
      }
    }
    EXPECT_GT(converted, 8);
    return out;
  }
};

// Every page value of the map is the row's cell, written as the JSON report writes it.
inline void ExpectRowShows(const Table& t, const std::vector<std::string>& row,
                           const std::map<std::string, Real48>& shown) {
  ASSERT_EQ(row.size(), t.Names.size());
  for (const auto& [name, value] : shown)
    EXPECT_EQ(row[t.Column(name)], value.IsValid() ? JsonReal(value) : "") << name;
}
