// The data manager's account helpers, the onboarding type, the active games, the wallet, offers and
// statistics of the player record, and the clearing of the model.
#include <algorithm>

#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerPlayerCalls.h"

namespace VEDErire {
namespace {

// What the server uses when it cannot give an onboarding type.
constexpr const char* DEFAULT_ONBOARDING = "X005";

std::string AsciiLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return text;
}

}  // namespace

// ---------------------------------------------------------------- account helpers

void DataManager::VerifyEmail(const std::string& email, std::function<void(bool)> callback) {
    // Both a null _serverManager and a null playerCalls() end in the same null pointer, a pattern
    // the helpers below share. The callback then hears false before this method returns, so a
    // caller must be ready for an answer inside the call.
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        if (callback) callback(false);
        return;
    }
    calls->VerifyEmail(email, std::move(callback));
}

// Shares the request of GetRandomName: the name to check travels as nickName with autoAlias off,
// and the answer comes through the same NickCallback.
void DataManager::CheckNickName(const std::string& nickname, NickCallback callback) {
    GetRandomName(std::move(callback), false, nickname);
}

void DataManager::GetRandomName(NickCallback callback, bool autoAlias, const std::string& nickName) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        // Without player endpoints the caller gets ERROR and an empty name at once.
        if (callback) callback(false, ServerDataManager::ERROR, "");
        return;
    }
    calls->GetAvailableNick(std::move(callback), autoAlias, nickName);
}

void DataManager::ChangePassword(const std::string& oldPass, const std::string& newPass,
                                 std::function<void(bool)> callback) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        if (callback) callback(false);
        return;
    }
    calls->ChangePassword(oldPass, newPass, std::move(callback));
}

// Takes no callback: without player endpoints the request is dropped and the caller gets no sign
// of it. ResendEmail behaves the same.
void DataManager::PasswordForgotten(const std::string& userName) {
    if (ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr)
        calls->PasswordForgotten(userName);
}

void DataManager::ResendEmail(const std::string& userName) {
    if (ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr)
        calls->ResendEmail(userName);
}

void DataManager::DeleteUserAccount(std::function<void(bool)> callback) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        if (callback) callback(false);
        return;
    }
    calls->SendDeleteAccount(std::move(callback));
}

void DataManager::Register(const std::string& nickname, const std::string& email, const std::string& pass,
                           const std::string& city, const std::string& country,
                           const std::string& countryFull, const std::string& birthdate, bool depositDone,
                           bool mailing) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        Log::Show("DataManager: no player endpoints; the registration is not sent", Log::LogType::WARNING);
        return;
    }
    // Only the email is lowered; the nickname, the password and the other values go out exactly as
    // passed in.
    calls->Register(nickname, AsciiLower(email), pass, city, country, countryFull, birthdate, depositDone,
                    mailing);
}

// A stored type wins, and loadTutorial then runs before this returns. Otherwise the type is set
// when the server answers, so a caller must read CurrentOnboardingId from loadTutorial and not
// right after the call.
void DataManager::GetOnBoarding(std::function<void()> loadTutorial) {
    CurrentOnboardingId = localDataManager->GetOnboardingType();
    if (!CurrentOnboardingId.empty()) {
        if (loadTutorial) loadTutorial();
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    // Serves both the server's answer and the missing endpoints, so both leave the same state: the
    // id in the model, the same id handed to the local store, then loadTutorial, which can already
    // read it. A failure gives "X005", which is stored just like a real answer.
    auto answer = [this, alive, loadTutorial](bool success, const std::string& type) {
        // The answer may come after this object is gone; the token is tested before a member is
        // touched.
        if (alive.expired()) return;
        CurrentOnboardingId = success ? type : std::string(DEFAULT_ONBOARDING);
        localDataManager->SetOnboardingType(CurrentOnboardingId, true);
        if (loadTutorial) loadTutorial();
    };
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        answer(false, "");
        return;
    }
    calls->GetOnBoardingType(std::move(answer));
}

// ---------------------------------------------------------------- active games

void DataManager::GetActiveGames() {
    ServerMiscCalls* misc = _serverManager ? _serverManager->miscellaneusCalls() : nullptr;
    if (!misc) return;
    const std::weak_ptr<DataManager*> alive = Alive();
    misc->GetActiveGames([this, alive](const std::optional<std::vector<ServerMiscCalls::ActiveGame>>& games) {
        if (!alive.expired()) OnActiveGamesLoaded(games);
    });
}

