#pragma once
// Page 12, the upper impellers' results, as the upper agitator dialogue shows it: the values of
// the design (upper_design.h) into the page record, and the pages the dialogue needs.

#include <vector>

#include "forms/page_requirements.h"
#include "gasmixer/upper_design.h"

class CalculationTrace;
class PageValues;
struct PageRecords;

// The 31 fields of page 12 into the page record.
void FillUpperAgitatorPage(const UpperCase& c, PageValues& page, CalculationTrace* trace = nullptr);
// The same into the WorkRecord, then copied whole into the ScreenDataRecord, as the dialogue
// shows the page.
void FillUpperAgitatorPage(const UpperCase& c, PageRecords& records,
                           CalculationTrace* trace = nullptr);

// Pages 12, 16 and 21 (13, 9 and 22 are the gassing impeller's).
std::vector<PageRequirement> UpperAgitatorPages();
