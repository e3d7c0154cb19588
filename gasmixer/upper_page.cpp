/*
 * Puts the upper impellers' results into page 12, taking stored values straight from the case
 * blocks and derived ones from a single UpperPageValuesOf call. One overload fills a given page;
 * the other runs it on the work record and then copies that to the screen data.
 */
#include "gasmixer/upper_page.h"

#include "forms/page_records.h"
#include "forms/page_values.h"
#include "gasmixer/gassed_page.h"

void FillUpperAgitatorPage(const UpperCase& c, PageValues& page, CalculationTrace* trace) {
  const UpperBlock& u = c.Upper;
  const AgitatorBlock& a = c.Gassed.Agitator;
  const LiquidBlock& l = c.Gassed.Liquid;
  const int count = u.UpperCount.Get();
  const UpperPageValues p = UpperPageValuesOf(c, trace);
  page.SetInteger(1, count);
  page.SetReal(2, a.UngassedPower);
  page.SetReal(3, a.GassedPower);
  page.SetInteger(4, count);
  page.SetReal(5, p.UpperUngassedPowerAll);
  page.SetReal(6, p.UpperGassedPowerAll);
  page.SetReal(7, p.TotalUngassedPower);
  page.SetReal(8, p.TotalGassedPower);
  page.SetString(9, u.UpperDescription.Get());
  page.SetReal(10, u.UpperDiameterRatio);
  page.SetReal(11, u.UpperDiameter);
  // Read from the gassing impeller's block, not from UpperSpeed.
  page.SetReal(12, a.ImpellerSpeed);
  page.SetReal(13, u.UpperGassedPowerPerVolume);
  page.SetReal(14, p.UpperUngassedPowerPerVolume);
  page.SetReal(15, u.HoldupFactor);
  page.SetReal(16, u.UpperGassedPower);
  page.SetReal(17, u.UpperUngassedPower);
  page.SetReal(18, u.UpperPowerNumber);
  page.SetReal(19, p.UpperGassedTorque);
  page.SetReal(20, p.UpperUngassedTorque);
  page.SetReal(21, u.UpperTipSpeed);
  page.SetReal(22, u.UpperReynolds);
  page.SetReal(23, u.UpperPumpingNumber);
  page.SetReal(24, l.MixturePrandtl);
  page.SetReal(25, u.UpperPumpingCapacity);
  // Heat transfer takes the last six fields, 26 to 31.
  FillHeatTransferFields(page, 26, p.Heat);
}

// The page 12 layout must match the setters by number and type: four fields, R*4 for 5 to 8, S48
// for the description in 9, then R*22 for 10 to 31.
std::vector<PageRequirement> UpperAgitatorPages() {
  return {
      {12, "I R R I R*4 S48 R*22", "1"},
      {16, "C", "1"},
      {21, "R", "1"},
  };
}

void FillUpperAgitatorPage(const UpperCase& c, PageRecords& records, CalculationTrace* trace) {
  PageValues work(records, kUpperAgitatorPage, records.WorkRecord);
  FillUpperAgitatorPage(c, work, trace);
  // Must follow the fill, or the screen data would receive the work record's earlier contents.
  records.WorkToScreenData();
}
