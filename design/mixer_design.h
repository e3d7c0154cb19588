#pragma once
// The mixer's design with no screen: made from the program's start state, from N)ew or from the
// bytes of a case file as L)oad takes them; inputs set by name in their units; Recompute runs
// the steps of the command that takes each input (R)pm for the speed, D)iameter, N)umber,
// O)verride, the positions of D)esign's R)evise, the mixture of F)luid) behind the main menu's
// gates; every result by name, or the reason it has none. The menus run the same steps
// (mixer/design_steps.h) on their own case blocks.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "design/design_quantity.h"
#include "mixer/design_steps.h"
#include "vessel/vessel_steps.h"

class CalculationTrace;

class MixerDesign {
 public:
  // What vortane holds after start-up (SetStartValues), and after N)ew (ResetCase).
  static MixerDesign AtStart();
  static MixerDesign NewCase();
  // A case record taken as L)oad takes it into a program just started; the load's basis (the
  // mixture) goes to trace. A record of another size is refused: empty refusal otherwise.
  static MixerDesign FromRecord(const std::vector<std::uint8_t>& record, std::string& refusal,
                                CalculationTrace* trace = nullptr);

  // The blocks of a program's case as they stand (the menus' state), nothing recomputed yet.
  static MixerDesign FromCase(const MixerCase& blocks);

  // The settable inputs and the results, with their units (UTF-8).
  static std::span<const DesignQuantity> Inputs();
  static std::span<const DesignQuantity> Results();

  // Sets an input; the refusal the program shows (the design left as it was), empty when taken.
  // Densities of 3.0 or less are specific gravities, as the fluid page takes them. ImpellerType
  // is T)ype (on the first one, A)gitator's first entry): it offers the values of the type's
  // pages, which BladeCount, BladeRatio, AnchorHeightRatio and RibbonPitchRatio then change
  // before the Recompute that finishes the type.
  // The vessel's inputs (vessel/vessel_steps.h) are V)essel's: the next Recompute runs its
  // commands, and a vessel so changed leaves the agitator to be run again.
  std::string Set(std::string_view name, Real value);
  // A text input: CaseTitle.
  std::string SetText(std::string_view name, std::string_view text);
  // Runs what the commands of the inputs set since the last Recompute run, then the results
  // their pages show. Never draws. The basis of each page may go to a trace of its own.
  struct Traces {
    CalculationTrace* Fluid = nullptr;     // the fluid page's volumes, the mixture of a change
    CalculationTrace* Agitator = nullptr;  // the correlations and the agitator page
    CalculationTrace* Shaft = nullptr;     // the overhangs and both shafts
  };
  void Recompute(CalculationTrace* trace = nullptr) { Recompute(Traces{trace, trace, trace}); }
  void Recompute(const Traces& traces);
  DesignValue Get(std::string_view name) const;

  // The bytes S)ave writes.
  std::vector<std::uint8_t> Record() const;
  const MixerCase& Case() const { return Case_; }
  // The vessel block for the vessel page's own recomputation (vessel/vessel_menu.h); a change
  // of it leaves the agitator to be run again, as V)essel does.
  VesselData& VesselForPage() { return Case_.Vessel; }
  // What the pages show, after Recompute: null while the stage waits.
  // The agitator page's results are worked out when first asked for after a Recompute with no
  // trace (a Recompute with a trace records them at once).
  const AgitatorSummary* Summary() const;
  // D)esign: the shaft of the current positions, its overhangs stored in the case as the shaft
  // page stores them. Get gives the same values without storing the overhangs.
  const ShaftDesign* Shaft();
  const VesselVolumes& Volumes() const { return Volumes_; }

 private:
  // The commands whose steps the next Recompute runs.
  enum : unsigned { kEntry = 1, kSpeed = 2, kDiameter = 4, kCount = 8, kOverride = 16, kType = 32 };

  MixerCase Case_;
  VesselInputs VesselEntries_;     // V)essel's inputs set since the last Recompute
  VesselData VesselAsComputed_{};  // the vessel of the last Recompute
  bool FluidChanged_ = false;
  unsigned Pending_ = 0;
  Real48 Override_[2]{};        // the power and pumping numbers of O)verride
  std::string TypeStem_;        // the description before T)ype's entries
  bool AgitatorShown_ = false;  // the agitator page would be shown
  mutable bool HasSummary_ = false;
  mutable AgitatorSummary Summary_;
  bool ShaftReady_ = false;  // D)esign would size the shaft
  bool HasShaft_ = false;    // and has, on the case
  ShaftDesign Shaft_;
  mutable bool HasPreview_ = false;  // the shaft sized on a copy of the agitator, for Get
  mutable AgitatorData PreviewAgitator_;
  mutable ShaftDesign Preview_;
  VesselVolumes Volumes_{};
};
