/*
 * Fills the blocks of a gas mixing case and keeps their derived values in step with the inputs. A
 * case starts from fixed starting values or from a loaded record, and the gates then hold back the
 * liquid, gas and agitator steps until the entries they depend on are made. Gas inputs travel as a
 * page of twelve fields: one function scales the stored values for the page, and its counterpart
 * scales them back, derives the rest and runs the gas dispersion calculation. Later changes of
 * bubble diameter or holdup method rerun only that calculation on the same gas block.
 */
#include "gasmixer/case_inputs.h"

#include <initializer_list>
#include <string_view>

#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_dispersion.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/liquid_mixture.h"
#include "numcore/calculation_trace.h"
#include "vessel/head_geometry.h"

namespace {

// Placeholder of the values New puts in: small, never zero, so every division is defined.
constexpr Real kPlaceholder = 0.001;

// The agitator values New puts in, before the defaults of the agitator command.
void NewAgitatorValues(AgitatorBlock& agitator) {
  agitator.ImpellerType = '1';
  agitator.BladeCount = 4;
  agitator.GassingImpellerCount = 1;
  agitator.ImpellerSpeed = 10.0;
  // These fields get the shared placeholder rather than the zero left by clearing the block, so a
  // division by one of them stays defined before real values arrive.
  for (Real48* value :
       {&agitator.BladeRatio, &agitator.Spare372, &agitator.Spare384, &agitator.Spare402,
        &agitator.Spare414, &agitator.Spare426, &agitator.Spare444})
    *value = kPlaceholder;
}

}  // namespace

// The gates share one convention: an empty view means the step may proceed, otherwise the text
// returned is the reason it may not.
std::string_view LiquidGate(const GasCaseBlocks& b) {
  return b.Vessel.VesselEntered ? std::string_view() : kLiquidNeedsVessel;
}

std::string_view GasGate(const GasCaseBlocks& b) {
  // Both flags are tested because either may be missing, yet the one message covers both cases.
  return b.Vessel.VesselEntered && b.Liquid.FluidEntered ? std::string_view() : kGasNeedsLiquid;
}

std::string_view AgitatorGate(const GasCaseBlocks& b) {
  return b.Gas.GasEntered ? std::string_view() : kAgitatorNeedsGas;
}

// Assigning a fresh GasCaseBlocks first drops whatever the previous case held, so the assignments
// below must follow it. A field not set here keeps its value from that fresh object.
void ResetCaseBlocks(GasCaseBlocks& blocks) {
  blocks = GasCaseBlocks{};
  blocks.Gas.GasEntered = false;
  blocks.Vessel.LiquidLevelText = "Empty";

  VesselBlock& vessel = blocks.Vessel;
  for (Real48* value : {&vessel.VesselDiameter, &vessel.StraightSide, &vessel.HeadVolume,
                        &vessel.CrossSectionArea, &vessel.ShellVolume, &vessel.HeadArea,
                        &vessel.HeadDepth, &vessel.ShellArea, &vessel.DesignPressure})
    *value = kPlaceholder;
  vessel.LiquidLevel = 0.0;
  vessel.AllowableStress = 17500.0;
  vessel.JointEfficiency = 0.85;
  vessel.CorrosionAllowance = 0.125;
  vessel.PlateDensity = 0.283;

  LiquidRecord& first = blocks.Liquid.FirstLiquid;
  first.Volume = kPlaceholder;
  first.Density = 63.3;
  first.Viscosity = 1.0;
  first.HeatCapacity = 1.0;
  first.Conductivity = 0.32;
  first.SurfaceTension = 73.0;
  LiquidRecord& second = blocks.Liquid.SecondLiquid;
  for (Real48* value : {&second.Volume, &second.Density, &second.Viscosity, &second.HeatCapacity,
                        &second.Conductivity, &second.SurfaceTension})
    *value = kPlaceholder;

  blocks.Gas.GasTemperature = 100.0;
  blocks.Gas.CompressibilityFactor = 1.0;
  blocks.Gas.BubbleDiameter = 0.125;

  GasAuxBlock& aux = blocks.GasAux;
  aux.HenryTemperature = 100.0;
  aux.GasSolubility = 0.2;
  aux.AssociationFactor = 1.0;
  aux.SolventMolWeight = 18.0;
  aux.SoluteMolarVolume = 20.0;

  NewAgitatorValues(blocks.Agitator);
}

// The reset must come first: it replaces the agitator block as a whole and would wipe out the
// agitator defaults if it ran second.
void NewCaseBlocks(GasCaseBlocks& blocks) {
  ResetCaseBlocks(blocks);
  ResetAgitatorDefaults(blocks.Agitator);
}

void TakeLoadedBlocks(const std::vector<std::uint8_t>& record, GasCaseBlocks& blocks,
                      CalculationTrace* trace) {
  GasCase c = GasCaseOf(blocks);
  TakeGasCaseRecord(record, c);
  // What the record does not hold, in this order. The head type byte is HeadTypeCode itself,
  // so a save after the load writes the loaded head type back.
  ComputeLiquidMixture(blocks.Liquid, trace);
  // The level depends on the total liquid volume, so it is updated after the mixture step has run
  // on the loaded liquids.
  UpdateLiquidLevel(blocks.Vessel, blocks.Liquid.LiquidVolume, trace);
  SetHeadType(blocks.Vessel, blocks.Vessel.HeadTypeCode, trace);
}

