/*
 * Supplies what the my-games tests share: texts that read as their keys, ready-made game records,
 * and a lobby fixture with the page already entered. Records builds plain data with fixed ids and
 * dates, which a test may adjust before handing it to the games facade or to a card.
 * MyGamesLobbyTest sets up the lobby, finds its page and opens a canvas, so a fixture derived from
 * it must run this SetUp before using `tab`, `canvas` or Card.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Lobby/MyGames/GameItem.h"
#include "Code/Lobby/MyGames/LayoutGames.h"
#include "Code/Lobby/MyGames/MyGamesTemplates.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Text.h"
#include "Tests/Code/UI/Core/LobbyTestBase.h"
#include "Tests/Code/UI/Localization/KeysAsTexts.h"
#include "Tests/Support/UiDriver.h"

namespace Tests {

// The keys the my-games cards and sections ask for; each reads as itself.
inline void UseMyGamesKeys(VEDErire::LocalizationManager* localization) {
    // Labels can then be compared with their key, whatever the wording of the real translations. A
    // key that a card or section newly asks for has to be added here to read the same way.
    UseKeysAsTexts(localization, {"#PLAY_ITEM_ENTRY",
                                  "#POP_HISTORIAL_AGO",
                                  "#YOU_ARE",
                                  "#POP_HISTORIAL_GGANIM_LOSS",
                                  "#CANCELLED",
                                  "#DAY_SHORT",
                                  "#HOUR_SHORT",
                                  "#MINUTE_SHORT",
                                  "#SECOND_SHORT",
                                  "#PLAYERS",
                                  "#YOU_HAVE_WON",
                                  "#prize",
                                  "#POP_HISTORIAL_GGANIM_TIE",
                                  "#POP_HISTORIAL_AGO_ONE_LINE",
                                  "#WAITING",
                                  "#CHALLENGE_PRIZE_TITLE",
                                  "#YOUR_SCORE",
                                  "#POP_GAME_RESULT_PLAY_AGAIN_BUTTON_TEXT",
                                  "#TIME_REMAINING",
                                  "#RULES_AND_REWARDS_FIRST_ORD",
                                  "#RULES_AND_REWARDS_SECOND_ORD",
                                  "#RULES_AND_REWARDS_THIRD_ORD",
                                  "#RULES_AND_REWARDS_ORD",
                                  "#CHALLENGE_REJECTED",
                                  "#ERROR",
                                  "#ERROR_GENERAL",
                                  "#ACCEPT",
                                  "#SEE_MORE",
                                  "#YOUR_TURN",
                                  "#IN_PROGRESS",
                                  "#FINISHED",
                                  "#SELECT_GAME_FROM_CAROUSEL"});
}

// Game records as the games facade files them.
struct Records {
    // The fee and the prize are each written twice, as a bare number and as an amount with its
    // currency. Bet(2) gives an amount of 5 with an entry of 5 EUR, and a total of 9 with a main
    // prize of 9 EUR. A test that later changes one of a pair has to change the other itself if
    // both matter.
    static VEDErire::BetDefinition Bet(int players, float fee = 5, float prize = 9,
                                       const char* currency = "EUR") {
        VEDErire::BetDefinition bet;
        bet.id = "bet-1";
        bet.name = "Duel 5";
        bet.currency = currency;
        bet.amount = fee;
        bet.total = prize;
        bet.multiPlayer = players;
        bet.entry = {fee, currency};
        bet.mainPrize = {prize, currency};
        // The same word in all three languages, so a check on the title does not depend on which
        // of them is in use.
        bet.title = {{"es", "Duel"}, {"en", "Duel"}, {"fr", "Duel"}};
        return bet;
    }
    // The picture's name follows from the id: "p1" gives "p1.png".
    static VEDErire::Player Player(const std::string& id, const std::string& nickname) {
        VEDErire::Player player;
        player.id = id;
        player.nickname = nickname;
        player.avatarUrl = id + ".png";
        return player;
    }
    // A finished match: status "E" with that result.
    static std::shared_ptr<VEDErire::MatchEndData> Finished(const std::string& result, int players,
                                                            std::vector<VEDErire::AmountType> earnings,
                                                            int position = 1) {
        auto match = std::make_shared<VEDErire::MatchEndData>();
        // The id follows from the result, so two wins are both "m-W". A test that files several
        // must give each its own id.
        match->id = "m-" + result;
        // Copied at this moment: changing the id afterwards leaves matchId at the old value.
        match->matchId = match->id;
        match->status = "E";
        match->result = result;
        match->bet = Bet(players);
        match->earnings = std::move(earnings);
        match->position = position;
        match->rivalName = "Rival";
        match->section = VEDErire::GameSectionType::finished;
        // A fixed UTC moment, dereferenced directly because these parts form a valid date. The
        // game date is not set here, so a test that depends on a match's age must set it.
        match->updateDate = *Engine::DateTime::FromParts(2026, 5, 1, 10, 0, 0, 0, Engine::DateTimeKind::Utc);
        return match;
    }
    // The players may be left empty, as the section tests do. Each challenge has the same id, so
    // tests needing several must tell them apart themselves.
    static std::shared_ptr<VEDErire::MatchEndData> Challenge(std::vector<VEDErire::Player> players) {
        auto match = std::make_shared<VEDErire::MatchEndData>();
        match->id = "chl-1";
        match->status = "T";
        match->chl = true;
        match->token = "tok-3";
        // Two years before the creation time below, and written with milliseconds, so code that
        // reads one stamp in place of the other gives a clearly different age.
        match->date = "2024-05-01T10:20:30.123Z";
        match->created = "2026-05-01T10:00:00Z";
        match->bet = Bet(2);
        match->players = std::move(players);
        match->section = VEDErire::GameSectionType::yourTurn;
        return match;
    }
    // Of the same type "R" as the fee and the pot that Tournament fills in, so Prize(5) is 5 EUR
    // of that type.
    static VEDErire::Reward Prize(float amount, const char* currency = "EUR") {
        VEDErire::Reward reward;
        reward.type = "R";
        reward.amount = amount;
        reward.currency = currency;
        return reward;
    }
    // The position and section belong to the player's turn, the state and rewards to the
    // tournament inside it. The section is not worked out from the state, so the caller must pass
    // a pair that fits, such as "E" with finished.
    static std::shared_ptr<VEDErire::TournamentEndData> Tournament(const std::string& state, int position,
                                                                   std::vector<VEDErire::Reward> rewards,
                                                                   VEDErire::GameSectionType section) {
        auto turn = std::make_shared<VEDErire::TournamentEndData>();
        turn->id = "turn-1";
        turn->tournId = "t-1";
        turn->position = position;
        turn->section = section;
        // Matches the turn's tournId, so a lookup by either one leads to the same tournament.
        turn->tourn.id = "t-1";
        turn->tourn.state = state;
        turn->tourn.result = "P";
        turn->tourn.title = {{"es", "Cup"}, {"en", "Cup"}, {"fr", "Cup"}};
        turn->tourn.fee = {"R", 2, "EUR"};
        turn->tourn.pot.type = "R";
        turn->tourn.pot.amount = 100;
        turn->tourn.pot.currency = "EUR";
        turn->tourn.curPlayers = 12;
        turn->tourn.end = "2026-05-02T10:00:00Z";
        turn->tourn.rewards = std::move(rewards);
        return turn;
    }
};

// The test lobby with the my-games page, the views and popups the cards open, and a canvas to
// put cards on.
class MyGamesLobbyTest : public LobbyTestBase {
protected:
    void SetUp() override {
        LobbyTestBase::SetUp();
        // Has to precede the Localize call below, which fills the page's labels from these keys.
        UseMyGamesKeys(manager->GetLocalizationManager());
        LobbyScreens screens;
        // Listed before Enter, which takes the screens the lobby is to hold. A card that opens a
        // further view or popup needs its type added here.
        screens.views = {VEDErire::ViewTypes::MATCHING, VEDErire::ViewTypes::MATCH_RESULT,
                         VEDErire::ViewTypes::TOURNAMENT_RESULT};
        screens.popups = {VEDErire::PopupTypes::ALERT, VEDErire::PopupTypes::CONFIRM,
                          VEDErire::PopupTypes::NO_FUNDS, VEDErire::PopupTypes::WATCH_AD,
                          VEDErire::PopupTypes::SEE_VIDEOS};
        Enter(screens);
        // The cast gives null if the lobby's view is not this page, and the fatal check then ends
        // the setup before the page is used.
        tab = dynamic_cast<VEDErire::LayoutGames*>(ViewNamed(ui, VEDErire::ViewTypes::LAYOUT_GAMES));
        ASSERT_NE(tab, nullptr);
        tab->Localize();
        canvas = driver.CreateCanvas("Cards");
    }

    // Puts a card from the real template on the canvas and fills it from the record. It needs the
    // canvas, so it can be called only after SetUp. The returned pointer refers to a component of
    // the made object, so the caller must not delete it.
    VEDErire::GameItem* Card(VEDErire::GameItem::Record record) {
        Engine::GameObject* made =
            Engine::Instantiate(VEDErire::MyGamesTemplates::GameItemTemplate(), canvas->transform());
        auto* item = made->GetComponent<VEDErire::GameItem>();
        item->Setup(std::move(record));
        return item;
    }

    // Shares the base's `run`, which is constructed before this member.
    UiDriver driver{run};
    Engine::Canvas* canvas = nullptr;
    // The views manager's own page, found in SetUp and null until then.
    VEDErire::LayoutGames* tab = nullptr;
};

}  // namespace Tests
