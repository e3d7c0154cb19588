#pragma once
// The gas-liquid mixer's design without a screen: the six case blocks, every input a page of
// the program edits settable by its name, the recalculation the program's commands run with the
// gates of its menus, and every result by name with its unit or the reason it has none yet.
// sparvane's menus run the same steps (gasmixer/case_inputs.h, gasmixer/gassed_results.h,
// gasmixer/upper_design.h) and casetool reports through this type.
//
// A Set stores an input as the page takes it and refuses what the page refuses (the design is
// then left as it was); Recompute then runs what the commands run after such an entry, in the
// order of the main menu: the liquid (option 2), the gas (option 3 on entry, or its input), the
// gassing impeller (option 4: its first design, B)hp, D)iameter, R)pm or O)veride, then the
// recalculation before its prompt) and the upper impellers (U)pper). Nothing is drawn.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_quantity.h"
#include "gasmixer/case_inputs.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/upper_design.h"
#include "vessel/vessel_steps.h"

class CalculationTrace;

class GasDesign {
 public:
  // What sparvane has after start-up (its N)ew values).
  GasDesign();
  // The design of a program's blocks as they stand; its first recalculation runs every stage
  // whose command may run.
  explicit GasDesign(const GasCaseBlocks& blocks) : B(blocks) {}
  // The blocks as the menus leave them, their results those of the pages last shown: nothing is
  // recomputed until an input is set.
  static GasDesign AsLeft(const GasCaseBlocks& blocks);
  // A case record (the bytes of a .GAS file) taken as option 6 takes it; problems gets what the
  // program's load check finds (the design is then the start state), load the recalculation of
  // the load.
  static GasDesign FromRecord(const std::vector<std::uint8_t>& record,
                              std::vector<std::string>* problems = nullptr,
                              CalculationTrace* load = nullptr);

  static std::span<const DesignQuantity> Inputs();
  static std::span<const DesignQuantity> Results();
  // The numbers of page 8 (kGassedAgitatorPage) and page 12 (kUpperAgitatorPage) by the names
  // Get gives them under; page 12's wall coefficients are "Upper" and page 8's name.
  struct PageNumber {
    int Field;
    const char* Name;
  };
  static std::span<const PageNumber> PageNumbers(int page);

  // An input by its name in its unit (Inputs()): empty when taken, otherwise the refusal.
  // The vessel's inputs (vessel/vessel_steps.h) are option 1's: the next recalculation runs its
  // commands first; the stages after it run again only when their commands do.
  std::string Set(std::string_view name, Real value);
  // A text input: CaseTitle.
  std::string SetText(std::string_view name, std::string_view text);
  // The power per volume page 10 offers (twice the flooding limit at D/T 0.45): Set as
  // "PowerPerVolume", the choice of a user who takes the offer. Setting it designs the gassing
  // impeller (its first design, or B)hp).
  Real48 OfferedPowerPerVolume() const { return ::OfferedPowerPerVolume(B.Gas); }
  // The impeller type of the upper impellers ('0' keeps the present type, '1'..'4').
  std::string SetUpperType(char type);
  // Where the basis of each stage goes (any may be null).
  struct StageTraces {
    CalculationTrace* Liquid = nullptr;
    CalculationTrace* Gas = nullptr;
    CalculationTrace* Agitator = nullptr;
    CalculationTrace* Upper = nullptr;
  };
  // Runs what the commands run after the inputs set since the last recalculation (the first
  // recalculation of a design runs every stage whose command may run). Empty, or the refusal of
  // liquids typed at the first entry that have no mixture (they are then not taken).
  std::string Recompute(CalculationTrace* trace = nullptr);
  // The same, stage by stage: the stages after the last recalculated up to `last`; the next
  // call goes on from there (a report draws each page between its stages).
  enum class Stage { Liquid, Gas, Agitator, Upper };
  std::string Recompute(const StageTraces& traces, Stage last = Stage::Upper);
  // A command entered again with nothing typed (option 3, option 4, U)pper): its entry and the
  // stages after it run at the next recalculation, as the menus run them on entry.
  void Revisit(Stage stage) { Revisited = stage < Revisited ? stage : Revisited; }
  // A result or an input by name; the reason when it has no value yet.
  DesignValue Get(std::string_view name) const;
  // The bytes option 7 writes.
  std::vector<std::uint8_t> Record() const;

