/*
 * Checks the 586-byte case record at two levels: the blocks turned into bytes and back, then the
 * save and load commands run on real files. One test fixes bytes at offsets worked out by hand,
 * which the round trips cannot replace: saving and loading share one list of members, so a swap
 * made alike in both would go unseen there. The command tests use a scratch folder and a console
 * fed with scripted keys, which are queued before the command that reads them. Two of them load
 * into a second state, so that the record found there came from the file.
 */
#include "mixer/case_record.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "forms/fake_console.h"
#include "forms/file_list.h"
#include "forms/test_library.h"
#include "mixer/case_fields.h"
#include "mixer/main_menu.h"
#include "mixer/mixer_state.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Overwrites bytes from the offset on, one per value, keeping the low 8 bits. The vector is not
// grown, so offset plus the number of values must stay within its size.
void Put(Bytes& bytes, int offset, std::initializer_list<int> values) {
  for (int v : values) bytes[offset++] = static_cast<std::uint8_t>(v);
}

// Blocks holding a little of everything the record carries.
struct Blocks {
  VesselData Vessel{};
  FluidData Fluid{};
  AgitatorData Agitator{};
};

// The offsets follow from the member sizes: type 1 byte, real 6, blade count 2, string 81 (length
// and 80 characters), flag 1. Eighteen reals after the type end at 1 + 18 x 6 = 109, where the
// blade count lies; the case title starts at 183 + 2 x 81 = 345.
TEST(CaseRecordTest, GoldenImageOfKnownValuesAtKnownOffsets) {
  Blocks b;
  b.Agitator.ImpellerType = '3';
  b.Vessel.VesselDiameter = 61.0;
  b.Fluid.BulkVolume = 10.0;
  b.Fluid.DisperseConductivity = 0.5;
  b.Agitator.BladeCount = 6;
  b.Agitator.ReynoldsNumber = Real48::Invalid();
  b.Agitator.SpareReal = -1.0;
  b.Vessel.HeadTypeName = "2 to 1 Elliptical";
  b.Vessel.CaseTitle = "T-101";
  b.Fluid.FluidEntered = true;
  b.Vessel.VesselEntered = true;
  b.Agitator.ImpellerOverhang[9] = 10.0;
  b.Agitator.ImpellerElevation[2] = 0.5;
  b.Vessel.AllowableStress = 17500.0;
  b.Vessel.LiquidLevelText = "Full";  // not in the record
  b.Fluid.MixtureDensity = 60.0;      // not in the record

  Bytes expected(586, 0);
  Put(expected, 0, {'3'});
  // 61 = 1.90625 x 2^5: exponent 5 + 129 = 0x86, fraction 0.90625 x 2^39 = 0x7400000000.
  Put(expected, 1, {0x86, 0, 0, 0, 0, 0x74});
  // 10 = 1.25 x 2^3: 0x84, fraction 0.25 x 2^39 = 0x2000000000.
  Put(expected, 49, {0x84, 0, 0, 0, 0, 0x20});
  Put(expected, 103, {0x80, 0, 0, 0, 0, 0});  // 0.5 = 2^-1: 0x80, no fraction
  Put(expected, 109, {6, 0});
  // 147: the Reynolds number with no value is written as zero.
  Put(expected, 177, {0x81, 0, 0, 0, 0, 0x80});  // -1: 0x81, the sign bit of byte 5
  // The length byte 17 comes first, then the text; the other 63 bytes of the field stay zero.
  Put(expected, 183,
      {17, '2', ' ', 't', 'o', ' ', '1', ' ', 'E', 'l', 'l', 'i', 'p', 't', 'i', 'c', 'a', 'l'});
  Put(expected, 345, {5, 'T', '-', '1', '0', '1'});
  Put(expected, 426, {1, 0, 1, 0});
  Put(expected, 436 + 9 * 6, {0x84, 0, 0, 0, 0, 0x20});  // overhang of impeller 10
  Put(expected, 496 + 2 * 6, {0x80, 0, 0, 0, 0, 0});     // elevation of impeller 3
  // 17500 = (1 + 279/4096) x 2^14: 0x8F, fraction 279 x 2^27 = 0x08B8000000.
  Put(expected, 556, {0x8F, 0, 0, 0, 0xB8, 0x08});

  EXPECT_EQ(BuildCaseRecord(b.Vessel, b.Fluid, b.Agitator), expected);

  Blocks back;
  back.Agitator.ImpellerCount = 1.0;
  Put(expected, 117, {0x81, 0, 0, 0, 0, 0});  // one impeller, so the count stays as saved
  TakeCaseRecord(expected, back.Vessel, back.Fluid, back.Agitator);
  EXPECT_EQ(back.Agitator.ImpellerType, '3');
  EXPECT_EQ(back.Vessel.VesselDiameter.Get(), 61.0L);
  EXPECT_EQ(back.Fluid.DisperseConductivity.Get(), 0.5L);
  EXPECT_EQ(back.Agitator.BladeCount, 6);
  EXPECT_EQ(back.Agitator.SpareReal.Get(), -1.0L);
  EXPECT_EQ(back.Vessel.HeadTypeName.Get(), "2 to 1 Elliptical");
  EXPECT_EQ(back.Vessel.HeadTypeCode, '3');
  EXPECT_TRUE(back.Fluid.FluidEntered);
  EXPECT_FALSE(back.Agitator.TypeEntered);
  EXPECT_EQ(back.Agitator.ImpellerElevation[2].Get(), 0.5L);
  EXPECT_EQ(back.Vessel.AllowableStress.Get(), 17500.0L);
}

