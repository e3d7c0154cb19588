#pragma once
// The two page records of a program with the screen library whose field tables place the
// values in them: all that filling a page's values needs, and all that its printed text needs
// besides the page itself. The forms framework's state is built on it; a run without a screen
// (the headless reports) holds one of its own.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "design/units.h"
#include "forms/screen_library.h"

struct PageRecords {
  explicit PageRecords(int recordSize)
      : ScreenDataRecord(recordSize, 0), WorkRecord(recordSize, 0) {}

  ScreenLibrary Library;
  // The units of the library's pages and of the texts filled into them: the fields of an SI
  // library show and take their values in SI units; the records keep the US values.
  UnitSystem Units = UnitSystem::Us;
  std::vector<std::uint8_t> ScreenDataRecord;  // the values of the page being worked on
  std::vector<std::uint8_t> WorkRecord;        // the module's copy, same size

  int RecordSize() const { return static_cast<int>(ScreenDataRecord.size()); }
  void ClearScreenData() { std::fill(ScreenDataRecord.begin(), ScreenDataRecord.end(), 0); }
  void ScreenDataToWork() { WorkRecord = ScreenDataRecord; }
  void WorkToScreenData() { ScreenDataRecord = WorkRecord; }
};
