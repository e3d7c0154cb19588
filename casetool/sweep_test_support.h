#pragma once
// What the tests of casetool sweep share: the sweep run on a case file of the scratch directory,
// its CSV read into named columns, and a row held against the values a page showed.

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "casetool/case_report.h"
#include "casetool/case_tool_test_support.h"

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
};

// Every page value of the map is the row's cell, written as the JSON report writes it.
inline void ExpectRowShows(const Table& t, const std::vector<std::string>& row,
                           const std::map<std::string, Real48>& shown) {
  ASSERT_EQ(row.size(), t.Names.size());
  for (const auto& [name, value] : shown)
    EXPECT_EQ(row[t.Column(name)], value.IsValid() ? JsonReal(value) : "") << name;
}
