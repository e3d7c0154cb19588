/*
 * Turns a gassed design into the numbered fields of its result page. Stored figures come straight
 * from the case's blocks, while the gassed power, powers per volume, torques, holdup and heat
 * transfer are worked out by GassedPageValuesOf at the moment of display. The variant for the menu
 * builds the page in the work record, rewrites the two level texts in the page's units and then
 * copies the record to the screen. The case is const here, so the design has to be up to date
 * beforehand.
 */
#include "gasmixer/gassed_page.h"

#include "forms/page_records.h"
#include "forms/page_values.h"
#include "vessel/vessel_menu.h"

// The order of the fields is fixed by the page: with first = 35 the full heating value lands in
// field 40, the last one.
void FillHeatTransferFields(PageValues& page, int first, const WallHeatTransfer& heat) {
  page.SetReal(first, heat.ProcessFilm);
  page.SetReal(first + 1, heat.ProcessFilmTimes165);
  page.SetReal(first + 2, heat.OverallCoolingReduced);
  page.SetReal(first + 3, heat.OverallHeatingReduced);
  page.SetReal(first + 4, heat.OverallCoolingFull);
  page.SetReal(first + 5, heat.OverallHeatingFull);
}

void FillGassedAgitatorPage(const GassedCase& c, PageValues& page, CalculationTrace* trace) {
  const AgitatorBlock& a = c.Agitator;
  const LiquidBlock& l = c.Liquid;
  const GassedPageValues p = GassedPageValuesOf(c, trace);
  page.SetString(1, c.Vessel.CaseTitle.Get());
  page.SetReal(2, a.PowerPerVolume);
  page.SetReal(3, a.AgitatedKlaBase);
  page.SetReal(4, a.AgitatedKlaPerHenry);
  page.SetReal(5, a.AgitatedRefKla);
  page.SetReal(6, a.AgitatedSysKla);
  page.SetReal(7, a.AgitatedRefRate);
  page.SetReal(8, a.AgitatedSysRate);
  page.SetString(9, c.Vessel.LiquidLevelText.Get());
  page.SetString(10, a.GassedLevelText.Get());
  page.SetString(11, a.ImpellerDescriptionShort.Get());
  page.SetReal(12, a.MinimumPowerPerVolume);
  page.SetReal(13, a.TripleMinimumPower);
  page.SetReal(14, a.DiameterRatio);
  page.SetReal(15, a.ImpellerDiameter);
  page.SetReal(16, a.ImpellerSpeed);
  page.SetReal(17, p.GassedPowerPer1000Gallons);
  page.SetReal(18, p.UngassedPowerPer1000Gallons);
  page.SetReal(19, p.AgitatedHoldup);
  page.SetReal(20, p.GassedPower);
  page.SetReal(21, a.UngassedPower);
  page.SetReal(22, a.GassedPowerRatio);
  page.SetReal(23, p.GassedTorque);
  page.SetReal(24, p.UngassedTorque);
  page.SetReal(25, a.AerationNumber);
  page.SetReal(26, a.DispersionIndex);
  page.SetReal(27, a.TipSpeed);
  page.SetReal(28, a.ShearRate);
  page.SetReal(29, p.MeanShearRate);
  page.SetReal(30, a.ReynoldsNumber);
  page.SetReal(31, l.MixturePrandtl);
  page.SetReal(32, a.PowerNumber);
  page.SetReal(33, a.PumpingNumber);
  page.SetReal(34, a.PumpingCapacity);
  FillHeatTransferFields(page, 35, p.Heat);
}

std::vector<PageRequirement> GassedAgitatorPages() {
  // The layout has to match the fields that FillGassedAgitatorPage sets: 1 + 7 + 2 + 1 + 29 = 40,
  // with texts at 1, 9, 10 and 11 and reals elsewhere.
  return {
      {8, "S67 R*7 S7 S7 S42 R*29", "1"},
      {9, "R", "1 1"},
      {10, "R*19", "19"},
      {11, "R", "1"},
      {13, "I R", "1 2"},
      {22, "R R", "1 2 1"},
      {25, "", ""},
      {26, "", ""},
      {27, "", ""},
  };
}

void FillGassedAgitatorPage(const GassedCase& c, PageRecords& records, CalculationTrace* trace) {
  PageValues work(records, kGassedAgitatorPage, records.WorkRecord);
  FillGassedAgitatorPage(c, work, trace);
  // The levels' texts in the units of the page.
  work.SetString(9, LiquidLevelText(c.Vessel.LiquidLevelText.Get(), records.Units));
  work.SetString(10, LiquidLevelText(c.Agitator.GassedLevelText.Get(), records.Units));
  // The copy comes last; made earlier, the screen would keep the level texts as the case stores
  // them.
  records.WorkToScreenData();
}
