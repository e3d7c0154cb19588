#pragma once
// The gas command (main-menu option 3): the gas stream entered on page 6 with the two
// auxiliary pages (F1 diffusivity, page 14; F2 Henry's constant, page 15), the dispersion and
// mass-transfer results on the same page, and the A)ccept B)ubble size S)ystem R)epeat H)elp
// P)rint menu.

#include <vector>

#include "forms/page_requirements.h"
#include "numcore/real48.h"

struct FormsState;
struct PageRecords;
struct GasBlock;
struct GasAuxBlock;
class CalculationTrace;
struct LiquidBlock;
struct VesselData;

constexpr int kGasPage = 6;
constexpr int kBubblePage = 7;
constexpr int kDiffusivityPage = 14;
constexpr int kHenryPage = 15;
constexpr int kGasHelpPage = 29;

// The command. The first use (GasEntered false) starts with the input on a cleared page;
// later uses recompute from the stored inputs. Every entry starts with the air-water holdup.
void GasMenu(FormsState& forms, GasBlock& gas, GasAuxBlock& aux, const LiquidBlock& liquid,
             const VesselData& vessel);

// The input loop on page 6 until F10, with F1 and F2; then GasEntered and TakeGasInputs.
void EnterGasData(FormsState& forms, GasBlock& gas, GasAuxBlock& aux, const LiquidBlock& liquid,
                  const VesselData& vessel);

// What the command does on entry once gas data exist: the air-water holdup again, page 6 from
// the stored gas values, and TakeGasInputs from it (so the bubble diameter is the
// correlation's again); GasEntered stays set.
void RetakeStoredGasInputs(FormsState& forms, GasBlock& gas, const LiquidBlock& liquid,
                           const VesselData& vessel, CalculationTrace* trace = nullptr);

// Fields 1 to 12 of the WorkRecord into the gas inputs (with the page's scalings), the
// sparger pressure from the liquid head, Z (0 or above 2 taken as 1.0), the correlation bubble
// diameter (never below 0.125 in), then every result.
void TakeGasInputs(FormsState& forms, GasBlock& gas, const LiquidBlock& liquid,
                   const VesselData& vessel, CalculationTrace* trace = nullptr);

// Page 6 from the gas block and the liquid level into the WorkRecord, copied whole into the
// ScreenDataRecord.
void FillGasPage(PageRecords& forms, const GasBlock& gas, const VesselData& vessel,
                 CalculationTrace* trace = nullptr);
void ShowGasPage(FormsState& forms, const GasBlock& gas, const VesselData& vessel,
                 CalculationTrace* trace = nullptr);

// Page 14: the Wilke-Chang diffusivity into DiffusivityResult and GasDiffusivity each time the
// edit passes the last input. True when a diffusivity was computed.
bool EnterDiffusivity(FormsState& forms, GasBlock& gas, GasAuxBlock& aux,
                      const LiquidBlock& liquid);
// Page 15: Henry's constant from a solubility into HenryResult and H each time the edit passes
// the last input. True when a constant was computed.
bool EnterHenryConstant(FormsState& forms, GasAuxBlock& aux, Real48& H);

// Pages 6, 7, 14, 15 and 29.
std::vector<PageRequirement> GasPages();
