/*
 * Builds, for each of the two programs, a list that says where every value of a saved case sits in
 * its bytes, and checks a file's bytes against that list. The block functions take offsets from
 * the record structures with offsetof, and BlockFields adds the block's start and appends the
 * entry to one shared list. RecordFields picks the list for a program, and RecordProblems walks it
 * and asks FieldProblem about each entry. The size has to be tested before the walk, because the
 * entries point straight into the bytes. ProgramOfFile chooses the program from a path and a size.
 */
#include "tools/case_records.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "gasmixer/case_blocks.h"
#include "mixer/case_record.h"

namespace {

// The fields of one block, each at the block's offset in the record plus its own.
class BlockFields {
 public:
  // Keeps a reference to the caller's list, so the list must outlive this helper. The gas mixer's
  // block functions each make their own helper over the same list and append in turn. Base is
  // where the block starts in the record, 0 for the mixer's single block.
  BlockFields(std::vector<RecordField>& out, std::string block, int base)
      : Out(out), Block(std::move(block)), Base(base) {}

  // Every other method ends here. The offset passed in counts from the start of the block, and
  // Base turns it into an offset from the start of the record. Block is copied, not moved, because
  // the same helper goes on to add more fields. An entry without an allowed set gets an empty one,
  // which FieldProblem takes as no restriction.
  void Add(std::string name, std::size_t offset, int size, RecordKind kind, std::string unit = "",
           std::string allowed = "") {
    Out.push_back({Block, std::move(name), Base + static_cast<int>(offset), size, kind,
                   std::move(unit), std::move(allowed)});
  }
  // The size is fixed at the 6 bytes a real takes in the record, whatever the size of the type
  // used for calculating.
  void Real(std::string name, std::size_t offset, std::string unit = "") {
    Add(std::move(name), offset, 6, RecordKind::Real, std::move(unit));
  }
  // Names count from 1 while offsets count from 0: element 3 of ImpellerOverhang is named
  // "ImpellerOverhang[3]" and lies 12 bytes after the first. The reals must follow each other
  // without a gap.
  void Reals(const std::string& name, std::size_t offset, int count, const std::string& unit) {
    for (int i = 0; i < count; ++i)
      Real(name + "[" + std::to_string(i + 1) + "]", offset + 6 * i, unit);
  }
  void Flag(std::string name, std::size_t offset) {
    Add(std::move(name), offset, 1, RecordKind::Flag);
  }
  // The size counts the length byte too, so 81 means a text of at most 80 characters.
  void Text(std::string name, std::size_t offset, int size) {
    Add(std::move(name), offset, size, RecordKind::String);
  }
  // The name carries the offset within the block, not within the record. Names can therefore
  // repeat between blocks: both the gas block and the agitator block have a Reserved253. Only
  // block and name together identify a field.
  void Reserved(std::size_t offset, int size) {
    Add("Reserved" + std::to_string(offset), offset, size, RecordKind::Reserved);
  }
  // The six reals of one liquid, in member order.
  void Liquid(const std::string& name, std::size_t offset) {
    // The order of the rows is the layout: row i is placed 6 * i bytes after the start, so
    // SurfaceTension lies at 30 and a whole liquid takes 36 bytes. Reordering the rows would
    // attach names and units to the wrong values.
    const char* const kMembers[6][2] = {{"Volume", "gal"},
                                        {"Density", "lb/ft3"},
                                        {"Viscosity", "cP"},
                                        {"HeatCapacity", "Btu/lb F"},
                                        {"Conductivity", "Btu/h ft F"},
                                        {"SurfaceTension", "dyn/cm"}};
    for (int i = 0; i < 6; ++i) Real(name + "." + kMembers[i][0], offset + 6 * i, kMembers[i][1]);
  }

