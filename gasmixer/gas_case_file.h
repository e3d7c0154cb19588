#pragma once
// The gas mixer's case files (options 6 and 7): the 1595-byte record is the byte images of the
// six case blocks, one after the other (gasmixer/case_blocks.h), in a file with the extension
// "GAS". A real with no value is written as zero; reserved bytes go back as they came. Loading
// recomputes the liquid mixture, the liquid level, the head values and page 6 from the record.

#include <cstdint>
#include <vector>

#include "forms/page_requirements.h"

class CalculationTrace;
struct GasMixerState;
struct GasCaseBlocks;
struct VesselData;
struct LiquidBlock;
struct GasBlock;
struct GasAuxBlock;
struct AgitatorBlock;
struct UpperBlock;

constexpr int kGasSaveNamePage = 17;

// The six blocks of a case.
struct GasCase {
  VesselData& Vessel;
  LiquidBlock& Liquid;
  GasBlock& Gas;
  GasAuxBlock& GasAux;
  AgitatorBlock& Agitator;
  UpperBlock& Upper;
};
GasCase GasCaseOf(GasCaseBlocks& s);

// The record a case file holds: the six blocks, every real without a value as zero bytes.
std::vector<std::uint8_t> GasCaseRecord(const GasCase& c);
// A record of 1595 bytes into the six blocks; a real whose exponent byte is 0 is zero.
void TakeGasCaseRecord(const std::vector<std::uint8_t>& record, GasCase& c);

// Option 6: a case picked from the "*.GAS" files of the data directory. A file that cannot be
// read whole (shorter than a record: "Unexpected end-of-file") changes nothing.
void LoadCase(GasMixerState& s);
// What option 6 does with the record once it is read: TakeLoadedBlocks (gasmixer/
// case_inputs.h), then page 6 filled from the blocks.
void TakeLoadedCase(const std::vector<std::uint8_t>& record, GasMixerState& s,
                    CalculationTrace* trace = nullptr);
// Option 7: the case under a name typed on page 17, an existing file replaced only after Y.
void SaveCase(GasMixerState& s);

// Page 17: the file name (string of 48, edited) and the data directory (string of 56, shown).
std::vector<PageRequirement> GasCaseFilePages();
