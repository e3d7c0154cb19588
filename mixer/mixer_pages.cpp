#include "mixer/mixer_pages.h"

#include "forms/file_list.h"
#include "mixer/agitator_menu.h"
#include "mixer/agitator_page.h"
#include "mixer/case_record.h"
#include "mixer/fluid_menu.h"
#include "mixer/impellers.h"
#include "mixer/main_menu.h"
#include "mixer/shaft_menu.h"
#include "vessel/vessel_menu.h"

std::vector<PageRequirement> MixerPageRequirements() {
  // Every module of the mixer declares the pages it uses in a function next to its code
  // (std::vector<PageRequirement> FluidPages() in mixer/fluid_menu.cpp, for example). When you
  // add a module, include its header above and add its function here, one line per module.
  const std::vector<std::vector<PageRequirement>> modules = {
      // one line per module: VesselPages(),
      MainMenuPages(), VesselPages(23),        CaseFilePages(),     FileListPages(), FluidPages(),
      ImpellerPages(), AgitatorSummaryPages(), AgitatorMenuPages(), ShaftPages(),
  };
  std::vector<PageRequirement> pages;
  for (const std::vector<PageRequirement>& module : modules)
    pages.insert(pages.end(), module.begin(), module.end());
  return pages;
}
