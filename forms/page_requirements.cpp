/*
 * Compares a page of the screen library with what a module declares and gathers the differences in
 * one string. ParseFields expands the field spec to one entry per field, which is set against the
 * page's table; the listed steps are then set against its edit order. A page the library lacks or
 * a bad spec returns at once.
 */
#include "forms/page_requirements.h"

#include <sstream>

namespace {

struct Expected {
  std::uint8_t Kind;
  int Width;  // strings only
};

bool ParseFields(std::string_view spec, std::vector<Expected>& out, std::string& error) {
  std::istringstream in{std::string(spec)};
  std::string token;
  while (in >> token) {
    int repeat = 1;
    std::size_t star = token.find('*');
    // "R*11" splits into the token "R" and the repeat 11; without a star the token stands for one
    // field.
    if (star != std::string::npos) {
      repeat = std::stoi(token.substr(star + 1));
      token = token.substr(0, star);
    }
    Expected e{};
    switch (token[0]) {
      case 'R':
        e.Kind = kRealField;
        break;
      case 'I':
        e.Kind = kIntegerField;
        break;
      case 'C':
        e.Kind = kCharField;
        break;
      case 'B':
        e.Kind = kBooleanField;
        break;
      case 'S':
        e.Kind = kStringField;
        // "S12" expects a string of width 12; for the other kinds Width stays 0 and is not
        // compared.
        e.Width = std::stoi(token.substr(1));
        break;
      default:
        error = "bad field token " + token;
        return false;
    }
    for (int i = 0; i < repeat; ++i) out.push_back(e);
  }
  return true;
}

const char* KindName(int kind) {
  switch (kind) {
    case kBooleanField:
      return "boolean";
    case kRealField:
      return "real";
    case kIntegerField:
      return "integer";
    case kStringField:
      return "string";
    case kCharField:
      return "char";
    default:
      return "no kind";
  }
}

}  // namespace

std::string CheckPage(const ScreenLibrary& library, const PageRequirement& requirement) {
  std::ostringstream problems;
  int page = requirement.Page;
  if (!library.HasPage(page)) return "page " + std::to_string(page) + " is not in the library";
  const FieldTable& table = library.PageFields[page];
  std::vector<Expected> expected;
  std::string error;
  if (!ParseFields(requirement.Fields, expected, error)) return error;
  int n = FieldCount(table);
  if (n != static_cast<int>(expected.size()))
    problems << "page " << page << " has " << n << " fields, the module needs " << expected.size()
             << "; ";
  // Stops at the end of the shorter list, so after a wrong count the shared fields are still
  // compared.
  for (int j = 1; j <= n && j <= static_cast<int>(expected.size()); ++j) {
    const FieldDescriptor& d = table.Fields[j - 1];
    const Expected& e = expected[j - 1];
    if (d.Kind != e.Kind)
      problems << "page " << page << " field " << j << " is " << KindName(d.Kind) << ", needs "
               << KindName(e.Kind) << "; ";
    else if (e.Kind == kStringField && d.Width != e.Width)
      problems << "page " << page << " field " << j << " is a string of width " << int(d.Width)
               << ", needs " << e.Width << "; ";
    // Stands outside the chain above, so a zero width is told even when the kind is also wrong.
    if (d.Width == 0) problems << "page " << page << " field " << j << " has no width; ";
  }
  std::istringstream steps{std::string(requirement.Steps)};
  int field = 0;
  int k = 0;
  while (steps >> field) {
    ++k;
    int got = library.PageSequences[page].Steps[k - 1];
    if (got != field)
      problems << "page " << page << " step " << k << " edits field " << got << ", needs " << field
               << "; ";
  }
  // The last byte must equal the number of steps listed: "1 3 5 7 4 6" needs 6. With no steps
  // listed the page's count is not checked.
  if (k > 0 && library.PageSequences[page].Steps[kSequenceBytes - 1] != k)
    problems << "page " << page << " step count is "
             << int(library.PageSequences[page].Steps[kSequenceBytes - 1]) << ", needs " << k
             << "; ";
  return problems.str();
}
