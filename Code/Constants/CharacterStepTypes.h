/*
 * Keeps the explanation names as compile-time text constants plus an array for walking through all
 * of them. The constants are plain character pointers, so compare their text through std::string
 * or strcmp, as == on two pointers compares addresses. A new name needs its own entry in the array
 * and a larger array size: a 16th entry in an array of 15 does not compile, while a size of 16
 * with 15 entries leaves a null pointer at the end.
 */
#pragma once

#include <array>

namespace VEDErire {

// The names of the character explanations, as the explanation catalogue lists them.
class CharacterStepTypes {
public:
    static constexpr const char* GGS_EXPLANATION = "GGs Explanation";
    // Follow-up names add a space and a number, and the first of a series has no number, so a name
    // built as base plus " 1" matches nothing here.
    static constexpr const char* GGS_EXPLANATION_2 = "GGs Explanation 2";
    static constexpr const char* BONUS_CASH_EXPLANATION = "Bonus Cash Explanation";
    static constexpr const char* BONUS_CASH_EXPLANATION_2 = "Bonus Cash Explanation 2";
    static constexpr const char* HISTORIAL_EXPLANATION = "Historial Explanation";
    static constexpr const char* HISTORIAL_EXPLANATION_2 = "Historial Explanation 2";
    static constexpr const char* HISTORIAL_EXPLANATION_3 = "Historial Explanation 3";
    static constexpr const char* LEAGUE_REAL_EXPLANATION = "League Real Explanation";
    static constexpr const char* LEAGUE_REAL_EXPLANATION_2 = "League Real Explanation 2";
    static constexpr const char* REGISTER_EXPLANATION = "Register Explanation";
    static constexpr const char* SELECT_INITIAL_GAMES_EXPLANATION = "Select Initial Games Explanation";
    static constexpr const char* SELECT_LAYOUT_PLAY_GAMES_EXPLANATION =
        "Select Layout Play Games Explanation";
    static constexpr const char* LEAGUE_FAKE_EXPLANATION = "League Fake Explanation";
    static constexpr const char* LEAGUE_RANKING_EXPLANATION = "League Ranking Explanation";
    static constexpr const char* REGISTER_REWARD_EXPLANATION = "Register Reward Explanation";

    // Every name, in catalogue order.
    static constexpr std::array<const char*, 15> ALL = {
        GGS_EXPLANATION,
        GGS_EXPLANATION_2,
        BONUS_CASH_EXPLANATION,
        BONUS_CASH_EXPLANATION_2,
        HISTORIAL_EXPLANATION,
        HISTORIAL_EXPLANATION_2,
        HISTORIAL_EXPLANATION_3,
        LEAGUE_REAL_EXPLANATION,
        LEAGUE_REAL_EXPLANATION_2,
        REGISTER_EXPLANATION,
        SELECT_INITIAL_GAMES_EXPLANATION,
        SELECT_LAYOUT_PLAY_GAMES_EXPLANATION,
        LEAGUE_FAKE_EXPLANATION,
        LEAGUE_RANKING_EXPLANATION,
        REGISTER_REWARD_EXPLANATION,
    };
};

}  // namespace VEDErire