void DataManager::OnActiveGamesLoaded(const std::optional<std::vector<ServerMiscCalls::ActiveGame>>& games) {
    // The event follows the assignment so that a listener calling IsGameActive sees the new list.
    // An empty optional replaces an earlier list too, and the event still goes out.
    _activeGames = games;
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke("activeGamesLoaded");
}

bool DataManager::IsGameActive(const std::string& gameId) const {
    // With no list, either because none has come or because the last answer had none, each game
    // counts as inactive.
    if (!_activeGames) return false;
    return std::any_of(_activeGames->begin(), _activeGames->end(),
                       [&gameId](const ServerMiscCalls::ActiveGame& game) { return game.id == gameId; });
}

// ---------------------------------------------------------------- wallet, offers and statistics

void DataManager::SetWalletData(const WalletData& wd, bool notify) {
    _walletData = wd;
    if (notify) EventsManager::WalletDataLoaded();
}

// Changes one field in a copy of the wallet and goes through SetWalletData, so a new pass raises
// the same event as a new wallet.
void DataManager::SetSeasonPassData(const SeasonPassData& pass) {
    WalletData wallet = _walletData;
    wallet.seasonPass = pass;
    SetWalletData(wallet, true);
}

void DataManager::SetTransactions(const TransactionFeed& feed, bool notify) {
    transactions = feed;
    if (notify) EventsManager::TransactionsLoaded();
}

// Touches winAmount alone and raises no wallet event.
void DataManager::SetDefault(const ServerPlayerCallsJson::DefaultData& defaults) {
    _walletData.winAmount = defaults.winAmount;
}

void DataManager::SetStats(const Stats& stats) {
    _playerStats = stats;
}

// The stats go in first because CalculateCurrentLevel reads the won matches from them. A stored
// level of -1 means that none has been set; with another value stored, new stats leave the level
// alone here.
void DataManager::SetStats(const GameStats& stats) {
    _playerStatsGame = stats;
    if (localDataManager->GetCurrentLevel() == -1) UpdateLevelReached();
}

void DataManager::UpdateLevelReached() {
    localDataManager->SetCurrentLevel(CalculateCurrentLevel(), true);
}

// Looks for the highest level that is not below the stored one and whose MatchesWin is reached.
// With levels 1, 2 and 3 asking for 0, 5 and 20 wins, nothing stored (-1, so floor 0) and 7 wins,
// level 3 fails on 20 <= 7 and level 2 is returned. Missing stats count as 0 wins, and 0 is
// returned when no level passes both tests.
int32_t DataManager::CalculateCurrentLevel() const {
    const std::vector<Level>& levels = m_config.setup.levels;
    const int32_t stored = localDataManager->GetCurrentLevel();
    const int32_t floor = stored == -1 ? 0 : stored;
    const int32_t won = _playerStatsGame ? _playerStatsGame->nAllMatchesWon : 0;
    // The table is in ascending level order: the first fit from the end is the highest.
    for (auto level = levels.rbegin(); level != levels.rend(); ++level)
        if (level->LevelId >= floor && level->MatchesWin <= won) return level->LevelId;
    return 0;
}

// ---------------------------------------------------------------- clearing the model

void DataManager::ClearAllData() {
    // Assigned directly and not through SetWalletData, so clearing raises no wallet event. The
    // player record is not touched here: ClearPlayerData replaces it, and AutoLoginTransparent
    // calls both.
    _walletData = WalletData{};
    _popupOffers = PopupOffers{};
    // A fresh object and not null, so code that follows the pointer still finds a balance.
    // References to the former one are invalid from here on.
    playerBalance = std::make_unique<PlayerBalance>();
    _playerStats = Stats{};
    _playerStatsGame = GameStats{};
    serverSessionData = ServerSessionData{};
    transactions = TransactionFeed{};
    bonusData = BonusData{};
    // The next player must not see this one's payout details or codes.
    _withdrawData = WithdrawData{};
    m_promoCode.reset();
    DeletingUserFriendCode();
    // With playData gone, GetTopicId gives an empty string and GetSeedData finds no tournament
    // token.
    playData.reset();
    ranking.clear();
    logged = false;
    FirstTimeInGame = false;
    localDataManager->RestoreCredentials();
    localDataManager->DeleteExpireTime(true);
}

void DataManager::ClearPlayerData() {
    // Swaps in an empty record instead of null; pointers and references to the former record must
    // not be used afterwards.
    _playerData = std::make_unique<PlayerData>();
}

}  // namespace VEDErire
