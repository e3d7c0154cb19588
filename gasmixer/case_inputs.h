#pragma once
// The whole case of the gas mixer as six blocks, and what the commands do to them before any
// result is computed: the values N)ew puts in, a case record taken as option 6 takes it, and
// the inputs of the gas page as the page holds them. Pure functions of the blocks: no console.

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "gasmixer/case_blocks.h"
#include "numcore/real48.h"

class CalculationTrace;

// The six blocks of a case, in the order of the case record.
struct GasCaseBlocks {
  VesselBlock Vessel{};      // VesselEntered, LiquidLevelText, CaseTitle, geometry, plate data
  LiquidBlock Liquid{};      // FluidEntered, the two liquids, the mixture
  GasBlock Gas{};            // GasEntered, gas inputs, dispersion and mass-transfer results
  GasAuxBlock GasAux{};      // diffusivity and Henry page inputs and results
  AgitatorBlock Agitator{};  // AgitatorEntered, the gassing impeller and its results
  UpperBlock Upper{};        // UpperEntered, the upper impellers
};

// The main menu's gates: the refusal options 2, 3 and 4 show, empty when the command may run.
inline constexpr std::string_view kLiquidNeedsVessel = " You must input Vessel Data First";
inline constexpr std::string_view kGasNeedsLiquid = " Input liquid Fluid Data First";
inline constexpr std::string_view kAgitatorNeedsGas = " Input Gas Data First";
std::string_view LiquidGate(const GasCaseBlocks& blocks);
std::string_view GasGate(const GasCaseBlocks& blocks);
std::string_view AgitatorGate(const GasCaseBlocks& blocks);

// The blocks N)ew leaves (the start of the program too): every block cleared, then the
// placeholders and starting values of the inputs, and the agitator's defaults.
void ResetCaseBlocks(GasCaseBlocks& blocks);  // without the agitator's defaults
void NewCaseBlocks(GasCaseBlocks& blocks);    // ResetCaseBlocks, then ResetAgitatorDefaults

// What option 6 does with a record once it is read: the six blocks taken, then the liquid
// mixture, the liquid level and the head values recomputed, in this order.
void TakeLoadedBlocks(const std::vector<std::uint8_t>& record, GasCaseBlocks& blocks,
                      CalculationTrace* trace = nullptr);

// Fields 1 to 12 of the gas page (page 6) as the page stores them: the temperature, bottom and
// top pressure, Henry's constant x 0.0001, the two mole fractions x 100, Z, the two molar
// flows, the diffusivity x 100000 and the two molecular weights.
using GasInputFields = std::array<Real48, 12>;
inline constexpr int kHenryField = 4;         // HenryConstant x 0.0001, from F2's page too
inline constexpr int kDiffusivityField = 10;  // GasDiffusivity x 100000, from F1's page too
GasInputFields GasPageInputs(const GasBlock& gas, CalculationTrace* trace = nullptr);
// The gas inputs from those fields (with the page's scalings), the sparger pressure from the
// liquid head, Z (0 or above 2 taken as 1.0), the correlation bubble diameter (never below
// 0.125 in), then every result.
void TakeGasInputFields(const GasInputFields& fields, GasBlock& gas, const LiquidBlock& liquid,
                        const VesselBlock& vessel, CalculationTrace* trace = nullptr);
// B)ubble size and S)ystem of the gas menu: the bubble diameter entered (0 is taken as
// 0.125 in) or the holdup method (0 the air-water curve, 1 the liquid's properties), then every
// result again. True when the property holdup met a density x surface tension of 0 (the menu
// then shows the two values).
bool TakeBubbleDiameter(GasBlock& gas, Real48 entered, const LiquidBlock& liquid,
                        const VesselBlock& vessel);
bool TakeHoldupMethod(GasBlock& gas, int method, const LiquidBlock& liquid,
                      const VesselBlock& vessel);
// What option 3 does on entry once gas data exist: the air-water holdup again, the stored gas
// values taken as the page shows them (so the bubble diameter is the correlation's again);
// GasEntered set.
void RetakeStoredGasBlock(GasBlock& gas, const LiquidBlock& liquid, const VesselBlock& vessel,
                          CalculationTrace* trace = nullptr);
