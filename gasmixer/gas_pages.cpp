#include "gasmixer/gas_pages.h"

#include "forms/file_list.h"
#include "gasmixer/gas_case_file.h"
#include "gasmixer/gas_data.h"
#include "gasmixer/gassed_page.h"
#include "gasmixer/gassed_results.h"
#include "gasmixer/liquid_data.h"
#include "gasmixer/main_menu.h"
#include "gasmixer/upper_design.h"
#include "gasmixer/upper_page.h"
#include "vessel/vessel_menu.h"

std::vector<PageRequirement> GasMixerPageRequirements() {
  // Every module of the gas mixer declares the pages it uses in a function next to its code
  // (std::vector<PageRequirement> LiquidPages() in gasmixer/liquid_menu.cpp, for example). When
  // you add a module, include its header above and add its function here, one line per module.
  const std::vector<std::vector<PageRequirement>> modules = {
      // one line per module: VesselPages(),
      MainMenuPages(), VesselPages(24),       LiquidPages(),        GasPages(),
      FileListPages(), GassedAgitatorPages(), UpperAgitatorPages(), GasCaseFilePages(),
  };
  std::vector<PageRequirement> pages;
  for (const std::vector<PageRequirement>& module : modules)
    pages.insert(pages.end(), module.begin(), module.end());
  return pages;
}
