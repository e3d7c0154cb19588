#pragma once
// A case of the workbench: one design of either program (MixerDesign or GasDesign) and the
// sections its window shows, in the order of the program's main menu. Each section lists its
// inputs and its results by the design's names, each with its unit and the decimals of the page
// field that shows it (the pages casetool's reports capture, in the program's screen library).
// Every number comes from the design; a change of an input recomputes it at once, as the
// program's command for that input would.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "casetool/case_records.h"
#include "casetool/case_report.h"
#include "design/design_quantity.h"
#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "design/units.h"
#include "forms/screen_library.h"

// One row of a section.
struct CaseItem {
  std::string Name;  // the design's name: "ImpellerSpeed"
  std::string Unit;  // US, UTF-8; "-" for a pure number
  bool Input = false;
  bool Text = false;    // a text (the case title, the impeller's description)
  int Decimals = -1;    // the page field's digits after the point; -1: no page shows it
  int SiDecimals = -1;  // the same on the SI library's page; -1: none, or no SI library
  // The SI page's field of the value: its quantity converts the value as the SI page does
  // (a density of 3 or less is a specific gravity, shown and taken as it is).
  std::optional<FieldDescriptor> SiField;
};

struct CaseSection {
  std::string Title;
  int Page = 0;                 // the page of the program's screen library that shows it
  std::vector<CaseItem> Items;  // the inputs, then the results
};

// The sections of a program's window; the decimals are those of library's field tables, in SI
// those of siLibrary's (the program's SI screen library) when there is one.
std::vector<CaseSection> CaseSections(CaseProgram program, const ScreenLibrary& library,
                                      const ScreenLibrary* siLibrary = nullptr);

// A value of an item as the window shows it in the system: the page's decimals (in SI those of
// the SI page, or, without one, the US page's shifted by the powers of ten the SI unit is
// smaller or larger by), or as few as it needs where no page shows it.
std::string ShownNumber(UnitSystem system, const CaseItem& item, Real us);
// The item's unit label in the system.
std::string ShownUnit(UnitSystem system, const CaseItem& item);
// Typed text of the item in the system as the US value the design takes; empty when it is one,
// otherwise why not.
std::string ReadTyped(UnitSystem system, const CaseItem& item, const std::string& text, Real& us);

class WorkbenchCase {
 public:
  // A new case: what the program holds after N)ew.
  explicit WorkbenchCase(CaseProgram program);
  // The bytes of a case file, checked as the programs' L)oad checks them: nullopt with the
  // reasons (one a line) when they are not a case record of the program.
  static std::optional<WorkbenchCase> FromRecord(CaseProgram program,
                                                 const std::vector<std::uint8_t>& record,
                                                 std::string& refusal);

  CaseProgram Program() const { return Program_; }
  // Sets an input in US units and recomputes: empty when taken, otherwise the program's refusal
  // (the case as it was).
  std::string Set(std::string_view name, Real value);
  // A text input (the case title) typed in UTF-8, stored in the pages' characters.
  std::string SetText(std::string_view name, std::string_view text);
  // An input's or a result's value, or the reason it has none.
  DesignValue Get(std::string_view name) const;
  // A text item's text (the case title, the impeller's description), UTF-8.
  std::string Text(std::string_view name) const;
  // Why the section shows no results: the reason its first result gives when none of its
  // results has a value; empty when some have.
  std::string Wait(const CaseSection& section) const;

  // The bytes S)ave (option 7) writes for the case.
  std::vector<std::uint8_t> Record() const;
  // The report of the case as casetool makes it: its printed pages and its basis, on the
  // library of the unit system.
  CaseReport Report(const ScreenLibrary& library, UnitSystem units = UnitSystem::Us) const;
  // The calculation basis of one result as casetool basis writes it; a note when none.
  std::string Basis(std::string_view name, const ScreenLibrary& library) const;

  const MixerDesign* Mixer() const { return std::get_if<MixerDesign>(&Design_); }
  const GasDesign* Gas() const { return std::get_if<GasDesign>(&Design_); }

 private:
  WorkbenchCase(CaseProgram program, std::variant<MixerDesign, GasDesign> design)
      : Program_(program), Design_(std::move(design)) {}
  std::string SetMixer(MixerDesign& design, std::string_view name, Real value);
  static void RecomputeMixer(MixerDesign& design);

  CaseProgram Program_;
  std::variant<MixerDesign, GasDesign> Design_;
};