// Compares bytes, not decimal values: a product such as 0.283 x 3.7 is rounded when it goes into a
// Real48, and the rounded value must then survive a load and a second save unchanged.
TEST(CaseRecordTest, EveryByteComesBackThroughAnotherSave) {
  Blocks b;
  b.Agitator.ImpellerType = '7';
  Real48* reals[] = {&b.Vessel.VesselDiameter,  &b.Vessel.StraightSide, &b.Vessel.HeadVolume,
                     &b.Vessel.ShellArea,       &b.Fluid.BulkViscosity, &b.Fluid.DisperseVolume,
                     &b.Agitator.ImpellerSpeed, &b.Agitator.BlendTime,  &b.Vessel.DesignPressure,
                     &b.Vessel.HeadThickness,   &b.Vessel.PlateDensity, &b.Agitator.BulkVelocity};
  Real value = 0.283;
  // Multiplies first, then stores, so the twelve reals run from 1.0471 to about 1.86 million and
  // no two are alike.
  for (Real48* r : reals) *r = value *= 3.7;
  // Within 1..10; a count left at zero would be loaded as 1 and the second save would differ.
  b.Agitator.ImpellerCount = 3.0;
  for (int i = 0; i < kImpellerSlots; ++i) {
    b.Agitator.ImpellerElevation[i] = 12.5 * i;
    b.Agitator.ImpellerOverhang[i] = 100.0 - 7.25 * i;
  }
  b.Agitator.BladeCount = -2;
  b.Vessel.HeadTypeName = "Hemispherical";
  b.Agitator.ImpellerDescription =
      "Double Helical Ribbon  B.W. = 0.1D  S/d = 1.000 and a description that goes past eighty";
  b.Vessel.CaseTitle = "Reactor R-7, jacketed";
  b.Agitator.TypeEntered = true;
  b.Agitator.ElevationsValid = true;

  Bytes saved = BuildCaseRecord(b.Vessel, b.Fluid, b.Agitator);
  Blocks loaded;
  TakeCaseRecord(saved, loaded.Vessel, loaded.Fluid, loaded.Agitator);
  EXPECT_EQ(BuildCaseRecord(loaded.Vessel, loaded.Fluid, loaded.Agitator), saved);
  EXPECT_EQ(loaded.Agitator.ImpellerDescription.Get().size(), 80u);
}

