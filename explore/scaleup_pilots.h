#pragma once
// The pilot cases of the scale-up tests, made through the design interfaces as a user's entries
// make them, and a folder for the programs to load the cases from.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "design/gas_design.h"
#include "design/mixer_design.h"
#include "explore/example_cases.h"
#include "forms/case_file.h"
#include "forms/fake_console.h"
#include "forms/forms_state.h"

namespace scaleup_test {

namespace fs = std::filesystem;

template <typename Design>
void SetAll(Design& d, std::initializer_list<std::pair<const char*, Real>> entries) {
  for (auto [name, value] : entries) ASSERT_EQ(d.Set(name, value), "") << name;
}

// A pilot mixer: 100 gal at H/D 1.0 with 2:1 heads, 80 gal of water, a six-blade disk turbine
// at the offered D = T/3 and 200 rpm (Re about 1.3e5: turbulent), its shaft.
inline std::vector<std::uint8_t> PilotMixer() {
  MixerDesign d = MixerDesign::AtStart();
  d.SetText("CaseTitle", "Pilot");
  SetAll(d, {{"TotalVolume", 100},
             {"StraightSideOverDiameter", 1.0},
             {"HeadTypeCode", 3},
             {"DesignPressure", 50}});
  d.Recompute();
  SetAll(d, {{"BulkVolume", 80},
             {"BulkDensity", 1.0},
             {"BulkViscosity", 1.0},
             {"BulkHeatCapacity", 1.0},
             {"BulkConductivity", 0.35}});
  d.Recompute();
  SetAll(d, {{"ImpellerType", 4}, {"ImpellerSpeed", 200}});
  d.Recompute();
  EXPECT_NE(d.Shaft(), nullptr);
  return d.Record();
}

// A pilot aerator: 300 gal at H/D 1.5 with 2:1 heads, 250 gal of water, 2.5 lb-mol/h of air,
// the gassing turbine designed (B)hp) for 3 HP per 1000 gal.
inline std::vector<std::uint8_t> PilotAerator() {
  return Aerator({"Pilot aerator", 300, 250, 2.5, 2.44}).Record();
}

inline Real Value(const MixerDesign& d, std::string_view name) {
  DesignValue v = d.Get(name);
  EXPECT_TRUE(v.HasValue()) << name << ": " << v.Reason;
  return v.Value;
}
inline Real Value(const GasDesign& d, std::string_view name) {
  DesignValue v = d.Get(name);
  EXPECT_TRUE(v.HasValue()) << name << ": " << v.Reason;
  return v.Value;
}

inline MixerDesign Loaded(const std::vector<std::uint8_t>& record) {
  std::string refusal;
  MixerDesign d = MixerDesign::FromRecord(record, refusal);
  EXPECT_EQ(refusal, "");
  d.Recompute();
  return d;
}
inline GasDesign LoadedGas(const std::vector<std::uint8_t>& record) {
  std::vector<std::string> problems;
  GasDesign d = GasDesign::FromRecord(record, &problems);
  EXPECT_TRUE(problems.empty());
  d.Recompute();
  return d;
}

// The text of a field of a page as the screen shows it now.
inline std::string FieldText(const FormsState& forms, const FakeConsole& console, int page,
                             int field) {
  const FieldDescriptor& f = forms.Library.PageFields[page].Fields[field - 1];
  std::string text;
  for (int c = f.Column; c < f.Column + f.Width; ++c) text += console.CharAt(f.Row, c);
  return text;
}

class ProgramLoadTest : public testing::Test {
 protected:
  ProgramLoadTest() {
    std::string pattern = (fs::temp_directory_path() / "scaleup.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
  }
  ~ProgramLoadTest() override {
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  // The case written alone into a folder of its own, which the program then lists.
  std::string Place(const std::string& name, const std::vector<std::uint8_t>& record) {
    fs::create_directory(Folder / name);
    EXPECT_TRUE(WriteCaseFile((Folder / name / name).string(), record).Ok());
    return (Folder / name).string() + "/";
  }
  fs::path Folder;
};

}  // namespace scaleup_test
