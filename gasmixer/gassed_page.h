#pragma once
// Page 8, the gassing impeller's results, as the agitator menu shows it: the values of the
// design's results (gassed_results.h) into the page record, and the pages the dialogue needs.

#include <vector>

#include "forms/page_requirements.h"
#include "gasmixer/gassed_results.h"

class CalculationTrace;
class PageValues;
struct PageRecords;

// The six heat-transfer values into fields first to first + 5.
void FillHeatTransferFields(PageValues& page, int first, const WallHeatTransfer& heat);
// The 40 fields of page 8 into the page record.
void FillGassedAgitatorPage(const GassedCase& c, PageValues& page,
                            CalculationTrace* trace = nullptr);
// The same into the WorkRecord, then copied whole into the ScreenDataRecord, as the menu shows
// the page.
void FillGassedAgitatorPage(const GassedCase& c, PageRecords& records,
                            CalculationTrace* trace = nullptr);

// Page 8 and the overlay pages of the gassing impeller: 9, 10, 11, 13, 22 and the help pages.
std::vector<PageRequirement> GassedAgitatorPages();