// One damaged record, loaded with four impeller counts in turn; the other bad bytes must give the
// same result on each pass.
TEST(CaseRecordTest, ValuesOutOfRangeAreMadeSafe) {
  Bytes bytes(586, 0);
  Put(bytes, 0, {'Z'});
  Put(bytes, 1, {0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});  // exponent 0: zero, whatever follows
  // The cut name is an x and 79 zero bytes, which matches none of the four head names, hence the
  // code '0' below.
  Put(bytes, 183, {200, 'x'});                       // a length beyond the 80 characters
  Put(bytes, 427, {7});                              // TypeEntered, but of no known type
  struct Case {
    std::initializer_list<int> count;
    Real expected;
  };
  const Case kCases[] = {
      {{0x85, 0, 0, 0, 0, 0x48}, 10.0},  // 25 = 1.5625 x 2^4: more than the arrays hold
      {{0, 0, 0, 0, 0, 0}, 1.0},         // none
      {{0x81, 0, 0, 0, 0, 0x80}, 1.0},   // -1
      {{0x82, 0, 0, 0, 0, 0}, 2.0},
  };
  for (const Case& c : kCases) {
    Put(bytes, 117, c.count);
    Blocks b;
    TakeCaseRecord(bytes, b.Vessel, b.Fluid, b.Agitator);
    EXPECT_EQ(b.Agitator.ImpellerCount.Get(), c.expected);
    EXPECT_EQ(b.Agitator.ImpellerType, '0');
    EXPECT_FALSE(b.Agitator.TypeEntered);
    EXPECT_TRUE(b.Vessel.VesselDiameter.IsValid());
    EXPECT_EQ(b.Vessel.VesselDiameter.Get(), 0.0L);
    EXPECT_EQ(b.Vessel.HeadTypeName.Get().size(), 80u);
    EXPECT_EQ(b.Vessel.HeadTypeCode, '0');
  }
}

TEST(CaseRecordTest, TheHeadTypeCodeFollowsTheLoadedName) {
  struct Case {
    const char* name;
    char code;
  };
  // Names are compared without trailing blanks, so the padded and the bare spelling give the same
  // code; an unlisted or empty name gives '0'.
  const Case kCases[] = {
      {"Flat Bottom      ", '1'},
      {"Flat Bottom", '1'},
      {"ASME F & D", '2'},
      {"2 to 1 Elliptical", '3'},
      {"Hemispherical", '4'},
      {"None selected    ", '0'},
      {"", '0'},
  };
  for (const Case& c : kCases) {
    Blocks b;
    b.Vessel.HeadTypeName = c.name;
    Bytes bytes = BuildCaseRecord(b.Vessel, b.Fluid, b.Agitator);
    Blocks loaded;
    // Six of the seven rows expect another code, so a load that left this one alone would fail;
    // the Hemispherical row by itself could not tell.
    loaded.Vessel.HeadTypeCode = '4';  // the previous case's head
    TakeCaseRecord(bytes, loaded.Vessel, loaded.Fluid, loaded.Agitator);
    EXPECT_EQ(loaded.Vessel.HeadTypeCode, c.code) << c.name;
  }
}

// Gives each test its own scratch folder as the data directory, so the file list has just the
// files that test put there. console is declared before state because state is constructed on it
// and has to be destroyed first.
class CaseCommandTest : public testing::Test {
 protected:
  CaseCommandTest() : state(console) {
    // mkdtemp replaces the six X's in place with a unique suffix and creates the folder, so it
    // needs a writable buffer.
    std::string pattern = (fs::temp_directory_path() / "mixcase.XXXXXX").string();
    Folder = mkdtemp(pattern.data());
    AddTestPage(state.Forms.Library, kSaveNamePage,
                {{kStringField, 8, 19, 48, 0}, {kStringField, 9, 19, 56, 0}}, {1});
    AddTestPage(state.Forms.Library, kFileListPage, {}, {}, ' ', 0x71);
    state.Forms.DataDirectory = Folder.string();
  }
  ~CaseCommandTest() override {
    // The error_code overload reports a failed removal instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    fs::remove_all(Folder, ignored);
  }
  Bytes Record() const { return BuildCaseRecord(state.Vessel, state.Fluid, state.Agitator); }

