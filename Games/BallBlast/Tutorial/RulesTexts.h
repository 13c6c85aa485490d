#pragma once

#include <array>

namespace BallBlast {

// The rules of the game, one text a page: the how-to-play of the pause and the rules pages.
inline constexpr std::array<const char*, 3> RULES_TEXT_KEYS = {"#BALLBLAST_TUTORIAL_1", "#BALLBLAST_TUTORIAL_2",
                                                               "#BALLBLAST_TUTORIAL_3"};
// The how-to-play's close button.
inline constexpr const char* RULES_CLOSE_KEY = "#QUICKTUT_DONE";

}  // namespace BallBlast