  // Why each command cannot run yet, as the main menu refuses it; empty when it can.
  std::string_view LiquidGate() const;
  std::string_view GasGate() const;
  std::string_view AgitatorGate() const;
  // Why a stage has no results yet: the reason a report or Get gives; empty when it has them.
  std::string VesselWait() const;
  std::string LiquidWait() const;
  std::string GasWait() const;
  std::string AgitatorWait() const;
  std::string UpperWait() const;

  const GasCaseBlocks& Blocks() const { return B; }
  // The page values of the last recalculation (valid when AgitatorWait() / UpperWait() are
  // empty); page 8's are made when first asked for after a recalculation without a trace.
  const GassedPageValues& GassedPage() const;
  const UpperPageValues& UpperPage() const;
  // How the last sizing of the gassing impeller went (B)hp or the first design).
  const SizingOutcome& LastSizing() const { return Outcome; }

 private:
  // The agitator command's entry since the last recalculation.
  enum class AgitatorEntry { None, Sizing, DiameterOrSpeed, Override };
  enum class UpperEntry { None, Type, DiameterCountOrNumbers };

  GassedCase GassedOf() { return {B.Vessel, B.Liquid, B.Gas, B.Agitator}; }
  UpperCase UpperOf() { return {GassedOf(), B.Upper}; }
  std::string WaitOf(int stage) const;  // the reason of a stage's quantities
  // Each stage's steps; true when the stage ran (the stages after it then run too).
  bool RecomputeGas(bool upstream, CalculationTrace* trace);
  bool RecomputeAgitator(bool upstream, CalculationTrace* trace);
  void RecomputeUpper(bool upstream, CalculationTrace* trace);

  GasCaseBlocks B;
  VesselInputs VesselEntries;  // option 1's inputs set since the last recalculation
  bool Fresh = true;           // no recalculation yet: every stage runs
  Stage Next = Stage::Liquid;  // the stage the next recalculation starts with
  bool Upstream = false;       // a stage before Next ran in this round
  static constexpr Stage kNoStage = static_cast<Stage>(4);
  Stage Revisited = kNoStage;  // the first stage Revisit asked for
  bool LiquidTyped = false;    // LiquidPage holds typed liquids
  LiquidBlock LiquidPage{};
  bool GasTyped = false;              // GasFields hold typed inputs of the gas page
  std::optional<Real48> BubbleEntry;  // B)ubble size
  std::optional<int> HoldupEntry;     // S)ystem
  GasInputFields GasFields{};
  bool DiffusivityPageOpen = false;  // F1's page holds its inputs this round
  AgitatorEntry Agitator = AgitatorEntry::None;
  Real48 ChosenPowerPerVolume = Real48::Invalid();  // page 10's choice
  int BladeCount = 6;                               // page 13, as it is always offered
  Real48 BladeRatio = 0.2;
  SizingOutcome Outcome{};  // of the last sizing
  UpperEntry UpperStep = UpperEntry::None;
  char UpperType = '0';
  int UpperBladeEntry = -1;               // -1: as the type offers them
  Real48 UpperRatio = Real48::Invalid();  // Invalid: as the type offers it
  bool UpperDiameterTyped = false;
  void KeepGassedPage(CalculationTrace* trace);
  mutable bool GassedStale = true;  // Gassed waits to be made from the blocks
  mutable GassedPageValues Gassed{};
  mutable bool UpperStale = true;  // Upper waits to be made from the blocks (AsLeft)
  mutable UpperPageValues Upper{};
};