// Builds the twelve page fields in the order TakeGasInputFields reads them by number. Four are
// scaled for display, so a stored mole fraction of 0.05 appears as 5 percent; a change of factor
// or position here needs the matching change there.
GasInputFields GasPageInputs(const GasBlock& gas, CalculationTrace* trace) {
  // A value the page shows scaled: x times the factor the formula names.
  auto scaled = [&](std::string_view name, std::string_view formula, Real x, Real value,
                    std::string_view unit) {
    // The scaled value is traced and then narrowed to Real48, so the page carries the stored
    // precision and not that of the calculation.
    return Real48(Traced(trace, {.Quantity = name,
                                 .Formula = formula,
                                 .Inputs = {{"x", x}},
                                 .Value = value,
                                 .Unit = unit}));
  };
  return {gas.GasTemperature,
          gas.BottomPressure,
          gas.TopPressure,
          scaled("HenryConstantOver10000", "{x} * 0.0001", gas.HenryConstant,
                 gas.HenryConstant * 0.0001, "10⁴ atm·ft³/lb-mol"),
          scaled("InletMolePercent", "{x} * 100", gas.InletMoleFraction,
                 gas.InletMoleFraction * 100.0, "%"),
          scaled("OutletMolePercent", "{x} * 100", gas.OutletMoleFraction,
                 gas.OutletMoleFraction * 100.0, "%"),
          gas.CompressibilityFactor,
          gas.InletMolarFlow,
          gas.OutletMolarFlow,
          scaled("GasDiffusivityTimes100000", "{x} * 100000", gas.GasDiffusivity,
                 gas.GasDiffusivity * 100000.0, "10⁻⁵ cm²/s"),
          gas.InletMolWeight,
          gas.OutletMolWeight};
}

// Turns page fields back into stored values, then derives what follows from them. Liquid and
// vessel must already be up to date, since the bottom pressure, bubble diameter and dispersion are
// computed from them.
void TakeGasInputFields(const GasInputFields& fields, GasBlock& gas, const LiquidBlock& liquid,
                        const VesselBlock& vessel, CalculationTrace* trace) {
  // Field numbers count from 1 as on the page, so field(1) is fields[0].
  auto field = [&](int n) { return fields[n - 1].Get(); };
  gas.GasTemperature = field(1);
  // Kept beside the entered temperature as an absolute one: 100 gives 560.
  gas.GasTemperatureR = gas.GasTemperature + 460.0;
  gas.TopPressure = field(3);
  // Field 2, the bottom pressure shown on the page, is not read back; it is recomputed from the
  // top pressure, which therefore has to be set first.
  gas.BottomPressure = BottomPressureOf(gas.TopPressure, liquid, vessel, trace);
  gas.HenryConstant = field(4) * 10000.0;
  gas.InletMoleFraction = field(5) / 100.0;
  gas.OutletMoleFraction = field(6) / 100.0;
  gas.CompressibilityFactor = field(7);
  // The limit is compared in stored form, matching the precision of the field. Exactly 2.0 is
  // kept, while 2.5 becomes 1.0.
  if (gas.CompressibilityFactor == 0 || gas.CompressibilityFactor > Stored(2.0)) {
    gas.CompressibilityFactor = 1.0;
    TraceRemark(trace, "CompressibilityFactor", "0 or above 2 as entered: taken as 1.0", true);
  }
  gas.InletMolarFlow = field(8);
  gas.OutletMolarFlow = field(9);
  gas.GasDiffusivity = field(10) * 0.00001;
  gas.InletMolWeight = field(11);
  gas.OutletMolWeight = field(12);
  // Replaces any diameter entered earlier with one computed from the liquid mixture, with 0.125 as
  // the lower limit.
  gas.BubbleDiameter = BubbleDiameterOf(liquid.MixtureSurfaceTension, liquid.MixtureDensity, trace);
  if (gas.BubbleDiameter < Stored(0.125)) {
    gas.BubbleDiameter = 0.125;
    TraceRemark(trace, "BubbleDiameter", "below 0.125 in: raised to 0.125 in");
  }
  ComputeGasDispersion(gas, liquid, vessel, trace);
}

namespace {

// Uses a trace of its own because the returned flag is read from what the calculation recorded
// there; the trace is discarded afterwards.
bool RecomputeGasResults(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel) {
  CalculationTrace trace;
  ComputeGasDispersion(gas, liquid, vessel, &trace);
  return PropertyFactorIsZero(trace);
}

}  // namespace

// Returns true when the recalculation met a zero property factor. Only an entry of 0 is replaced
// by 0.125; the lower limit of TakeGasInputFields does not apply, so 0.05 stays 0.05.
bool TakeBubbleDiameter(GasBlock& gas, Real48 entered, const LiquidBlock& liquid,
                        const VesselBlock& vessel) {
  gas.BubbleDiameter = entered;
  if (gas.BubbleDiameter == 0) gas.BubbleDiameter = 0.125;
  return RecomputeGasResults(gas, liquid, vessel);
}

// Changes the method alone and keeps the current bubble diameter, including one entered by hand.
// The result has the same meaning as in TakeBubbleDiameter.
bool TakeHoldupMethod(GasBlock& gas, int method, const LiquidBlock& liquid,
                      const VesselBlock& vessel) {
  gas.HoldupMethod = method;
  return RecomputeGasResults(gas, liquid, vessel);
}

void RetakeStoredGasBlock(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel,
                          CalculationTrace* trace) {
  // Must precede the recalculation below, so that the dispersion results belong to method 0.
  gas.HoldupMethod = 0;
  TraceRemark(trace, "HoldupMethod",
              "0, the air-water curve: every entry of the command starts so");
  // Sends the stored values through the page scaling and back, as if the page had been accepted
  // unchanged. The bottom pressure and bubble diameter are thereby derived anew, and a
  // hand-entered diameter is lost.
  TakeGasInputFields(GasPageInputs(gas), gas, liquid, vessel, trace);
  // Opens AgitatorGate, and is set only once the gas results have been computed.
  gas.GasEntered = true;
}
