#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Games/Bubble/Models/BubbleColor.h"

namespace Bubble::LevelText {

// Lines of ten cells, each a digit and a blank; lines at even places (from 0 at the top) hold nine
// cells and a closing 0.
inline constexpr int COLUMNS = 10;

// The fixed level of a tutorial match and the one of the combo tutorial.
std::string TutorialLevel();
std::string TutorialComboLevel();

// The colours of a text (digits from 2 on) in order of first appearance.
std::vector<BubbleColor> AvailableColors(std::string_view text);

}  // namespace Bubble::LevelText