 private:
  std::vector<RecordField>& Out;
  std::string Block;
  int Base;
};

// One block that starts at 0. The sizes add up to the whole record: 109 bytes up to the end of the
// two phases, 74 for the blade count and twelve reals, 243 for three texts, 4 flags, and 156 for
// the last 26 reals, 586 in all. A field added or resized here has to keep that sum equal to the
// record size.
std::vector<RecordField> MixerFields() {
  std::vector<RecordField> out;
  BlockFields f(out, "CaseRecord", 0);
  using R = MixerCaseRecord;
  f.Add("ImpellerType", offsetof(R, ImpellerType), 1, RecordKind::Char, "", "01234567");
  f.Real("VesselDiameter", offsetof(R, VesselDiameter), "in");
  f.Real("StraightSide", offsetof(R, StraightSide), "in");
  f.Real("HeadVolume", offsetof(R, HeadVolume), "gal");
  f.Real("CrossSectionArea", offsetof(R, CrossSectionArea), "ft2");
  f.Real("ShellVolume", offsetof(R, ShellVolume), "ft3");
  f.Real("HeadArea", offsetof(R, HeadArea), "ft2");
  f.Real("HeadDepth", offsetof(R, HeadDepth), "in");
  f.Real("ShellArea", offsetof(R, ShellArea), "ft2");
  for (const char* phase : {"Bulk", "Disperse"}) {
    // Only the volume's offset is taken from the structure. The four other reals of a phase are
    // reached by adding 6, 12, 18 and 24, which relies on their following the volume in this
    // order. The first letter is enough to tell the two phases apart.
    std::size_t at = phase[0] == 'B' ? offsetof(R, BulkVolume) : offsetof(R, DisperseVolume);
    std::string p = phase;
    f.Real(p + "Volume", at, "gal");
    f.Real(p + "Density", at + 6, "lb/ft3");
    f.Real(p + "Viscosity", at + 12, "cP");
    f.Real(p + "HeatCapacity", at + 18, "Btu/lb F");
    f.Real(p + "Conductivity", at + 24, "Btu/h ft F");
  }
  f.Add("BladeCount", offsetof(R, BladeCount), 2, RecordKind::Integer);
  f.Real("ImpellerDiameter", offsetof(R, ImpellerDiameter), "in");
  f.Real("ImpellerCount", offsetof(R, ImpellerCount));
  f.Real("ImpellerSpeed", offsetof(R, ImpellerSpeed), "rpm");
  f.Real("BladeRatio", offsetof(R, BladeRatio));
  f.Real("DesignPressure", offsetof(R, DesignPressure), "psi");
  f.Real("DiameterRatio", offsetof(R, DiameterRatio));
  f.Real("ReynoldsNumber", offsetof(R, ReynoldsNumber));
  f.Real("BlendTime", offsetof(R, BlendTime), "s");
  f.Real("ShearRate", offsetof(R, ShearRate), "1/s");
  f.Real("PumpingCapacity", offsetof(R, PumpingCapacity), "ft3/min");
  f.Real("BulkVelocity", offsetof(R, BulkVelocity), "ft/min");
  f.Real("SpareReal", offsetof(R, SpareReal));
  f.Text("HeadTypeName", offsetof(R, HeadTypeName), 81);
  f.Text("ImpellerDescription", offsetof(R, ImpellerDescription), 81);
  f.Text("CaseTitle", offsetof(R, CaseTitle), 81);
  f.Flag("FluidEntered", offsetof(R, FluidEntered));
  f.Flag("TypeEntered", offsetof(R, TypeEntered));
  f.Flag("VesselEntered", offsetof(R, VesselEntered));
  f.Flag("ElevationsValid", offsetof(R, ElevationsValid));
  f.Real("AnchorHeightRatio", offsetof(R, AnchorHeightRatio));
  f.Reals("ImpellerOverhang", offsetof(R, ImpellerOverhang), 10, "in");
  f.Reals("ImpellerElevation", offsetof(R, ImpellerElevation), 10, "in");
  f.Real("AllowableStress", offsetof(R, AllowableStress), "psi");
  f.Real("JointEfficiency", offsetof(R, JointEfficiency));
  f.Real("CorrosionAllowance", offsetof(R, CorrosionAllowance), "in");
  f.Real("HeadThickness", offsetof(R, HeadThickness), "in");
  f.Real("PlateDensity", offsetof(R, PlateDensity), "lb/in3");
  return out;
}

// Covers 299 bytes. The head type codes are written as two adjacent literals because "\01234" in
// one piece would read as the octal escape \012 followed by "34". The explicit length 5 keeps the
// leading zero byte, at which a plain C string would end.
void VesselFields(std::vector<RecordField>& out) {
  BlockFields f(out, "VesselBlock", kVesselBlockOffset);
  using B = VesselBlock;
  f.Flag("VesselEntered", offsetof(B, VesselEntered));
  f.Text("LiquidLevelText", offsetof(B, LiquidLevelText), 9);
  f.Text("CaseTitle", offsetof(B, CaseTitle), 81);
  f.Text("HeadTypeName", offsetof(B, HeadTypeName), 81);
  // 0 until a head type is chosen
  f.Add("HeadTypeCode", offsetof(B, HeadTypeCode), 1, RecordKind::Char, "",
        std::string("\0"
                    "1234",
                    5));
  f.Real("AllowableStress", offsetof(B, AllowableStress), "psi");
  f.Real("JointEfficiency", offsetof(B, JointEfficiency));
  f.Real("CorrosionAllowance", offsetof(B, CorrosionAllowance), "in");
  f.Real("DesignPressure", offsetof(B, DesignPressure), "psi");
  f.Real("PlateDensity", offsetof(B, PlateDensity), "lb/in3");
  f.Real("VesselDiameter", offsetof(B, VesselDiameter), "in");
  f.Real("StraightSide", offsetof(B, StraightSide), "in");
  f.Real("HeadVolume", offsetof(B, HeadVolume), "gal");
  f.Real("CrossSectionArea", offsetof(B, CrossSectionArea), "ft2");
  f.Real("ShellVolume", offsetof(B, ShellVolume), "ft3");
  f.Real("HeadArea", offsetof(B, HeadArea), "ft2");
  f.Real("HeadDepth", offsetof(B, HeadDepth), "in");
  f.Real("ShellArea", offsetof(B, ShellArea), "ft2");
  f.Real("HeadThickness", offsetof(B, HeadThickness), "in");
  // Listed so that the entries leave no hole: these 24 bytes run from 257 to 280 of the block, and
  // LiquidLevel follows at 281.
  f.Reserved(offsetof(B, Reserved257), 24);
  f.Real("LiquidLevel", offsetof(B, LiquidLevel), "in");
  f.Real("DesignVolume", offsetof(B, DesignVolume), "gal");
  f.Reserved(offsetof(B, Reserved293), 6);
}

// One flag, two liquids of 36 bytes and seven reals for the mixture make 115 bytes. The two
// liquids share their member names, so the prefix given to Liquid is what keeps the entries
// distinct, as in "FirstLiquid.Volume" and "SecondLiquid.Volume".
void LiquidFields(std::vector<RecordField>& out) {
  BlockFields f(out, "LiquidBlock", kLiquidBlockOffset);
  using B = LiquidBlock;
  f.Flag("FluidEntered", offsetof(B, FluidEntered));
  f.Liquid("FirstLiquid", offsetof(B, FirstLiquid));
  f.Liquid("SecondLiquid", offsetof(B, SecondLiquid));
  f.Real("LiquidVolume", offsetof(B, LiquidVolume), "gal");
  f.Real("MixtureDensity", offsetof(B, MixtureDensity), "lb/ft3");
  f.Real("MixtureViscosity", offsetof(B, MixtureViscosity), "cP");
  f.Real("MixtureHeatCapacity", offsetof(B, MixtureHeatCapacity), "Btu/lb F");
  f.Real("MixtureConductivity", offsetof(B, MixtureConductivity), "Btu/h ft F");
  f.Real("MixtureSurfaceTension", offsetof(B, MixtureSurfaceTension), "dyn/cm");
  f.Real("MixturePrandtl", offsetof(B, MixturePrandtl));
}

// Covers 296 bytes. The middle of the block is a regular grid of reals and is generated by a loop;
// the fields before and after it are listed one by one.
void GasFields(std::vector<RecordField>& out) {
  BlockFields f(out, "GasBlock", kGasBlockOffset);
  using B = GasBlock;
  f.Flag("GasEntered", offsetof(B, GasEntered));
  f.Real("GasTemperature", offsetof(B, GasTemperature), "F");
  f.Real("TopPressure", offsetof(B, TopPressure), "psia");
  f.Real("BottomPressure", offsetof(B, BottomPressure), "psia");
  f.Real("HenryConstant", offsetof(B, HenryConstant), "atm ft3/lb-mol");
  f.Reserved(offsetof(B, Reserved25), 12);
  f.Real("OutletMoleFraction", offsetof(B, OutletMoleFraction));
  f.Real("InletMoleFraction", offsetof(B, InletMoleFraction));
  f.Real("CompressibilityFactor", offsetof(B, CompressibilityFactor));
  f.Real("OutletMolarFlow", offsetof(B, OutletMolarFlow), "lb-mol/h");
  f.Real("InletMolarFlow", offsetof(B, InletMolarFlow), "lb-mol/h");
  f.Real("GasDiffusivity", offsetof(B, GasDiffusivity), "cm2/s");
  f.Real("OutletMolWeight", offsetof(B, OutletMolWeight), "lb/lb-mol");
  f.Real("InletMolWeight", offsetof(B, InletMolWeight), "lb/lb-mol");
  const char* const kProfiles[6][2] = {{"MassFlow", "lb/h"},      {"StdFlow", "ft3/min"},
                                       {"ActualFlow", "ft3/min"}, {"PartialPressure", "psia"},
                                       {"GasVelocity", "ft/s"},   {"GasPower", "HP/1000 gal"}};
  // Eighteen reals follow from here, three for each of the six profiles, and the offset is stepped
  // by 6 instead of being looked up. The inner loop must stay the one over Inlet, Outlet and Mean:
  // MeanStdFlow is the sixth real and lies 30 bytes on. The grid takes 108 bytes, from 85 to 192
  // of the block, and GasHoldup comes next at 193.
  std::size_t at = offsetof(B, InletMassFlow);
  for (const auto& profile : kProfiles)
    for (const char* end : {"Inlet", "Outlet", "Mean"}) {
      f.Real(std::string(end) + profile[0], at, profile[1]);
      at += 6;
    }
  f.Real("GasHoldup", offsetof(B, GasHoldup));
  f.Real("RefTransferPerVolume", offsetof(B, RefTransferPerVolume), "per ft3");
  f.Real("SysTransferPerVolume", offsetof(B, SysTransferPerVolume), "per ft3");
  f.Real("RefTransferRate", offsetof(B, RefTransferRate));
  f.Real("SysTransferRate", offsetof(B, SysTransferRate));
  f.Real("BubbleDiameter", offsetof(B, BubbleDiameter), "in");
  f.Text("FlowRegime", offsetof(B, FlowRegime), 18);
  f.Real("InterfacialArea", offsetof(B, InterfacialArea), "ft2/ft3");
  f.Reserved(offsetof(B, Reserved253), 12);
  f.Real("RefKlaAdjusted", offsetof(B, RefKlaAdjusted), "1/h");
  f.Real("RefKla", offsetof(B, RefKla), "1/h");
  f.Real("SysKlaPerHenry", offsetof(B, SysKlaPerHenry));
  f.Real("SysKla", offsetof(B, SysKla), "1/h");
  f.Real("GasTemperatureR", offsetof(B, GasTemperatureR), "R");
  // The length 2 is needed because the first code is a zero byte. Without it the string would come
  // out empty, and an empty set lets any code pass.
  f.Add("HoldupMethod", offsetof(B, HoldupMethod), 1, RecordKind::Byte, "", std::string("\0\1", 2));
}

// Nine reals, 54 bytes, with no flag in front, so this block by itself does not say whether its
// values were entered.
void GasAuxFields(std::vector<RecordField>& out) {
  BlockFields f(out, "GasAuxBlock", kGasAuxBlockOffset);
  using B = GasAuxBlock;
  f.Real("HenryTemperature", offsetof(B, HenryTemperature), "F");
  f.Real("GasSolubility", offsetof(B, GasSolubility));
  f.Real("HenryResult", offsetof(B, HenryResult), "atm ft3/lb-mol");
  f.Real("DiffusionTemperature", offsetof(B, DiffusionTemperature), "F");
  f.Real("AssociationFactor", offsetof(B, AssociationFactor));
  f.Real("SolventViscosity", offsetof(B, SolventViscosity), "cP");
  f.Real("SolventMolWeight", offsetof(B, SolventMolWeight), "lb/lb-mol");
  f.Real("SoluteMolarVolume", offsetof(B, SoluteMolarVolume), "cm3/g-mol");
  f.Real("DiffusivityResult", offsetof(B, DiffusivityResult), "cm2/s");
}

// Covers 462 bytes, the largest of the six blocks. The number in a Reserved or Spare name is its
// offset in the block, which gives fixed points for checking the sizes: two flags, an 81-byte
// text, a character, a 2-byte integer and six reals end at 122, where Reserved122 begins.
void AgitatorFields(std::vector<RecordField>& out) {
  BlockFields f(out, "AgitatorBlock", kAgitatorBlockOffset);
  using B = AgitatorBlock;
  f.Flag("AgitatorEntered", offsetof(B, AgitatorEntered));
  f.Flag("SizedByPower", offsetof(B, SizedByPower));
  f.Text("ImpellerDescription", offsetof(B, ImpellerDescription), 81);
  // '1' after N)ew, '4' (the disk turbine) once chosen
  f.Add("ImpellerType", offsetof(B, ImpellerType), 1, RecordKind::Char, "", "14");
  f.Add("BladeCount", offsetof(B, BladeCount), 2, RecordKind::Integer);
  f.Real("PowerPerVolumeCopy", offsetof(B, PowerPerVolumeCopy), "HP/1000 gal");
  f.Real("AgitatedHoldup", offsetof(B, AgitatedHoldup));
  f.Real("AerationNumber", offsetof(B, AerationNumber));
  f.Real("GassedPowerRatio", offsetof(B, GassedPowerRatio));
  f.Real("ResetOne", offsetof(B, ResetOne));
  f.Real("UngassedPower", offsetof(B, UngassedPower), "HP");
  f.Reserved(offsetof(B, Reserved122), 6);
  f.Real("ShearRate", offsetof(B, ShearRate), "1/s");
  f.Real("ImpellerDiameter", offsetof(B, ImpellerDiameter), "in");
  f.Reserved(offsetof(B, Reserved140), 12);
  f.Text("ImpellerDescriptionShort", offsetof(B, ImpellerDescriptionShort), 41);
  f.Real("MinimumPowerPerVolume", offsetof(B, MinimumPowerPerVolume), "HP/1000 gal");
  f.Real("TripleMinimumPower", offsetof(B, TripleMinimumPower), "HP/1000 gal");
  f.Real("DiameterRatio", offsetof(B, DiameterRatio));
  f.Real("PowerPerVolume", offsetof(B, PowerPerVolume), "HP/1000 gal");
  f.Reserved(offsetof(B, Reserved217), 6);
  f.Real("GassedPower", offsetof(B, GassedPower), "HP");
  f.Reserved(offsetof(B, Reserved229), 6);
  f.Real("ImpellerTorque", offsetof(B, ImpellerTorque), "ft lbf");
  f.Real("DispersionIndex", offsetof(B, DispersionIndex));
  f.Real("TipSpeed", offsetof(B, TipSpeed), "ft/min");
  f.Reserved(offsetof(B, Reserved253), 12);
  f.Real("GassedVolume", offsetof(B, GassedVolume), "gal");
  f.Real("HoldupVolume", offsetof(B, HoldupVolume), "gal");
  f.Reserved(offsetof(B, Reserved277), 6);
  f.Add("GassingImpellerCount", offsetof(B, GassingImpellerCount), 2, RecordKind::Integer);
  f.Real("ImpellerSpeed", offsetof(B, ImpellerSpeed), "rpm");
  f.Real("BladeRatio", offsetof(B, BladeRatio));
  f.Real("AgitatedKlaBase", offsetof(B, AgitatedKlaBase));
  f.Real("AgitatedKlaPerHenry", offsetof(B, AgitatedKlaPerHenry));
  f.Real("AgitatedRefKla", offsetof(B, AgitatedRefKla), "1/h");
  f.Real("AgitatedSysKla", offsetof(B, AgitatedSysKla), "1/h");
  f.Real("AgitatedRefRate", offsetof(B, AgitatedRefRate));
  f.Real("AgitatedSysRate", offsetof(B, AgitatedSysRate));
  f.Real("AgitatedSysRatePerVolume", offsetof(B, AgitatedSysRatePerVolume), "per ft3");
  f.Real("AgitatedRefRatePerVolume", offsetof(B, AgitatedRefRatePerVolume), "per ft3");
  f.Real("FirstGassedVolume", offsetof(B, FirstGassedVolume), "gal");
  f.Text("GassedLevelText", offsetof(B, GassedLevelText), 9);
  f.Reserved(offsetof(B, Reserved360), 6);
  f.Real("ReynoldsNumber", offsetof(B, ReynoldsNumber));
  // The Spare fields are listed as reals, not as reserved bytes, so FieldProblem checks their
  // exponent byte and a dump shows them as numbers.
  f.Real("Spare372", offsetof(B, Spare372));
  f.Real("PumpingNumber", offsetof(B, PumpingNumber));
  f.Real("Spare384", offsetof(B, Spare384));
  f.Reserved(offsetof(B, Reserved390), 12);
  f.Real("Spare402", offsetof(B, Spare402));
  f.Reserved(offsetof(B, Reserved408), 6);
  f.Real("Spare414", offsetof(B, Spare414));
  f.Real("PowerNumber", offsetof(B, PowerNumber));
  f.Real("Spare426", offsetof(B, Spare426));
  f.Real("PumpingCapacity", offsetof(B, PumpingCapacity), "ft3/min");
  f.Real("BulkVelocity", offsetof(B, BulkVelocity), "ft/min");
  f.Real("Spare444", offsetof(B, Spare444));
  f.Reserved(offsetof(B, Reserved450), 12);
}

// Covers 369 bytes. The allowed types hold both the zero byte and the character '0', which are
// different codes. Their literal is split because "\001234" would read as the single byte \001
// followed by "234", and its length 6 counts the leading zero byte.
void UpperFields(std::vector<RecordField>& out) {
  BlockFields f(out, "UpperBlock", kUpperBlockOffset);
  using B = UpperBlock;
  f.Flag("UpperEntered", offsetof(B, UpperEntered));
  f.Flag("UpperSized", offsetof(B, UpperSized));
  f.Text("UpperDescription", offsetof(B, UpperDescription), 81);
  // 0 until the command has run; '0' keeps the type data
  f.Add("UpperType", offsetof(B, UpperType), 1, RecordKind::Char, "",
        std::string("\0"
                    "01234",
                    6));
  f.Add("UpperBladeCount", offsetof(B, UpperBladeCount), 2, RecordKind::Integer);
  f.Reserved(offsetof(B, Reserved86), 18);
  f.Real("HoldupFactor", offsetof(B, HoldupFactor));
  f.Real("UpperUngassedPower", offsetof(B, UpperUngassedPower), "HP");
  f.Reserved(offsetof(B, Reserved116), 6);
  f.Real("AxialSpare", offsetof(B, AxialSpare));
  f.Real("UpperDiameter", offsetof(B, UpperDiameter), "in");
  f.Real("UpperSpeed", offsetof(B, UpperSpeed), "rpm");
  f.Reserved(offsetof(B, Reserved140), 53);
  f.Real("UpperDiameterRatio", offsetof(B, UpperDiameterRatio));
  f.Real("UpperGassedPowerPerVolume", offsetof(B, UpperGassedPowerPerVolume), "HP/1000 gal");
  f.Real("UpperUngassedPowerPerVolume", offsetof(B, UpperUngassedPowerPerVolume), "HP/1000 gal");
  f.Real("UpperGassedPower", offsetof(B, UpperGassedPower), "HP");
  f.Real("UpperTurbinePower", offsetof(B, UpperTurbinePower), "HP");
  f.Real("UpperTorque", offsetof(B, UpperTorque), "ft lbf");
  f.Reserved(offsetof(B, Reserved229), 6);
  f.Real("UpperTipSpeed", offsetof(B, UpperTipSpeed), "ft/min");
  f.Real("UpperShearRate", offsetof(B, UpperShearRate), "1/s");
  f.Real("UpperShearRateReduced", offsetof(B, UpperShearRateReduced), "1/s");
  f.Real("UpperGassedVolume", offsetof(B, UpperGassedVolume), "gal");
  f.Real("UpperGasVolume", offsetof(B, UpperGasVolume), "gal");
  f.Reserved(offsetof(B, Reserved265), 6);
  f.Add("UpperCount", offsetof(B, UpperCount), 2, RecordKind::Integer);
  f.Real("UpperBladeRatio", offsetof(B, UpperBladeRatio));
  f.Reserved(offsetof(B, Reserved279), 6);
  f.Real("UpperReynolds", offsetof(B, UpperReynolds));
  f.Real("UpperPumpingNumber", offsetof(B, UpperPumpingNumber));
  f.Reserved(offsetof(B, Reserved297), 30);
  f.Real("UpperPowerNumber", offsetof(B, UpperPowerNumber));
  f.Real("UpperPumpingCapacity", offsetof(B, UpperPumpingCapacity), "ft3/min");
  f.Real("UpperVelocity", offsetof(B, UpperVelocity), "ft/min");
  f.Reserved(offsetof(B, Reserved345), 18);
  f.Real("UpperLevelRatio", offsetof(B, UpperLevelRatio));
}

// The calls follow the order of the blocks in the record, since RecordFields promises offset order
// and DumpJson depends on it. The blocks take 299, 115, 296, 54, 462 and 369 bytes, together the
// 1595 of the record.
std::vector<RecordField> GasMixerFields() {
  std::vector<RecordField> out;
  VesselFields(out);
  LiquidFields(out);
  GasFields(out);
  GasAuxFields(out);
  AgitatorFields(out);
  UpperFields(out);
  return out;
}

// A code as the reasons name it: the character in quotes when it prints, and its byte.
std::string CodeText(std::uint8_t code) {
  char text[24];
  // Only printable ASCII is put between quotes, so control codes and bytes from 127 up cannot
  // upset the message: 0x41 gives 'A' (0x41), while 0x07 gives byte 0x07.
  if (code >= 32 && code < 127)
    std::snprintf(text, sizeof text, "'%c' (0x%02X)", static_cast<char>(code), code);
  else
    std::snprintf(text, sizeof text, "byte 0x%02X", code);
  return text;
}

// Goes through the string by its size, so a zero byte in the set is listed and does not end it.
// The zero byte appears as a bare 0 and the character '0' in quotes. The head type codes come out
// as 0, '1', '2', '3', '4'.
std::string AllowedText(const std::string& allowed) {
  std::string text;
  for (char c : allowed) {
    if (!text.empty()) text += ", ";
    text += c == 0 ? std::string("0") : CodeText(static_cast<std::uint8_t>(c)).substr(0, 3);
  }
  return text;
}

// Returns an empty string when the field is acceptable. The pointer must have all of the field's
// bytes behind it; RecordProblems makes sure of that by checking the record size first.
std::string FieldProblem(const RecordField& f, const std::uint8_t* at) {
  std::string where = f.Block + "." + f.Name + " at offset " + std::to_string(f.Offset) + ": ";
  switch (f.Kind) {
    case RecordKind::Real:
      // The first byte is the exponent, and 0 there means the value zero. Six zero bytes pass,
      // while 00 00 00 00 00 01 is reported, because the other bytes hold something that a zero
      // does not need.
      if (at[0] == 0 && std::any_of(at + 1, at + 6, [](std::uint8_t b) { return b != 0; }))
        return where + "a real with exponent byte 0 whose other bytes are not all 0";
      return {};
    case RecordKind::Flag:
      if (at[0] > 1) return where + "a flag byte of " + std::to_string(at[0]) + ", not 0 or 1";
      return {};
    case RecordKind::String:
      // The first byte is the length and the rest is room for characters. With a size of 81 a
      // length of 80 passes and 81 is reported. The characters themselves are not looked at.
      if (at[0] > f.Size - 1)
        return where + "a string length of " + std::to_string(at[0]) + " above its maximum of " +
               std::to_string(f.Size - 1);
      return {};
    case RecordKind::Char:
    case RecordKind::Byte:
      // The search covers the whole set by its size, so a zero byte in the record matches a zero
      // byte in the set. An empty set has to be tested first, or every code of an unrestricted
      // field would be reported.
      if (!f.Allowed.empty() && f.Allowed.find(static_cast<char>(at[0])) == std::string::npos)
        return where + "code " + CodeText(at[0]) + " is none of " + AllowedText(f.Allowed);
      return {};
    case RecordKind::Integer:
    case RecordKind::Reserved:
      return {};
  }
  // Reached only by a value outside the enumeration, since each of its kinds returns inside the
  // switch.
  return {};
}

// The length test keeps the index below from going under zero for a path shorter than the ending.
// The casts to unsigned char matter because toupper is undefined for negative values, which plain
// char can give for bytes above 127.
bool EndsWithNoCase(std::string_view text, std::string_view end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i)
    if (std::toupper(static_cast<unsigned char>(text[text.size() - end.size() + i])) !=
        std::toupper(static_cast<unsigned char>(end[i])))
      return false;
  return true;
}

}  // namespace

