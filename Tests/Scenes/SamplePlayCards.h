#pragma once

#include <string>

#include "Code/Lobby/PlayFacade.h"

namespace Tests {

// A two-player match bet of the play page's first section.
inline VEDErire::BetDefinition DuelBet(const std::string& id, float fee, const char* currency,
                                       const char* color) {
    VEDErire::BetDefinition bet;
    bet.id = id;
    bet.sectionType = VEDErire::PlaySectionType::AllCompetitions;
    bet.title = {{"es", "Duelo"}, {"en", "Duel"}, {"fr", "Duel"}};
    bet.multiPlayer = 2;
    bet.boxColor = color;
    bet.background = "Madrid";
    bet.entry = {fee, currency};
    bet.mainPrize = {fee * 1.8f, currency};
    return bet;
}

// What the play data facade holds after a load: three match bets and a tournament.
inline void AddSamplePlayCards(VEDErire::PlayFacade& facade) {
    facade.AddMatches(
        {DuelBet("b-1", 1, "GG", "blue"), DuelBet("b-2", 5, "GG", "green"), DuelBet("b-3", 2, "EUR", "pink")},
        false);
    VEDErire::TournamentModeData cup;
    cup.id = "t-1";
    cup.type = "tournament";
    cup.pot.type = "R";
    cup.title = {{"es", "Copa"}, {"en", "Cup"}, {"fr", "Coupe"}};
    facade.AddTournaments(VEDErire::TournamentList{{cup}, ""}, false);
}

}  // namespace Tests
