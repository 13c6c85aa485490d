#pragma once

#include <vector>

#include "Games/LogicChallenge/Minigame.h"
#include "Games/LogicChallenge/Minigames/OddBadge/Minigame2.h"
#include "Games/LogicChallenge/Minigames/OrderBadges/Minigame1.h"

namespace Tests {

// Plays one answer of the order badges through the badges' own click calls: every remaining badge
// in the tapping order (right), or one badge out of turn (wrong). False while the mini-game takes
// no taps, or when no badge could be tapped out of turn.
inline bool AnswerOrderBadges(Logic::Minigame& m, bool right) {
    auto* game = dynamic_cast<Logic::Minigame1*>(&m);
    if (!game || !game->AcceptsTaps()) return false;
    const std::vector<int> order = game->NumbersInSequence();
    const int next = order[static_cast<std::size_t>(game->CorrectCount())];
    if (!right) {
        for (const auto& badge : game->Badges())
            if (badge && badge->gameObject()->activeSelf() && badge->GetNumber() != next) {
                badge->Btn_ClickBadge();
                return true;
            }
        return false;
    }
    std::vector<Logic::BadgeOrder*> taps;
    for (std::size_t i = static_cast<std::size_t>(game->CorrectCount()); i < order.size(); ++i) {
        Logic::BadgeOrder* badge = game->BadgeWith(order[i]);
        if (!badge) return false;
        taps.push_back(badge);
    }
    for (Logic::BadgeOrder* badge : taps) badge->Btn_ClickBadge();
    return true;
}

// Plays one answer of the odd badge: a tap on the single badge (right) or on a twin (wrong),
// once every badge has grown to its place. False before that or when the board has no twin.
inline bool AnswerOddBadge(Logic::Minigame& m, bool right) {
    auto* game = dynamic_cast<Logic::Minigame2*>(&m);
    if (!game || !game->AcceptsTaps()) return false;
    for (const auto& badge : game->BadgesInSequence())
        if (badge && !badge->TakesTouches()) return false;
    Logic::BadgeDifferent* single = game->SingleBadge();
    if (right) {
        single->Btn_ClickBadge();
        return true;
    }
    for (const auto& badge : game->BadgesInSequence())
        if (badge && badge.Get() != single) {
            badge->Btn_ClickBadge();
            return true;
        }
    return false;
}

}  // namespace Tests