  fs::path Folder;
  FakeConsole console;
  MixerState state;
};

// The impeller count lies within 1..10 and the phases give a mixture, so the load alters neither
// the count nor FluidEntered and the two records can be compared byte for byte.
TEST_F(CaseCommandTest, ASavedCaseLoadsBackWithItsMixtureAndNeedsTheAgitatorAgain) {
  state.Agitator.ImpellerType = '4';
  state.Agitator.ImpellerCount = 2.0;
  state.Vessel.VesselDiameter = 61.0;
  state.Vessel.HeadTypeName = "ASME F & D";
  state.Vessel.CaseTitle = "Blend tank";
  state.Fluid.BulkVolume = 400.0;
  state.Fluid.BulkDensity = 62.4;
  state.Fluid.BulkViscosity = 1.0;
  state.Fluid.DisperseVolume = 100.0;
  state.Fluid.DisperseDensity = 50.0;
  state.Fluid.DisperseViscosity = 100.0;
  state.Fluid.FluidEntered = true;
  state.Agitator.AgitatorDone = true;
  console.Type("T1\r");
  SaveCase(state);
  ASSERT_TRUE(fs::exists(Folder / "T1.MIX"));
  EXPECT_EQ(fs::file_size(Folder / "T1.MIX"), 586u);
  Bytes saved = Record();

  // A second state on the same console, given the same pages and folder. Its head code and done
  // flag start with values that the load has to replace.
  MixerState other(console);
  other.Forms.Library = state.Forms.Library;
  other.Forms.DataDirectory = state.Forms.DataDirectory;
  other.Vessel.HeadTypeCode = '4';
  other.Agitator.AgitatorDone = true;
  console.Type("\r");
  LoadCase(other);
  EXPECT_EQ(BuildCaseRecord(other.Vessel, other.Fluid, other.Agitator), saved);
  EXPECT_EQ(other.Vessel.HeadTypeCode, '2');
  EXPECT_FALSE(other.Agitator.AgitatorDone);
  EXPECT_EQ(other.Forms.CaseFileName, "T1.MIX");
  // The mixture from the loaded phases: V = 400 + 100 gal; rho = (400 x 62.4 + 100 x 50) / 500
  // = 59.92 lb/ft3; mu = exp(0.8 ln 1 + 0.2 ln 100) = 100^0.2 = 2.511886 cP.
  EXPECT_NEAR(other.Fluid.LiquidVolume.Get(), 500.0, 1e-9);
  EXPECT_NEAR(other.Fluid.MixtureDensity.Get(), 59.92, 1e-9);
  EXPECT_NEAR(other.Fluid.MixtureViscosity.Get(), 2.511886, 1e-6);
  EXPECT_TRUE(other.Fluid.FluidEntered);
}

// The file itself says the fluid was entered. The load goes through, as the new file name shows,
// but ComputeMixture fails on these phases and TakeLoadedCase then clears the flag.
TEST_F(CaseCommandTest, PhasesWithoutAMixtureLeaveTheFluidToBeEnteredAgain) {
  state.Fluid.BulkVolume = 400.0;
  state.Fluid.BulkViscosity = 1.0;
  state.Fluid.DisperseVolume = 100.0;  // a disperse phase of no viscosity: no mixture
  state.Fluid.FluidEntered = true;
  console.Type("T2\r");
  SaveCase(state);
  MixerState other(console);
  other.Forms.Library = state.Forms.Library;
  other.Forms.DataDirectory = state.Forms.DataDirectory;
  other.Fluid.MixtureDensity = 70.0;  // the case before
  other.Fluid.FluidEntered = true;
  console.Type("\r");
  LoadCase(other);
  EXPECT_EQ(other.Forms.CaseFileName, "T2.MIX");
  EXPECT_FALSE(other.Fluid.FluidEntered);
}

