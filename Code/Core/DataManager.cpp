/*
 * Start-up, geolocation, player data, balance and stored settings of the client model. The
 * constructor opens the local store; Init then builds the server client, the services that hold
 * its pointer, and last sends the requests. Answers come back through lambdas that hold a weak
 * token instead of this, and end in the OnGot and Loaded methods, which update the model before
 * telling listeners. Readiness depends on the two content-network files alone, not on the app
 * configuration. Session and settings methods go straight to LocalDataManager.
 */
#include "Code/Core/DataManager.h"

#include <charconv>

#include "Code/Account/NotificationManager.h"
#include "Code/Account/SocialFacade.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppleKeychainManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/MatchRecords.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/GamesFacade.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerTournamentCalls.h"
#include "Code/UI/Utilities/ImageService.h"
#include "Engine/Core/Log.h"

namespace VEDErire {
namespace {

void Step(const std::string& what) {
    Engine::Debug::Log("DataManager: " + what);
}

// The error-monitoring section of the running app's configuration, or none before it arrives.
const ErrorMonitorConfig* CurrentErrorMonitorConfig() {
    // Looked up afresh on each call, so the function pointer given to Log holds no DataManager and
    // yields null when there is none.
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    return config ? &config->errorMonitorConfig : nullptr;
}

// Shortest text that reads back to the same value ("3", "2.5").
std::string FloatText(float value) {
    char buffer[32];
    // to_chars writes no terminating zero, so the string is built from the returned end pointer.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

}  // namespace

// Members are built in the order the header declares them, whatever the order here. imageService
// is declared last, so the other members exist when it receives this pointer. On destruction
// m_alive goes before _serverManager, so an answer delivered while the server client is torn down
// finds the token expired.
DataManager::DataManager(ZUVManager* zuvManager)
    : _zuvManager(zuvManager),
      // Open from the start: the app manager reads stored settings right after Init.
      localDataManager(std::make_unique<LocalDataManager>()),
      m_alive(std::make_shared<DataManager*>(this)),
      imageService(std::make_unique<ImageService>(zuvManager, this)) {}

// These releases run in the destructor body because the members they work on still exist here.
DataManager::~DataManager() {
    ReleaseMatches();
    ReleasePushChannel();
    DeletingUserFriendCode();
}

// ---------------------------------------------------------------- start-up

void DataManager::Init() {
    // A second run would replace the server client while the facades still hold the raw pointer to
    // the first one.
    if (m_initStarted) {
        Engine::Debug::LogWarning("DataManager: Init runs once; the second call is ignored");
        return;
    }
    m_initStarted = true;
    m_initialized = false;

    // Comes first: the facades and the notification manager below take its raw pointer.
    _serverManager = std::make_unique<ServerDataManager>(this, _zuvManager);
    m_playFacade = std::make_unique<PlayFacade>(_serverManager.get());
    m_socialFacade = std::make_unique<SocialFacade>(_serverManager.get());
    InitMatches();
    m_appleKeychainManager = std::make_unique<AppleKeychainManager>(true);
    m_notificationManager = std::make_unique<VEDErire::NotificationManager>(_serverManager.get());
    InitPushChannel();
    if (!Log::HasConfigSource()) Log::SetConfigSource(&CurrentErrorMonitorConfig);

    m_updatedScore = false;
    // The result is not needed here; the call makes the stored id on first use, before the
    // requests below go out.
    localDataManager->GetDeviceId();

    // Requested last, so that an answer finds the services above already built.
    DownloadConfig();
    GetConfigAppData(false);
}

Engine::Event<>::Id DataManager::AddOnDataManagerInitialized(std::function<void()> action) {
    // When ready, the action runs inside this call, before the caller has the returned id. It must
    // not be empty, since calling an empty std::function throws.
    if (m_initialized) {
        action();
        return 0;
    }
    return OnInitialized.Add(std::move(action));
}

void DataManager::RemoveOnDataManagerInitialized(Engine::Event<>::Id id) {
    OnInitialized.Remove(id);
}

void DataManager::DownloadConfig() {
    if (!_serverManager) {
        Engine::Debug::LogError("DataManager: DownloadConfig before Init; nothing is asked");
        return;
    }
    // Cleared before the requests are made, so an answer that came at once would still count.
    // m_initialized is left alone: a repeated download keeps the manager ready, and OnInitialized
    // is raised again when both answers are in.
    m_configReceived = {false, false};
    // The lambdas may outlive this object; once it is destroyed, lock() gives null and the answer
    // is dropped.
    std::weak_ptr<DataManager*> alive = Alive();
    ServerMiscCalls* misc = _serverManager->miscellaneusCalls();
    misc->GetS3Config([alive](bool success) {
        if (auto self = alive.lock()) (*self)->OnGotS3Config(success);
    });
    misc->GetIAMConfig([alive](bool success) {
        if (auto self = alive.lock()) (*self)->OnGotIAMConfig(success);
    });
}

void DataManager::OnGotS3Config(bool success) {
    // Everything that reads the setup then sees empty values rather than no configuration.
    if (!success) m_config = ConfigData{};
    // Success and arrival are kept apart: a failed file still counts as received, so a lost
    // connection cannot hold start-up back once the failure is reported.
    m_configLoaded[0] = success;
    m_configReceived[0] = true;
    TrySetInitialized();
}

void DataManager::OnGotIAMConfig(bool success) {
    m_configLoaded[1] = success;
    m_configReceived[1] = true;
    TrySetInitialized();
}

void DataManager::TrySetInitialized() {
    // The files may answer in either order. If the remote configuration fails first, the flags are
    // true and false and this returns; the access-key answer then makes both true and start-up
    // goes on.
    if (!m_configReceived[0] || !m_configReceived[1]) return;
    m_configReceived = {false, false};
    // Set before the event is raised, so an action registered by a listener during Invoke runs at
    // once instead of waiting.
    m_initialized = true;
    Step(std::string("ready (remote configuration ") +
         (m_configLoaded[0] ? "loaded" : "failed, an empty one in its place") + ", access keys " +
         (m_configLoaded[1] ? "loaded" : "failed") + ")");
    OnInitialized.Invoke();
}

void DataManager::GetConfigAppData(bool isEnterZuv) {
    if (!_serverManager) {
        Engine::Debug::LogError("DataManager: GetConfigAppData before Init; nothing is asked");
        return;
    }
    // Kept in a member, not in the lambda, so the latest call decides whether an earlier request
    // still in flight enters the platform.
    _isEnterZuv = isEnterZuv;
    std::weak_ptr<DataManager*> alive = Alive();
    _serverManager->miscellaneusCalls()->GetAppConfigData(
        [alive](const ConfigAppData& config, bool received) {
            if (auto self = alive.lock()) (*self)->OnAppConfigDataLoaded(config, received);
        });
}

void DataManager::OnAppConfigDataLoaded(const ConfigAppData& config, bool received) {
    // Stored before anything is told, so listeners of the notice below read the new configuration.
    // That notice is also sent when the default one was taken.
    m_configAppData = config;
    if (!received)
        Step("app configuration not received; going on with the default one");
    else
        Step(IsMaintenance ? "app configuration received; the server is in maintenance"
                           : "app configuration received");
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke("ongets3config");
    // Maintenance wins over entering: the popup is shown even if the caller asked to enter the
    // platform.
    if (IsMaintenance) {
        if (_zuvManager) _zuvManager->ShowMaintenancePopup(false);
    } else if (_isEnterZuv) {
        if (_zuvManager) _zuvManager->ShowZuv();
    }
    CheckGeolocationUpdating(m_configAppData->geo);
}

void DataManager::CheckGeolocationUpdating(const GeolocationData& geo) {
    // Only the first configuration starts the countdown; later ones leave the running updater as
    // it is.
    if (m_geoLocUpdating) return;
    bool carriesLocation = GeolocationData::IsPresent(geo.country) ||
                           GeolocationData::IsPresent(geo.region) || GeolocationData::IsPresent(geo.city);
    // A copy, because geo may be the configuration's own record. The flag is then set on both, as
    // the updater keeps its copy while the configuration stays in use.
    GeolocationData kept = geo;
    if (carriesLocation) {
        kept.IsGeolocationByIp = true;
        if (m_configAppData) m_configAppData->geo.IsGeolocationByIp = true;
    }
    m_geoLocUpdating = std::make_unique<GeolocationUpdating>(std::move(kept), _zuvManager);
    m_geoLocUpdating->StartCountdown();
}

void DataManager::OnNetworkConnectionTurnedOn() {
    if (m_socialFacade) m_socialFacade->OnNetworkConnectionTurnedOn();
}

void DataManager::OnNetworkConnectionTurnedOff() {
    // Focus handling takes the player as signed in only while this is set. The network's return
    // does not set it again here.
    logged = false;
    if (m_socialFacade) m_socialFacade->OnNetworkConnectionTurnedOff();
}

void DataManager::UpdateGeolocation() {
    ServerMiscCalls* misc = _serverManager ? _serverManager->miscellaneusCalls() : nullptr;
    if (!misc) {
        Engine::Debug::LogWarning("DataManager: no server client to refresh the geolocation");
        return;
    }
    std::weak_ptr<DataManager*> alive = Alive();
    misc->GetGeolocation([alive](const GeolocationData& geo) {
        if (auto self = alive.lock()) (*self)->OnGeolocationLoaded(geo);
    });
}

void DataManager::OnGeolocationLoaded(const GeolocationData& geo) {
    // One named part is enough: an answer with only a country is accepted, and only one with none
    // of the three is turned away.
    if (!GeolocationData::IsPresent(geo.country) && !GeolocationData::IsPresent(geo.region) &&
        !GeolocationData::IsPresent(geo.city)) {
        Engine::Debug::LogWarning(
            "DataManager: the geolocation refresh brought no location; the last one stays");
    } else {
        // Stamped only for a usable answer, so an empty one does not pass for a fresh location.
        if (m_geoLocUpdating) m_geoLocUpdating->SaveCurrentTime();
        if (m_configAppData) m_configAppData->geo = geo;
    }
    // A turn waiting for the refresh is asked for either way: the server judges the location.
    if (m_checkGeolocationByEvent) {
        // Cleared before the turn is requested, so a further refresh answer does not ask for the
        // same turn again.
        m_checkGeolocationByEvent = false;
        if (ServerTournamentCalls* calls = _serverManager ? _serverManager->tournamentCalls() : nullptr)
            calls->GetTurn(tournamentIdEvent);
    }
}

void DataManager::GetGeolocationByCoordinates(std::function<void(bool)> callback,
                                              const Coordinates& coordinates) {
    ServerMiscCalls* misc = _serverManager ? _serverManager->miscellaneusCalls() : nullptr;
    if (!misc) {
        Engine::Debug::LogWarning("DataManager: no server client to look the position up");
        // The caller is answered even without a server client, so it is not left waiting.
        if (callback) callback(false);
        return;
    }
    misc->GetGeolocationByCoordinates(std::move(callback), coordinates);
}

std::string DataManager::GetGeolocationHeader() const {
    // An override set through SetGeolocationHeader wins over the configuration.
    if (!m_geolocationHeader.empty()) return m_geolocationHeader;
    return m_configAppData ? m_configAppData->GetGeolocationHeader() : std::string();
}

// ---------------------------------------------------------------- player data and balance

PlayerData& DataManager::GetPlayerData() {
    if (!_playerData) _playerData = std::make_unique<PlayerData>();
    return *_playerData;
}

void DataManager::SetPlayerData(const PlayerData& playerData, bool notify) {
    // Assigns into the existing record instead of replacing it, so references handed out by
    // GetPlayerData stay valid.
    if (_playerData)
        *_playerData = playerData;
    else
        _playerData = std::make_unique<PlayerData>(playerData);
    if (notify) EventsManager::PlayerDataLoaded();
}

void DataManager::SetPlayerDataFromUserData(const PackedUserData& userData) {
    PlayerData& pd = GetPlayerData();
    if (pd.nickname == userData.nickname && pd.avatarUrl == userData.avatarUrl) return;
    pd.nickname = userData.nickname;
    pd.avatarUrl = userData.avatarUrl;
    EventsManager::PlayerDataLoaded();
}

PlayerBalance* DataManager::GetBalance() {
    // Passes the kept player record back into SetPlayerBalance, so cards, rank and multiplier stay
    // unchanged. No balance event is raised, but the low-balance reports still run for the empty
    // balance.
    if (!playerBalance && _playerData) SetPlayerBalance(PlayerBalance(), *_playerData, false);
    return playerBalance.get();
}

std::string DataManager::GetGeoCountryCode() const {
    return _playerData ? _playerData->geoCountryCode : std::string();
}

void DataManager::SetGeoCountryCode(std::string code) {
    GetPlayerData().geoCountryCode = std::move(code);
}

float DataManager::GetBalanceByCurrency(const std::string& currency) {
    const PlayerBalance* balance = GetBalance();
    if (!balance) return 0;
    if (currency == "ST") return balance->stars;
    if (currency == "GG" || currency == "F") return balance->fake;
    return balance->real;
}

void DataManager::SetPlayerBalance(const PlayerBalance& balance, const PlayerData& playerData, bool notify) {
    // Either argument may be the kept record itself: copy before writing.
    PlayerBalance kept = balance;
    // Only these three fields are taken from the given player; the rest of the kept record is not
    // touched.
    std::vector<std::string> cards = playerData.cards;
    PlayerData::PlayerRank rank = playerData.rank;
    int32_t multi = playerData.multi;

    // Written in place, so a pointer from GetBalance stays valid across updates.
    if (playerBalance)
        *playerBalance = std::move(kept);
    else
        playerBalance = std::make_unique<PlayerBalance>(std::move(kept));
    PlayerData& pd = GetPlayerData();
    pd.cards = std::move(cards);
    pd.rank = rank;
    pd.multi = multi;

    if (notify && !StopBalanceNotification) EventsManager::BalanceUpdated();

    AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr;
    if (!analytics) return;
    // Bonus money counts as real here. For example, 2 real and 0.5 bonus give 2.5, which is within
    // the limit of 3 and is sent as "2.5"; 2 and 1.5 give 3.5 and send nothing. Exactly 3 is still
    // reported.
    const float realMoney = playerBalance->real + playerBalance->bonus;
    if (realMoney <= 3.0f)
        analytics->SendEngagementEventWithProperty("Low_MoneyBalance", "RealBalance", FloatText(realMoney),
                                                   false, false);
    // Checked separately from real money, so one call can send both events.
    if (playerBalance->fake <= 5.0f)
        analytics->SendEngagementEventWithProperty("Low_PracticeBalance", "FakeBalance",
                                                   FloatText(playerBalance->fake), false, false);
}

void DataManager::SetPlayerBalance(const PlayerBalance& balance, bool notify) {
    // Hands in the kept player itself, made empty if there was none, so only the balance changes.
    SetPlayerBalance(balance, GetPlayerData(), notify);
}

// ---------------------------------------------------------------- session and local settings

std::string DataManager::SessionId() const {
    // Read from the store on each call. The result is never empty, so callers detect a missing
    // session by comparing with NO_SESSION_ID.
    std::string id = localDataManager->GetCredentials().SessionId;
    return id.empty() ? NO_SESSION_ID : id;
}

ServerSessionData DataManager::GetServerSessionData() const {
    return localDataManager->GetCredentials();
}

void DataManager::SetServerSessionData(const ServerSessionData& sd) {
    // The copy in memory changes even when storing fails, whereas SessionId and
    // GetServerSessionData keep reading the store. serverSession() may therefore differ from them
    // after the logged error.
    serverSessionData = sd;
    if (!localDataManager->SetCredentials(sd, true))
        Engine::Debug::LogError("DataManager: the session could not be stored");
}

bool DataManager::hasPlayerId() const {
    return localDataManager->hasPlayerID();
}

bool DataManager::HasSession() const {
    // Judged by the stored player id, not by the session record that SessionId reads.
    return !localDataManager->GetPlayerId().empty();
}

std::string DataManager::GetLocalPlayerId() const {
    return localDataManager->GetPlayerId();
}

void DataManager::SetLocalPlayerId(const std::string& id, bool save) {
    // The save argument matters only for a real id; deletion ignores it.
    if (id.empty())
        localDataManager->DeletePlayerID(true);
    else
        localDataManager->SetPlayerId(id, save);
}

bool DataManager::hasRefreshToken() const {
    return localDataManager->hasRefreshToken();
}

std::string DataManager::GetRefreshToken() const {
    return localDataManager->GetRefreshToken();
}

void DataManager::SetRefreshToken(const std::string& token) {
    localDataManager->SetRefreshToken(token, true);
}

void DataManager::UpdateLoggedExpires(double seconds) {
    // Turns a duration into a point in time: 3600 stores the moment one hour after now.
    // SetExpirationTime takes that moment directly.
    localDataManager->SetExpireTime(Engine::DateTime::Now().AddSeconds(seconds), true);
}

void DataManager::SetExpirationTime(const Engine::DateTime& date) {
    localDataManager->SetExpireTime(date, true);
}

Engine::DateTime DataManager::GetExpireTime() const {
    return localDataManager->GetExpireTime();
}

bool DataManager::hasPendingConfirm() const {
    return localDataManager->hasPedendingConfirm();
}

void DataManager::SetPendingConfirm() {
    localDataManager->SetPendingConfirm(true);
}

void DataManager::DeletePendingConfirm() {
    localDataManager->DeletePendingConfirm(true);
}

std::string DataManager::GetDeviceId() {
    return localDataManager->GetDeviceId();
}

void DataManager::SaveTutorialData(const std::string& step) {
    localDataManager->SetTutorialStep(step, true);
}

void DataManager::SetQTShown(bool shown) {
    localDataManager->SetQTShown(shown, true);
}

bool DataManager::HasUserCompleteTheOnboarding() const {
    // The null test must come first, as it guards the read beside it. With 1 match played the
    // stored step decides; with 2 it is not looked at.
    if (!_playerStats || _playerStats->nAllMatchesPlayed >= 2) return true;
    return localDataManager->GetTutorialStep() == TUTORIAL_DONE;
}

// The music, sound and vibration switches live only in the local store. Setting one raises no
// event here, so a screen that shows it has to read it again.
bool DataManager::IsLocalAppMusicOn() const {
    return localDataManager->IsAppMusicOn();
}
bool DataManager::IsLocalGamesMusicOn() const {
    return localDataManager->IsGamesMusicOn();
}
bool DataManager::IsLocalSoundsOn() const {
    return localDataManager->IsSoundsOn();
}
bool DataManager::IsLocalVibrationOn() const {
    return localDataManager->IsVibrationOn();
}
void DataManager::SetLocalAppMusic(bool on) {
    localDataManager->SetAppMusic(on, true);
}
void DataManager::SetLocalGamesMusic(bool on) {
    localDataManager->SetGamesMusic(on, true);
}
void DataManager::SetLocalSounds(bool on) {
    localDataManager->SetSounds(on, true);
}
void DataManager::SetLocalVibration(bool on) {
    localDataManager->SetVibrations(on, true);
}

std::string DataManager::GetLocalLastCardUsed() const {
    return localDataManager->GetLastCardUsed();
}
void DataManager::SetLocalLastCardUsed(const std::string& id) {
    localDataManager->SetLastCardUsed(id, true);
}
bool DataManager::GetLocalMinFeeHasBeenSeen() const {
    return localDataManager->GetMinFeeHasBeenSeen();
}
void DataManager::SetLocalMinFeeHasBeenSeen(bool seen) {
    localDataManager->SetMinFeeHasBeenSeen(seen, true);
}

}  // namespace VEDErire
