#pragma once
// The named fields of each page a report captures, by the page's number in its program's screen
// library: a front end that shows the pages' values by name (the workbench) finds each value's
// field there, and so its kind and decimals in the library's field table.

#include <span>

#include "casetool/case_report.h"

// Mixer: the vessel (2), fluid (5), agitator (6) and shaft (14) pages. Gas mixer: the vessel (2),
// liquid (5), gas (6), gassed agitator (8) and upper agitator (12) pages. Empty for another page.
std::span<const ReportField> MixerReportFields(int page);
std::span<const ReportField> GasReportFields(int page);
