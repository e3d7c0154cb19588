#pragma once
// For the gas mixer's tests: the worked example of the gassed agitator. A 72 in vessel with
// 2:1 heads (211.52 gal each, 28.2743 ft2, heads 18 in deep) holding 1500 gal of a water-like
// liquid (62.4 lb/ft3, 1 cP, Pr 6.9), sparged at a mean 0.05 ft/s (84.823 ft3/min at the
// sparger), 2 psia of solute, Henry's constant 2043.09, diffusivity 2e-5 cm2/s.

#include "gasmixer/case_blocks.h"

inline void FillExampleCase(VesselBlock& vessel, LiquidBlock& liquid, GasBlock& gas) {
  vessel.VesselDiameter = 72;
  vessel.StraightSide = 72;
  vessel.HeadTypeCode = '3';
  vessel.HeadVolume = 211.52;
  vessel.CrossSectionArea = 28.274333882;
  vessel.HeadDepth = 18;
  vessel.CaseTitle = "Fermenter F-101";
  vessel.LiquidLevelText = "  59.3";
  liquid.LiquidVolume = 1500;
  liquid.MixtureDensity = 62.4;
  liquid.MixtureViscosity = 1.0;
  liquid.MixtureConductivity = 0.35;
  liquid.MixturePrandtl = 6.9;
  gas.InletActualFlow = 84.823001647;
  gas.MeanGasVelocity = 0.05;
  gas.MeanGasPower = 0.7585;
  gas.MeanPartialPressure = 2.0;
  gas.HenryConstant = 2043.09;
  gas.GasDiffusivity = 0.00002;
  gas.RefKlaAdjusted = 40;
}