TEST_F(CaseCommandTest, AFileOneByteShortChangesNothing) {
  // The unnamed stream is closed at the end of this statement, so the file has its 585 bytes
  // before LoadCase looks for it.
  std::ofstream(Folder / "SHORT.MIX", std::ios::binary) << std::string(585, '\x41');
  state.Vessel.CaseTitle = "Kept";
  state.Agitator.AgitatorDone = true;
  Bytes before = Record();
  console.Type("\rx");
  LoadCase(state);
  state.Forms.Screen.Flush();
  EXPECT_EQ(console.RowText(24).substr(0, 22), "Unexpected end-of-file");
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(state.Agitator.AgitatorDone);
}

// The check of L)oad passes every record the program writes: after the start, after N)ew, with
// a designed case, and with results that have no value (written as zero).
TEST_F(CaseCommandTest, RecordsTheProgramWritesPassTheCheck) {
  SetStartValues(state);
  EXPECT_EQ(MixerCaseProblems(Record()), std::vector<std::string>{});
  ResetCase(state);
  EXPECT_EQ(MixerCaseProblems(Record()), std::vector<std::string>{});
  // Values at the edge of what the check must accept: the last type code, a title filling its 80
  // characters and, below, the last elevation slot.
  state.Agitator.ImpellerType = '7';
  state.Agitator.TypeEntered = true;
  state.Vessel.CaseTitle = std::string(80, 'T');
  state.Vessel.VesselEntered = true;
  state.Agitator.ReynoldsNumber = Real48::Invalid();
  state.Agitator.BlendTime = Real48::Invalid();
  state.Agitator.ImpellerElevation[9] = Real48::Invalid();
  state.Vessel.HeadThickness = Real48::Invalid();
  EXPECT_EQ(MixerCaseProblems(Record()), std::vector<std::string>{});
}

// A file of the right size that no program wrote: its first reason and a question on the
// message line; N keeps the case as it was, its file name too; Y loads it as it is.
TEST_F(CaseCommandTest, ADamagedFileAsksBeforeItIsLoaded) {
  Bytes noise(586);
  std::mt19937 random(586);
  for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
  {
    // The inner block closes the stream, so the bytes are in the file before the load reads it.
    std::ofstream out(Folder / "NOISE.MIX", std::ios::binary);
    out.write(reinterpret_cast<const char*>(noise.data()), noise.size());
  }
  std::vector<std::string> problems = MixerCaseProblems(noise);
  ASSERT_FALSE(problems.empty());
  console.Type("\r");  // pick the file; the question waits for its answer
  // With the return used up, the question finds no key and the fake console throws; this stops
  // LoadCase with the question still on the message line, where it can be read.
  EXPECT_THROW(LoadCase(state), KeyScriptEnded);
  std::string message = console.RowText(25);
  EXPECT_NE(message.find(problems.front().substr(0, 40)), std::string::npos) << message;
  EXPECT_NE(message.find("-- Load it ? [ Y / N ]"), std::string::npos) << message;

  state.Vessel.CaseTitle = "Kept";
  state.Vessel.VesselEntered = true;
  state.Agitator.AgitatorDone = true;
  state.Forms.CaseFileName = "KEPT.MIX";
  state.Forms.CaseFilePath = Folder.string() + "/KEPT.MIX";
  const Bytes before = Record();

  console.Type("\rxn");  // a key not in the set beeps; n is N
  // A baseline, because the interrupted load may have beeped already.
  int beeps = console.Beeps;
  LoadCase(state);
  EXPECT_EQ(Record(), before);
  EXPECT_TRUE(state.Agitator.AgitatorDone);
  EXPECT_EQ(state.Forms.CaseFileName, "KEPT.MIX");
  EXPECT_EQ(state.Forms.CaseFilePath, Folder.string() + "/KEPT.MIX");
  EXPECT_EQ(console.Beeps, beeps + 2);  // the question and the x

  console.Type("\rY");
  LoadCase(state);
  EXPECT_NE(Record(), before);
  EXPECT_FALSE(state.Agitator.AgitatorDone);
  EXPECT_EQ(state.Forms.CaseFileName, "NOISE.MIX");
  EXPECT_FALSE(console.KeysLeft());
}

}  // namespace
