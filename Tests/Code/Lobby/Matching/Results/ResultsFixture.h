/*
 * Opens the lobby's match result view for each test and builds the records that its panels are
 * filled from. Duel makes an ended two-player match, and Multi reshapes one into a four-player
 * bet; in both the player has the id "me". A test adjusts the record, hands it to a panel reached
 * through view, and reads the outcome with TextOf and Shown. The view pointer is null until SetUp
 * has run, so a derived SetUp must call this one before it touches a panel.
 */
#pragma once

#include <string>
#include <vector>

#include "Code/Core/ConfigAppData.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Lobby/Matching/Results/AnimPanelRV.h"
#include "Code/Lobby/Matching/Results/ButtonsPanelRV.h"
#include "Code/Lobby/Matching/Results/InfoPanelRV.h"
#include "Code/Lobby/Matching/Results/MedalPanelRV.h"
#include "Code/Lobby/Matching/Results/MultiPlayerPanelRV.h"
#include "Code/Lobby/Matching/Results/SubMedalPanelRV.h"
#include "Code/Lobby/Matching/ResultsView.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/Lobby/Matching/MatchingFixture.h"
#include "Tests/Scenes/SampleMatches.h"

namespace Tests {

// The result screen of the lobby on the loopback back end, opened once; its panels are set up
// straight from a match record, as the view does.
class ResultsOnLoopback : public MatchingOnLoopback {
protected:
    void SetUp() override {
        MatchingOnLoopback::SetUp();
        views->OpenView(VEDErire::ViewTypes::MATCH_RESULT, true, true);
        view = Result();
        // A fatal failure during set-up makes gtest skip the test body, so the tests use view
        // without a null check.
        ASSERT_NE(view, nullptr);
    }

    static VEDErire::Player P(const std::string& id, const char* result, float score, int position = 0) {
        VEDErire::Player player = MatchPlayer(id, id == "me" ? "Mia" : id, result, score, position);
        // Duels leave the position at 0, which stands for no place.
        player.resultPosition = position;
        return player;
    }
    // An ended duel of the player ("me") against Ana in the bet's currency.
    static VEDErire::MatchEndData Duel(const char* mine, const char* theirs, float total = 5,
                                       const char* currency = "GG") {
        VEDErire::MatchEndData match;
        match.id = "m-1";
        match.status = "E";
        match.updated = "2024-03-07T10:00:00Z";
        match.bet.id = "bet-1";
        match.bet.multiPlayer = 2;
        match.bet.total = total;
        match.bet.currency = currency;
        match.bet.amount = 1;
        match.bet.entry = {1, currency};
        // A single pot with the whole total. Tests clear it to get a bet without a first prize.
        match.bet.prizesPot = {{{VEDErire::PotPrize({total, currency}, 0)}, 1}};
        // The player comes first with the higher score; many tests reach them as players[0].
        match.players = {P("me", mine, 900), P("ana", theirs, 700)};
        return match;
    }
    // A multiplayer bet: a prize table by position, four players, the player at that position.
    static VEDErire::MatchEndData Multi(int myPosition, std::vector<VEDErire::AmountType> myEarnings) {
        // The ended status, the match id and the pot of 10 EUR carry over from the duel; the bet
        // size, prizes and players are replaced below.
        VEDErire::MatchEndData match = Duel("L", "L", 10, "EUR");
        match.bet.multiPlayer = 4;
        VEDErire::ResultPrize first;
        first.position = 1;
        first.positionPot = {{10, "EUR", true}};
        match.bet.prizes = {first};
        match.players.clear();
        // The list is built in order of position, so the player ends up at index myPosition - 1.
        // Position 1 has the win and 900 points, and each later one loses with 100 fewer, down to
        // 600.
        for (int position = 1; position <= 4; ++position) {
            const bool me = position == myPosition;
            VEDErire::Player player = P(me ? "me" : "p" + std::to_string(position), position == 1 ? "W" : "L",
                                        1000.f - 100.f * position, position);
            // The other players get no earnings, not even the winner.
            if (me) player.earnings = myEarnings;
            match.players.push_back(player);
        }
        return match;
    }
    void SetPlatformCurrency(const char* currency) {
        // Loads a whole new configuration in which just the currency is set; the rest has its
        // defaults.
        VEDErire::ConfigAppData config;
        config.platformCurrency = currency;
        data->OnAppConfigDataLoaded(config);
    }

    static std::string TextOf(const Engine::Ref<Engine::Text>& text) { return text ? text->text() : std::string(); }
    // A missing part counts as not shown.
    static bool Shown(const Engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    template <class T>
    static bool Shown(const Engine::Ref<T>& part) {
        // The cast picks the overload for plain pointers, so the null check stands in one place.
        return Shown(static_cast<const Engine::Component*>(part.Get()));
    }

    // Found through Result() and not owned here, so the fixture must not delete it.
    VEDErire::ResultsView* view = nullptr;
};

}  // namespace Tests
