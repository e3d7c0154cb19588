// The units of a page source: the US library is compiled as if the annotations were not there,
// the SI library from the same source with its unit texts, SI formats and quantity codes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "forms/field_units.h"
#include "tools/page_source.h"

#ifndef TESSALY_SOURCE_DIR
#define TESSALY_SOURCE_DIR "."
#endif

namespace {

namespace fs = std::filesystem;

// One message to a line. Comparing the result with "" makes a failing test print the errors
// themselves.
std::string Joined(const std::vector<std::string>& errors) {
  std::string all;
  for (const std::string& e : errors) all += e + "\n";
  return all;
}

// A diameter whose SI field is one cell wider with fewer decimals, a volume whose format stays,
// a ratio without a unit, and a note naming a unit.
constexpr const char* kAnnotated =
    "page 1\n"
    "image\n"
    " Diameter   ####.## in    Volume #######.# gal\n"
    " Ratio  ##.##\n"
    " Plates are at least 0.25 in thick.\n"
    "end\n"
    "fields\n"
    "  1 real input   unit VesselDiameter si 8.1\n"
    "  2 real result  unit TotalVolume\n"
    "  3 real input\n"
    "end\n"
    "units\n"
    "  1 \" in \" \" mm \"\n"
    "  1 \"gal\" \"m3\"\n"
    "  3 \"0.25 in thick.\" \"6.35 mm thick.\"\n"
    "end\n"
    "steps 1 3\n";

// A page source with its annotations taken out: its field lines end at the role, its units
// section is gone.
std::string WithoutUnits(const std::string& source) {
  // The text is copied line by line, and units is true from the "units" line up to the "end" that
  // closes it.
  std::string out;
  std::istringstream in(source);
  std::string line;
  bool units = false;
  // Group 1 holds the number, the kind and the role, and the rest of the line from "unit" on is
  // dropped: "  1 real input   unit VesselDiameter si 8.1" becomes "  1 real input". A line that
  // does not match is copied unchanged.
  static const std::regex kAnnotation(R"(^(\s*\d+\s+\w+\s+\w+)\s+unit\s.*$)");
  while (std::getline(in, line)) {
    // The order of these three steps matters. The flag goes up before the copy, so "units" itself
    // is left out, and comes down after it, so the closing "end" is left out too. The "end" of any
    // other section is kept, as the flag is down there.
    if (line == "units") units = true;
    if (!units) out += std::regex_replace(line, kAnnotation, "$1") + "\n";
    if (units && line == "end") units = false;
  }
  return out;
}

// Errors are added to the caller's vector, so one check can cover several compiles.
CompiledPage Compile(const std::string& source, bool si, std::vector<std::string>& errors) {
  return CompilePageSource(source, "t.page", 293, errors, si).Compiled;
}

std::string RowText(const CompiledPage& page, int row) {
  std::string text;
  // A row is 160 bytes of character and attribute in turn, and the step of 2 skips the attributes.
  // Field cells hold spaces, so fields show as gaps.
  for (int column = 0; column < 80; ++column)
    text += char(page.Image[(row - 1) * 160 + 2 * column]);
  // For an empty row find_last_not_of gives npos, and npos + 1 wraps to 0, which leaves an empty
  // string.
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST(PageUnitsTest, TheUsPageIsThePageWithoutItsAnnotation) {
  std::vector<std::string> errors;
  CompiledPage annotated = Compile(kAnnotated, false, errors);
  CompiledPage plain = Compile(WithoutUnits(kAnnotated), false, errors);
  ASSERT_EQ(Joined(errors), "");
  ScreenLibrary a = BlankLibrary(1), b = BlankLibrary(1);
  PutPage(a, 1, annotated);
  PutPage(b, 1, plain);
  // Comparing the file bytes covers the images and the field tables at once, so an annotation that
  // leaked into either would show.
  EXPECT_EQ(ScreenFileBytes(a), ScreenFileBytes(b));
  EXPECT_EQ(SequenceFileBytes(a), SequenceFileBytes(b));
}

TEST(PageUnitsTest, TheSiPageHasItsTextsFormatsAndQuantities) {
  std::vector<std::string> errors;
  CompiledPage si = Compile(kAnnotated, true, errors);
  ASSERT_EQ(Joined(errors), "");
  // The diameter keeps its last cell and grows to the left; the texts stand in place.
  EXPECT_EQ(RowText(si, 1), " Diameter           mm    Volume           m3");
  EXPECT_EQ(RowText(si, 3), " Plates are at least 6.35 mm thick.");
  const FieldDescriptor& d = si.Fields.Fields[0];
  // The US run ####.## covers columns 13 to 19. Keeping column 19 as the last of 8 cells gives 19
  // - 8 + 1 = 12.
  EXPECT_EQ(d.Column, 12);
  EXPECT_EQ(d.Width, 8);
  EXPECT_EQ(d.Decimals, 1);
  EXPECT_EQ(d.Quantity, FieldQuantityCode("VesselDiameter"));
  const FieldDescriptor& v = si.Fields.Fields[1];
  // No SI format is given for the volume, so it keeps that of #######.#: 9 cells with the point
  // counted, 1 decimal.
  EXPECT_EQ(v.Width, 9);
  EXPECT_EQ(v.Decimals, 1);
  EXPECT_EQ(v.Quantity, FieldQuantityCode("TotalVolume"));
  EXPECT_EQ(si.Fields.Fields[2].Quantity, 0);
  // Without this the comparisons above could pass with 0 on both sides, the code of a field that
  // has no unit.
  EXPECT_NE(FieldQuantityCode("VesselDiameter"), 0);
}

TEST(PageUnitsTest, FaultsOfTheAnnotationAreFoundInTheUsBuildToo) {
  struct Case {
    std::string From, To, Message;
  };
  // Each case swaps one piece of kAnnotated for a faulty one. With "si 12.1" the diameter would
  // have to start at 19 - 12 + 1 = 8, on top of the word Diameter, which ends in column 9.
  const Case kCases[] = {
      {"unit TotalVolume", "unit TankVolume", "t.page:9:23: unknown quantity 'TankVolume'"},
      {"  3 real input\n", "  3 real input si 5.2\n", "t.page:10:19: an SI format without a unit"},
      {"si 8.1", "si 8", "t.page:8:"},
      {"si 8.1", "si 12.1", "field 1 of 12 cells ending in column 19 needs spaces"},
      {"  3 real input\n", "  3 real input unit\n", "t.page:10:16: after the role a field line"},
      {"\"gal\" \"m3\"", "\"litre\" \"L\"", "t.page:14:1: the US text is not in row 1"},
      {"\" in \" \" mm \"", "\"e\" \"E\"", "t.page:13:1: the US text is twice in row 1"},
      {"6.35 mm thick.", "6.35 mm thick, always.", "t.page:15:1: the SI text runs past column 80"},
      {"\"gal\" \"m3\"", "\"Volume\" \"Volume(m3)\"",
       "the SI text is longer than the US text and runs over '#'"},
      {"  1 \" in \"", "  30 \" in \"", "t.page:13:3: no image row 1 to 24 first"},
  };
  for (const Case& c : kCases) {
    std::string source = kAnnotated;
    std::size_t at = source.find(c.From);
    // Guards the replace below, which throws for npos, when kAnnotated is edited and a case no
    // longer matches it.
    ASSERT_NE(at, std::string::npos) << c.From;
    source.replace(at, c.From.size(), c.To);
    if (c.To == "6.35 mm thick, always.")  // a row long enough to run past the page
      source.replace(source.find(" Plates are"), 0, std::string(50, ' '));
    // Both builds must find the fault, so a bad SI annotation cannot stay hidden until someone
    // builds the SI library.
    for (bool si : {false, true}) {
      std::vector<std::string> errors;
      Compile(source, si, errors);
      // The message may stand anywhere in the list, since one change can cause several errors.
      EXPECT_NE(Joined(errors).find(c.Message), std::string::npos)
          << c.To << (si ? " (SI)" : " (US)") << "\n"
          << Joined(errors);
    }
  }
}

TEST(PageUnitsTest, TheProgramLibrariesInUsUnitsAreThoseOfTheirPagesWithoutUnits) {
  fs::path stripped = fs::temp_directory_path() / ("pagec_units_" + std::to_string(getpid()));
  std::string root = TESSALY_SOURCE_DIR;
  struct Case {
    std::string Folder;
    int Pages, Record;
  };
  for (const Case& c : {Case{"mixer", 28, 293}, Case{"gasmixer", 29, 345}}) {
    std::vector<std::string> folders = {root + "/forms/pages", root + "/vessel/pages",
                                        root + "/" + c.Folder + "/pages"};
    std::vector<std::string> copies;
    for (const std::string& folder : folders) {
      // The source folders all end in "pages", so the copy is named after the parent: forms,
      // vessel, and mixer or gasmixer. Under one name the three would fall together.
      fs::path copy = stripped / c.Folder / fs::path(folder).parent_path().filename();
      fs::create_directories(copy);
      for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::ofstream(copy / entry.path().filename(), std::ios::binary) << WithoutUnits(text.str());
      }
      copies.push_back(copy.string());
    }
    ScreenLibrary annotated, plain, si;
    std::vector<std::string> errors;
    // The three compiles share errors. Each ASSERT proves it still empty before the next one adds
    // to it.
    ASSERT_TRUE(CompileFolders(folders, c.Pages, c.Record, annotated, errors)) << Joined(errors);
    ASSERT_TRUE(CompileFolders(copies, c.Pages, c.Record, plain, errors)) << Joined(errors);
    ASSERT_TRUE(CompileFolders(folders, c.Pages, c.Record, si, errors, true)) << Joined(errors);
    EXPECT_EQ(ScreenFileBytes(annotated), ScreenFileBytes(plain)) << c.Folder;
    EXPECT_EQ(SequenceFileBytes(annotated), SequenceFileBytes(plain)) << c.Folder;
    // Shows that the annotations have an effect. If the pages had none, the equalities above would
    // hold without testing anything.
    EXPECT_NE(ScreenFileBytes(si), ScreenFileBytes(plain)) << c.Folder;
    // The edit orders do not depend on the units.
    EXPECT_EQ(SequenceFileBytes(si), SequenceFileBytes(plain)) << c.Folder;
  }
  // Runs after the loop, because the copies for both programs lie below this one folder.
  fs::remove_all(stripped);
}

}  // namespace
