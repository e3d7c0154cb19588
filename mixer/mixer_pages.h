#pragma once
// What the mixer's modules need of the pages of MIX.PIC, gathered from every module.

#include <vector>

#include "forms/page_requirements.h"

// The pages of all modules of the mixer, in the order the modules are listed.
std::vector<PageRequirement> MixerPageRequirements();
