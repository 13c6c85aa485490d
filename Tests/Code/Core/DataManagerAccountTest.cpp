#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Tests/Code/Server/PlatformOnLoopback.h"
#include "Tests/Support/LoopbackBackEnd.h"

using namespace VEDErire;
using Tests::LoopbackFault;

namespace {

constexpr const char* ONBOARDING = "/v1/players/onBoarding";

class DataManagerAccountTest : public Tests::PlatformOnLoopback {};

}  // namespace

TEST_F(DataManagerAccountTest, AStoredOnboardingTypeIsUsedWithoutAskingTheServer) {
    backEnd.RouteJson("GET", ONBOARDING, 200, R"({"onBoardingType":"X002"})");
    data->GetLocalData()->SetOnboardingType("X001", true);
    int loaded = 0;
    data->GetOnBoarding([&] { ++loaded; });
    EXPECT_EQ(loaded, 1);  // at once
    run.Steps(10);
    EXPECT_EQ(data->CurrentOnboardingId, "X001");
    EXPECT_EQ(RequestsTo(ONBOARDING).size(), 0u);
}

TEST_F(DataManagerAccountTest, WithoutAStoredOnboardingTypeTheServersIsStoredOrX005WhenItCannotSay) {
    struct Case {
        const char* name;
        int status;
        const char* reply;
        const char* type;
    } cases[] = {{"answered", 200, R"({"onBoardingType":"X002"})", "X002"},
                 {"server error", 500, R"({"message":"down"})", "X005"},
                 {"not JSON", 200, "<html>", "X005"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backEnd.ClearRequests();
        backEnd.RouteJson("GET", ONBOARDING, c.status, c.reply);
        data->GetLocalData()->SetOnboardingType("", true);
        int loaded = 0;
        data->GetOnBoarding([&] { ++loaded; });
        ASSERT_TRUE(StepUntil([&] { return loaded > 0; }));
        run.Steps(5);
        EXPECT_EQ(loaded, 1);
        EXPECT_EQ(data->CurrentOnboardingId, c.type);
        EXPECT_EQ(data->GetLocalData()->GetOnboardingType(), c.type);
        const auto asks = RequestsTo(ONBOARDING);
        ASSERT_EQ(asks.size(), 1u);
        EXPECT_EQ(asks[0].Header("Authorization"), "");
        run.RunFor(1.5, 0.5);
    }
}

TEST_F(DataManagerAccountTest, ActiveGamesAreUnknownUntilTheListArrives) {
    int notices = 0;
    const auto id = manager->GetDispatcher()->AddListener("activeGamesLoaded", [&] { ++notices; });
    EXPECT_FALSE(data->IsGameActive("solitaire"));
    ServerMiscCalls::ActiveGame game;
    game.id = "solitaire";
    data->OnActiveGamesLoaded(std::vector<ServerMiscCalls::ActiveGame>{game});
    EXPECT_TRUE(data->IsGameActive("solitaire"));
    EXPECT_FALSE(data->IsGameActive("bingo"));
    data->OnActiveGamesLoaded(std::nullopt);  // a failed list is kept as none
    EXPECT_FALSE(data->IsGameActive("solitaire"));
    EXPECT_EQ(notices, 2);

    ServerSessionData session;
    session.Credentials = {"ASIA-KEY", "", "secret", "token"};
    data->ServerManager()->serverSessionData = session;
    backEnd.RouteJson("GET", "/v1/games", 200, R"([{"id":"bingo"}])");
    data->GetActiveGames();
    ASSERT_TRUE(StepUntil([&] { return notices == 3; }));
    EXPECT_TRUE(data->IsGameActive("bingo"));
    manager->GetDispatcher()->RemoveListener("activeGamesLoaded", id);
}

TEST_F(DataManagerAccountTest, ClearAllDataEmptiesEveryRecordOfTheModel) {
    WalletData wallet;
    wallet.winAmount = 3;
    wallet.offers.push_back({});
    data->SetWalletData(wallet, false);
    PopupOffers offers;
    offers.claimableOffers.push_back({"DEPOSIT-PLAN", true, false});
    data->SetOffersData(offers);
    PlayerBalance balance;
    balance.real = 8;
    data->SetPlayerBalance(balance, false);
    Stats stats;
    stats.ftdMatchesEUR = 4;
    data->SetStats(stats);
    GameStats gameStats;
    gameStats.nAllMatchesWon = 6;
    data->SetStats(gameStats);
    ServerSessionData session;
    session.SessionId = "session-1";
    data->SetServerSessionData(session);
    data->GetTransactions().transactions.push_back({});
    data->GetBonusData().codes.push_back({"CODE", 5});
    data->SetPlayData(std::make_unique<PlayBaseModeData>());
    data->Ranking()[RankingData::Type::REAL] = RankingData{};
    data->logged = true;
    data->FirstTimeInGame = true;
    data->GetLocalData()->SetPlayerId("player-7", true);
    data->UpdateLoggedExpires(3600);
    data->GetPlayerData().nickname = "Nick";

    data->ClearAllData();
    EXPECT_EQ(data->GetWalletData(), WalletData{});
    EXPECT_EQ(data->GetOffersData(), PopupOffers{});
    ASSERT_NE(data->GetBalance(), nullptr);
    EXPECT_EQ(*data->GetBalance(), PlayerBalance{});
    ASSERT_NE(data->PlayerStats(), nullptr);
    EXPECT_EQ(*data->PlayerStats(), Stats{});
    ASSERT_NE(data->PlayerGameStats(), nullptr);
    EXPECT_EQ(*data->PlayerGameStats(), GameStats{});
    EXPECT_TRUE(data->serverSession().IsEmpty());
    EXPECT_EQ(data->GetTransactions(), TransactionFeed{});
    EXPECT_EQ(data->GetBonusData(), BonusData{});
    EXPECT_EQ(data->PlayData(), nullptr);
    EXPECT_TRUE(data->Ranking().empty());
    EXPECT_FALSE(data->logged);
    EXPECT_FALSE(data->FirstTimeInGame);
    EXPECT_EQ(data->GetExpireTime(), Engine::DateTime::MinValue());
    // The stored session is written back as it is.
    EXPECT_EQ(data->GetLocalData()->GetCredentials().SessionId, "session-1");
    EXPECT_EQ(data->GetPlayerData().nickname, "Nick");  // the player record is ClearPlayerData's

    data->ClearPlayerData();
    EXPECT_EQ(data->GetPlayerData(), PlayerData{});
}

TEST_F(DataManagerAccountTest, TheModelSettersOfThePlayerRecord) {
    int walletEvents = 0;
    const auto id = EventsManager::OnWalletDataLoaded.Add([&] { ++walletEvents; });
    WalletData wallet;
    wallet.payments.push_back({});
    data->SetWalletData(wallet, false);
    data->SetWalletData(wallet, true);
    EXPECT_EQ(walletEvents, 1);
    EventsManager::OnWalletDataLoaded.Remove(id);
    data->SetDefault({2.5f});
    EXPECT_EQ(data->GetWalletData().winAmount, 2.5f);
    EXPECT_EQ(data->GetWalletData().payments.size(), 1u);

    // Only a packed profile that differs tells the listeners.
    int playerEvents = 0;
    const auto playerId = EventsManager::OnPlayerDataLoaded.Add([&] { ++playerEvents; });
    PackedUserData packed;
    packed.nickname = "Nick";
    packed.avatarUrl = "https://a/b.png";
    data->SetPlayerDataFromUserData(packed);
    data->SetPlayerDataFromUserData(packed);
    EXPECT_EQ(playerEvents, 1);
    EXPECT_EQ(data->GetPlayerData().avatarUrl, "https://a/b.png");
    EventsManager::OnPlayerDataLoaded.Remove(playerId);
}

TEST_F(DataManagerAccountTest, TheFirstGameStatisticsStoreTheLevelReached) {
    ConfigData config = data->GetConfig();
    config.setup.levels = {{1, 0}, {2, 3}, {3, 10}};
    data->SetConfig(config);
    LocalDataManager* local = data->GetLocalData();
    ASSERT_EQ(local->GetCurrentLevel(), -1);
    GameStats stats;
    stats.nAllMatchesWon = 4;
    data->SetStats(stats);
    EXPECT_EQ(local->GetCurrentLevel(), 2);
    // Once a level is stored, new statistics leave it to the level-up flow.
    stats.nAllMatchesWon = 12;
    data->SetStats(stats);
    EXPECT_EQ(local->GetCurrentLevel(), 2);
    EXPECT_EQ(data->CalculateCurrentLevel(), 3);
    // A stored level above what the wins reach finds nothing.
    local->SetCurrentLevel(3, true);
    stats.nAllMatchesWon = 4;
    data->SetStats(stats);
    EXPECT_EQ(data->CalculateCurrentLevel(), 0);
}