std::string_view ProgramName(CaseProgram program) {
  return program == CaseProgram::Mixer ? "vortane" : "sparvane";
}

std::string_view ProgramExtension(CaseProgram program) {
  return program == CaseProgram::Mixer ? "MIX" : "GAS";
}

std::size_t RecordSize(CaseProgram program) {
  return program == CaseProgram::Mixer ? kMixerCaseRecordSize : kGasCaseRecordSize;
}

// The list is built anew at each call, so the caller owns it and may change it freely.
std::vector<RecordField> RecordFields(CaseProgram program) {
  return program == CaseProgram::Mixer ? MixerFields() : GasMixerFields();
}

std::vector<std::string> RecordProblems(CaseProgram program,
                                        const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> problems;
  // A wrong size ends the check with this single reason. Field offsets mean nothing in a record of
  // another length, and in a shorter one the loop below would read past the end of the bytes.
  if (bytes.size() != RecordSize(program)) {
    problems.push_back("a " + std::string(ProgramName(program)) + " case file holds " +
                       std::to_string(RecordSize(program)) + " bytes; this one has " +
                       std::to_string(bytes.size()));
    return problems;
  }
  for (const RecordField& f : RecordFields(program)) {
    // Offsets are already counted from the start of the record, so no block start is added here.
    // The problems come out in record order.
    std::string problem = FieldProblem(f, bytes.data() + f.Offset);
    if (!problem.empty()) problems.push_back(std::move(problem));
  }
  return problems;
}

// The extension decides before the size does. A 586-byte file named x.gas is therefore taken as a
// gas case, and RecordProblems then reports its size. When the result is false, the program
// argument is left as it was.
bool ProgramOfFile(std::string_view path, std::size_t size, CaseProgram& program) {
  if (EndsWithNoCase(path, ".MIX")) {
    program = CaseProgram::Mixer;
    return true;
  }
  if (EndsWithNoCase(path, ".GAS")) {
    program = CaseProgram::Gas;
    return true;
  }
  // Works only because the two record sizes differ. A file of 1595 bytes under another extension
  // is a gas case, and one of 1000 bytes stays undecided.
  if (size == kMixerCaseRecordSize || size == kGasCaseRecordSize) {
    program = size == kMixerCaseRecordSize ? CaseProgram::Mixer : CaseProgram::Gas;
    return true;
  }
  return false;
}
