#pragma once
// For the gas mixer's tests: pages built from what the modules declare of them (field kinds,
// string widths, steps), the fields laid out in reading order, so a dialogue runs exactly on
// the fields and edit orders the program relies on without a compiled screen library.

#include <sstream>
#include <string>
#include <vector>

#include "forms/page_requirements.h"
#include "forms/screen_library.h"

inline void AddRequiredPage(ScreenLibrary& library, const PageRequirement& requirement) {
  int page = requirement.Page;
  if (library.PageCount < page) {
    library.PageCount = page;
    library.PageImages.resize(page + 1);
    library.PageFields.resize(page + 1);
    library.PageSequences.resize(page + 1);
  }
  ScreenImage& image = library.PageImages[page];
  for (int i = 0; i < kImageBytes; i += 2) {
    image[i] = ' ';
    image[i + 1] = 0x1F;
  }
  FieldTable table{};
  int n = 0, row = 1, column = 1;
  std::istringstream tokens{std::string(requirement.Fields)};
  std::string token;
  while (tokens >> token) {
    int repeat = 1;
    std::size_t star = token.find('*');
    if (star != std::string::npos) {
      repeat = std::stoi(token.substr(star + 1));
      token = token.substr(0, star);
    }
    FieldDescriptor d{};
    switch (token[0]) {
      case 'R':
        d = {kRealField, 0, 0, 0, 12, 4};
        break;
      case 'I':
        d = {kIntegerField, 0, 0, 0, 6, 0};
        break;
      case 'C':
        d = {kCharField, 0, 0, 0, 1, 0};
        break;
      case 'B':
        d = {kBooleanField, 0, 0, 0, 5, 0};
        break;
      default:  // S<width>
        d = {kStringField, 0, 0, 0, static_cast<std::uint8_t>(std::stoi(token.substr(1))), 0};
        break;
    }
    for (int i = 0; i < repeat; ++i) {
      if (column + d.Width > 81) {
        ++row;
        column = 1;
      }
      d.Row = static_cast<std::uint8_t>(row);
      d.Column = static_cast<std::uint8_t>(column);
      table.Fields[n++] = d;
      column += d.Width + 1;
    }
  }
  table.Count = static_cast<std::uint8_t>(n);
  library.PageFields[page] = table;
  FieldSequence sequence{};
  std::istringstream steps{std::string(requirement.Steps)};
  int field = 0, k = 0;
  while (steps >> field) sequence.Steps[k++] = static_cast<std::uint8_t>(field);
  sequence.Steps[kSequenceBytes - 1] = static_cast<std::uint8_t>(k);
  library.PageSequences[page] = sequence;
}

inline void AddRequiredPages(ScreenLibrary& library, const std::vector<PageRequirement>& pages) {
  for (const PageRequirement& page : pages) AddRequiredPage(library, page);
}
