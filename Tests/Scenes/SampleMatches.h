#pragma once

#include <memory>
#include <string>

#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/PlayModes/MatchMode.h"

namespace Tests {

// One player of a finished match: identity, result ("W", "L", ...), score and place.
inline VEDErire::Player MatchPlayer(const std::string& id, const std::string& nickname, const char* result,
                                    float score, int position) {
    VEDErire::Player player;
    player.id = id;
    player.nickname = nickname;
    player.result = result;
    player.score = score;
    player.position = position;
    return player;
}

// A finished duel of the player ("me") against Ana, in practice money.
inline VEDErire::MatchEndData PracticeDuel(bool won) {
    using namespace VEDErire;
    MatchEndData match;
    match.id = "m-1";
    match.matchId = "m-1";
    match.status = "e";
    match.bet.id = "bet-7";
    match.bet.name = "Duel 1";
    match.bet.type = "F";
    match.bet.multiPlayer = 2;
    match.bet.entry = {1, "GG"};
    match.bet.mainPrize = {2, "GG"};
    match.bet.total = 2;
    match.bet.currency = "GG";
    match.bet.prizesPot = {{{PotPrize({2, "GG"}, 0)}, 1}};
    match.players = {MatchPlayer("me", "Mia", won ? "W" : "L", 900, won ? 1 : 2),
                     MatchPlayer("r-1", "Ana", won ? "L" : "W", 700, won ? 2 : 1)};
    match.winner = won ? "me" : "r-1";
    if (won) match.earnings = {{2, "GG"}};
    return match;
}

// A four-player duel in real money whose prize falls with the place, as the play tab offers one.
inline std::shared_ptr<VEDErire::PlayBaseMode> FourPlayerMatch() {
    using namespace VEDErire;
    auto data = std::make_shared<MatchModeData>();
    data->id = "bet-4";
    data->title = {{"en", "Four-player duel"}};
    data->fee = Fee("", 5, "EUR");
    data->multiplayer = 4;
    data->boxColor = "green";
    for (int position = 1; position <= 4; ++position) {
        PrizePosition place;
        place.position = position;
        place.prizes = {PotPrize(AmountType(40.f / static_cast<float>(position), "EUR"), 10 * position)};
        data->pot.allPrizesByPosition.push_back(place);
    }
    return std::make_shared<MatchMode>(data, PlaySectionType::AllCompetitions);
}

}  // namespace Tests
