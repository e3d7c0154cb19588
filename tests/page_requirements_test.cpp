// Every page that a module of the program declares, against the screen library the build
// compiled from the page sources: field kinds, string widths, edit orders and step counts.

#include "forms/page_requirements.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "forms/screen_library.h"

#if defined(TESSALY_PROGRAM_gasmixer)
#include "gasmixer/gas_pages.h"
std::vector<PageRequirement> DeclaredPages() { return GasMixerPageRequirements(); }
#else
#include "mixer/mixer_pages.h"
std::vector<PageRequirement> DeclaredPages() { return MixerPageRequirements(); }
#endif

namespace {

// The US library and the SI library of the same page sources.
TEST(PageRequirementsTest, EveryDeclaredPageIsInTheCompiledLibrary) {
  for (auto [pic, inp] : {std::pair{TESSALY_PIC, TESSALY_INP}, {TESSALY_SI_PIC, TESSALY_SI_INP}}) {
    ScreenLibrary library;
    std::string error = ReadScreenFile(library, pic, TESSALY_PAGES);
    if (error.empty()) error = ReadSequenceFile(library, inp);
    ASSERT_EQ(error, "") << "build the screen library first";
    ASSERT_EQ(library.PageCount, TESSALY_PAGES);

    int problems = 0;
    for (const PageRequirement& requirement : DeclaredPages()) {
      std::string problem = CheckPage(library, requirement);
      if (problem.empty()) continue;
      ++problems;
      ADD_FAILURE() << pic << ": " << problem;
    }
    EXPECT_EQ(problems, 0) << "pages whose source does not give the fields or steps a module needs";
  }
}

}  // namespace
