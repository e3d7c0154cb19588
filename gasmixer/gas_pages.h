#pragma once
// What the gas mixer's modules need of the pages of GAS3.PIC, gathered from every module.

#include <vector>

#include "forms/page_requirements.h"

// The pages of all modules of the gas mixer, in the order the modules are listed.
std::vector<PageRequirement> GasMixerPageRequirements();
