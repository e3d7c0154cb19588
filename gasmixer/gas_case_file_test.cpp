#include "gasmixer/gas_case_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "gasmixer/case_blocks.h"
#include "gasmixer/gas_case_fields.h"
#include "gasmixer/gas_state.h"
#include "gasmixer/gas_test_fixture.h"
#include "gasmixer/gassed_agitator.h"
#include "gasmixer/liquid_mixture.h"
#include "vessel/head_geometry.h"

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

namespace {

constexpr int kLiquidLevelAt = kVesselBlockOffset + offsetof(VesselBlock, LiquidLevel);

Bytes FileBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// Every reserved byte of the six blocks: a pattern the program never writes.
void MarkReserved(GasMixerState& s) {
  std::uint8_t mark = 0xA0;
  auto fill = [&mark](auto& bytes) { std::memset(bytes, mark++, sizeof bytes); };
  fill(s.Vessel.Reserved257);
  fill(s.Vessel.Reserved293);
  fill(s.Gas.Reserved25);
  fill(s.Gas.Reserved253);
  AgitatorBlock& a = s.Agitator;
  for (std::uint8_t* r :
       {a.Reserved122, a.Reserved217, a.Reserved229, a.Reserved277, a.Reserved360, a.Reserved408})
    std::memset(r, mark++, 6);
  for (std::uint8_t* r : {a.Reserved140, a.Reserved253, a.Reserved390, a.Reserved450})
    std::memset(r, mark++, 12);
  UpperBlock& u = s.Upper;
  fill(u.Reserved86);
  fill(u.Reserved116);
  fill(u.Reserved140);
  fill(u.Reserved229);
  fill(u.Reserved265);
  fill(u.Reserved279);
  fill(u.Reserved297);
  fill(u.Reserved345);
}

class GasCaseFileTest : public GasProgramTest {
 protected:
  GasCaseFileTest() {
    std::string pattern = (fs::temp_directory_path() / "gascase.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
    state.Forms.DataDirectory = Folder.string();
  }
  ~GasCaseFileTest() override {
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  // Another program after N)ew on the same screen library and data directory.
  void Fresh(GasMixerState& other) {
    other.Forms.Library = state.Forms.Library;
    other.Forms.DataDirectory = Folder.string();
    ResetCase(other);
    ResetAgitatorDefaults(other.Agitator);
  }
  // A whole case: a 72 in vessel with 2:1 heads, 1500 gal of a water-like liquid, gas data,
  // the gassing impeller and two upper disk turbines designed, every reserved byte marked.
  void CompleteCase() {
    VesselBlock& v = s.Vessel;
    v.VesselDiameter = 72;
    v.StraightSide = 150;
    v.HeadTypeCode = '3';
    SetHeadType(v, '3');
    v.CrossSectionArea = CrossSection(72);
    ComputeShellGeometry(v);
    v.CaseTitle = "Fermenter F-101, air sparged";
    v.VesselEntered = true;
    v.DesignVolume = 2000;
    LiquidBlock& l = s.Liquid;
    l.FirstLiquid = LiquidRecord{1500, 62.4, 1.0, 1.0, 0.35, 72};
    l.SecondLiquid.Volume = 0;
    ComputeLiquidMixture(l);
    UpdateLiquidLevel(v, l.LiquidVolume);
    GasBlock& g = s.Gas;
    g.GasEntered = true;
    g.InletActualFlow = 84.823;
    g.MeanGasVelocity = 0.05;
    g.MeanGasPower = 0.7585;
    g.MeanPartialPressure = 2.0;
    g.HenryConstant = 2043.09;
    g.GasDiffusivity = 0.00002;
    g.RefKlaAdjusted = 40;
    g.FlowRegime = "Quiescent";
    g.HoldupMethod = 1;
    s.GasAux.GasSolubility = 0.2;
    console.Type("3\r\r\rU4\r\r\rAA");
    GassedAgitatorMenu(s);
    MarkReserved(s);
  }

  fs::path Folder;
  GasMixerState& s = state;
};

TEST_F(GasCaseFileTest, TheRecordIsTheSixBlocksAndGoesBackWhole) {
  CompleteCase();
  GasCase c = GasCaseOf(s);
  Bytes record = GasCaseRecord(c);
  ASSERT_EQ(record.size(), 1595u);
  EXPECT_EQ(std::memcmp(record.data() + kAgitatorBlockOffset, &s.Agitator, 462), 0);
  EXPECT_EQ(std::memcmp(record.data() + kUpperBlockOffset, &s.Upper, 369), 0);
  EXPECT_EQ(record[kAgitatorBlockOffset + 83], '4');  // ImpellerType
  EXPECT_EQ(record[kUpperBlockOffset + 271], 2);      // UpperCount, low byte

  GasMixerState other(console);
  GasCase o = GasCaseOf(other);
  TakeGasCaseRecord(record, o);
  EXPECT_EQ(GasCaseRecord(o), record);
}

TEST_F(GasCaseFileTest, ARealWithoutValueIsSavedAsZeroAndLoadsAsZero) {
  s.Agitator.ShearRate = Real48::Invalid();
  Bytes record = GasCaseRecord(GasCaseOf(s));
  const int at = kAgitatorBlockOffset + offsetof(AgitatorBlock, ShearRate);
  EXPECT_EQ(Bytes(record.begin() + at, record.begin() + at + 6), Bytes(6, 0));

  record[at] = 0;  // exponent 0: zero, whatever the fraction bytes hold
  std::memset(record.data() + at + 1, 0xFF, 5);
  GasCase c = GasCaseOf(s);
  TakeGasCaseRecord(record, c);
  EXPECT_TRUE(s.Agitator.ShearRate.IsValid());
  EXPECT_EQ(static_cast<Real>(s.Agitator.ShearRate), 0.0L);
}

TEST_F(GasCaseFileTest, ASavedCaseLoadsBackEveryByte) {
  CompleteCase();
  console.Type("Round\r");
  SaveCase(s);
  ASSERT_TRUE(fs::exists(Folder / "Round.GAS"));
  Bytes saved = FileBytes(Folder / "Round.GAS");
  EXPECT_EQ(saved, GasCaseRecord(GasCaseOf(s)));
  EXPECT_EQ(s.Forms.CaseFileName, "Round.GAS");

  GasMixerState other(console);
  Fresh(other);
  other.Vessel.HeadTypeCode = '4';  // the previous case's head
  console.Type("\r");
  LoadCase(other);
  Bytes loaded = GasCaseRecord(GasCaseOf(other));
  // The load recomputes the liquid level to one decimal; the agitator page had left the
  // film coefficient's level there. Every other byte is the file's.
  EXPECT_NEAR(other.Vessel.LiquidLevel, 73.1, 1e-6);  // (1500 - 211.52) / 7.48 x 12 / 28.274
  std::memcpy(loaded.data() + kLiquidLevelAt, saved.data() + kLiquidLevelAt, 6);
  for (std::size_t i = 0; i < saved.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "byte " << i);
    ASSERT_EQ(loaded[i], saved[i]);
  }
  EXPECT_EQ(other.Vessel.HeadTypeCode, '3');
  EXPECT_EQ(other.Vessel.HeadTypeName.Get(), "2 to 1 Elliptical");
  EXPECT_EQ(other.Forms.CaseFileName, "Round.GAS");
  EXPECT_TRUE(other.Agitator.AgitatorEntered);
  EXPECT_TRUE(other.Upper.UpperEntered);

  // A save after the load writes the loaded head type back.
  console.Type("Again\r");
  SaveCase(other);
  EXPECT_EQ(FileBytes(Folder / "Again.GAS")[172], '3');
}

TEST_F(GasCaseFileTest, AShortFileFailsAndChangesNothing) {
  CompleteCase();
  Bytes record = GasCaseRecord(GasCaseOf(s));
  record.pop_back();
  {
    std::ofstream out(Folder / "SHORT.GAS", std::ios::binary);
    out.write(reinterpret_cast<const char*>(record.data()), record.size());
  }
  GasMixerState other(console);
  Fresh(other);
  Bytes before = GasCaseRecord(GasCaseOf(other));
  console.Type("\r ");  // pick the file; a key after the report
  LoadCase(other);
  EXPECT_TRUE(other.Forms.IoFailed);
  EXPECT_NE(console.RowText(24).find("Unexpected end-of-file"), std::string::npos);
  EXPECT_EQ(GasCaseRecord(GasCaseOf(other)), before);
  EXPECT_EQ(other.Forms.CaseFileName, "");
}

// The check of option 6 passes every record the program writes: after N)ew, with a whole
// case designed through the agitator dialogues, and with results that have no value.
TEST_F(GasCaseFileTest, RecordsTheProgramWritesPassTheCheck) {
  EXPECT_EQ(GasCaseProblems(GasCaseRecord(GasCaseOf(s))), std::vector<std::string>{});
  CompleteCase();
  EXPECT_EQ(GasCaseProblems(GasCaseRecord(GasCaseOf(s))), std::vector<std::string>{});
  s.Agitator.ShearRate = Real48::Invalid();
  s.Gas.SysKla = Real48::Invalid();
  s.Upper.UpperLevelRatio = Real48::Invalid();
  EXPECT_EQ(GasCaseProblems(GasCaseRecord(GasCaseOf(s))), std::vector<std::string>{});
}

// A file of the right size that no program wrote asks first: N keeps the case, Y loads it.
TEST_F(GasCaseFileTest, ADamagedFileAsksBeforeItIsLoaded) {
  Bytes noise(1595);
  std::mt19937 random(1595);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  ASSERT_FALSE(GasCaseProblems(noise).empty());
  {
    std::ofstream out(Folder / "NOISE.GAS", std::ios::binary);
    out.write(reinterpret_cast<const char*>(noise.data()), noise.size());
  }
  CompleteCase();
  const Bytes before = GasCaseRecord(GasCaseOf(s));
  console.Type("\rN");
  LoadCase(s);
  EXPECT_FALSE(console.KeysLeft());  // the N answered the question
  EXPECT_EQ(GasCaseRecord(GasCaseOf(s)), before);
  EXPECT_EQ(s.Forms.CaseFileName, "");
  console.Type("\rY");
  LoadCase(s);
  EXPECT_EQ(s.Forms.CaseFileName, "NOISE.GAS");
  EXPECT_NE(GasCaseRecord(GasCaseOf(s)), before);
  EXPECT_FALSE(console.KeysLeft());
}

}  // namespace
