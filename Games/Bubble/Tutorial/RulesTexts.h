#pragma once

#include "Games/Kits/Tutorial/QuickTutorialPages.h"

namespace Bubble {

// The keys of the four pages of rules, shared by the rules pages and the quick tutorial.
namespace RulesTexts = Kits::RulesTexts;

}  // namespace Bubble
