/*
 * Supplies the two fixed tutorial texts and finds the distinct colours of any level text.
 */
#include "Games/Bubble/Models/LevelText.h"

#include <algorithm>

namespace Bubble::LevelText {

std::string TutorialLevel() {
    return "3 3 3 3 3 3 3 3 3 0 \n"
           "5 5 5 5 5 5 5 5 5 5 \n"
           "3 3 3 3 3 3 3 3 3 0 \n"
           "5 5 5 5 5 5 5 5 5 5 \n"
           "4 4 4 4 4 4 4 4 4 0 \n"
           "3 3 3 3 3 3 3 3 3 3 \n"
           "5 5 5 5 5 5 5 5 5 0 \n"
           "4 4 4 4 4 4 4 4 4 4 \n"
           "3 3 3 3 3 3 3 3 3 0 \n"
           "2 2 2 2 2 2 2 2 2 2 ";
}

std::string TutorialComboLevel() {
    return "5 5 5 5 5 5 5 5 5 0 \n"
           "5 5 5 5 5 5 5 5 5 5 \n"
           "2 2 5 5 1 5 5 2 2 0 \n"
           "2 2 2 2 5 5 2 2 2 2 ";
}

std::vector<BubbleColor> AvailableColors(std::string_view text) {
    std::vector<BubbleColor> colors;
    for (char c : text) {
        // Passes over blanks, line breaks, empty cells (0) and transparent ones (1). The combo
        // text, which starts with 5 and later brings in 2, gives Yellow, then Red.
        if (c < '2' || c > '9') continue;
        const auto color = static_cast<BubbleColor>(c - '0');
        if (std::find(colors.begin(), colors.end(), color) == colors.end()) colors.push_back(color);
    }
    return colors;
}

}  // namespace Bubble::LevelText
