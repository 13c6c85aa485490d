/*
 * Runs the sign-in requests, builds their headers and decides when a login is complete. Each login
 * road stores its callback, opens a new generation with BeginLogin and sends a request whose reply
 * handlers carry that generation. A good reply stores the session and its expiry and then marks
 * "auth" through OnGetInitialData, which starts the remaining loads; these report to the same
 * method. Completion and failure both pass through FinishLogin, which moves the generation on, so
 * late replies and the waiting watchdog find a mismatch and do nothing. The e-mail check stands
 * apart and touches none of this login state.
 */
#include "Code/Server/ServerPlayerCalls.h"

#include <cmath>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/DeviceInfo.h"
#include "Code/Server/EndpointReply.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerEndpointCallByWebRequest.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/DateTime.h"
#include "Engine/Device/Device.h"

namespace VEDErire {
namespace {

using namespace ServerPlayerCallsJson;

constexpr int LOGIN_ATTEMPTS = 3;
constexpr int BASIC_LOGIN_ATTEMPTS = 4;

void HideLoading() {
    UIEvents::Trigger_HideLoading(false);
}

}  // namespace

// The three ids entered here are the complete set that IsAllDataReceived waits for, since
// OnGetInitialData does not add unknown ids. Without a ZUVManager the data and error managers stay
// null, which is why the methods below test them before use.
ServerPlayerCalls::ServerPlayerCalls(ServerDataManager* manager)
    : m_serverDataManager(manager),
      zuvManager(ZUVManager::Instance()),
      m_loginCallbacks{{PLAY_DATA, false}, {AUTH_ID, false}, {WITHDRAW_INFO_ID, false}} {
    if (zuvManager) {
        dataManager = zuvManager->GetDataManager();
        errorManager = zuvManager->GetErrorManager();
    }
}

// Destroying m_alive expires the weak pointers held by request handlers and routines. They are not
// cancelled here; the expired pointer is what keeps them from using this object afterwards.
ServerPlayerCalls::~ServerPlayerCalls() = default;

std::string ServerPlayerCalls::Url(const std::string& path) const {
    return Endpoint::Url(m_serverDataManager, path);
}

void ServerPlayerCalls::StartRoutine(Engine::Routine routine) {
    ZUVManager* host = ZUVManager::Instance();
    if (host) host->StartRoutine(std::move(routine));
}

// ---------------------------------------------------------------- header sets

ServerPlayerCalls::HeaderSet ServerPlayerCalls::GenerateLoginHeaders() const {
    // A missing manager yields an empty value rather than a missing header ("False" for
    // isGeneralApp), so the names and their order stay the same for the header sets derived from
    // this one.
    HeaderSet h;
    const ServerDataManager* sdm = m_serverDataManager;
    h.emplace_back("X-Wyf-Game-Id", sdm ? sdm->GameId() : std::string());
    h.emplace_back("X-Wyf-Sdk-Version", sdm ? sdm->SdkVersion() : std::string());
    h.emplace_back("X-Wyf-Game-Version", Engine::Device::AppVersion());
    h.emplace_back("X-Wyf-Analytics-Player-Id", sdm ? sdm->AnalyticsId() : std::string());
    h.emplace_back("x-wyf-store-version", sdm ? sdm->StoreVersion() : std::string());
    h.emplace_back("x-wyf-device-info", Engine::Json::ToJson(DeviceInfo::Current()));
    h.emplace_back("X-Wyf-Instance-Id", sdm ? sdm->InstanceId() : std::string());
    h.emplace_back("X-Wyf-Os", std::string(Engine::Device::PlatformName(Engine::Device::Platform())));
    h.emplace_back("isGeneralApp", sdm ? sdm->IsGeneralApp() : std::string("False"));
    h.emplace_back("player-Id", dataManager ? dataManager->GetLocalPlayerId() : std::string());

    AnalyticsConnector* analytics = zuvManager ? zuvManager->analytics() : nullptr;
    std::string attribution;
    if (analytics && analytics->m_attribution) {
        // Works on a copy, because the ids are cleared for this request only and the analytics
        // record must keep them.
        AttributionData copy = *analytics->m_attribution;
        // Once the server knows the player it needs no install-time ids from us.
        if (dataManager && dataManager->hasPlayerId()) {
            copy.playerId.clear();
            copy.trackingId.clear();
        }
        // Tested after the clearing above: a record holding only playerId "p1" becomes default
        // once the player is known, so attribution stays empty and the device ids are sent
        // instead.
        if (!copy.IsDefaultState()) attribution = Engine::Json::ToJson(copy);
    }
    if (attribution.empty())
        attribution = Engine::Json::ToJson(analytics ? analytics->m_deviceIds : DeviceIds{});
    h.emplace_back("X-Wyf-Attribution", std::move(attribution));
    if (sdm) sdm->AddBuildType(h);
    return h;
}

ServerPlayerCalls::HeaderSet ServerPlayerCalls::GenerateJsonLoginHeaders() const {
    HeaderSet h = GenerateLoginHeaders();
    h.emplace_back("content-type", "application/json");
    return h;
}

ServerPlayerCalls::HeaderSet ServerPlayerCalls::GenerateLoginHeadersWithPlayerID() const {
    HeaderSet h = GenerateLoginHeaders();
    // "player-Id" is present in the base set even when its value is empty; this header is added
    // only when a player id is stored. No content type is set, as the credentials request that
    // uses this set passes no body.
    if (dataManager && dataManager->hasPlayerId())
        h.emplace_back("X-Wyf-Identity-Id", dataManager->GetLocalPlayerId());
    return h;
}

ServerPlayerCalls::HeaderSet ServerPlayerCalls::GenerateBasicHeaders() const {
    HeaderSet h = GenerateLoginHeaders();
    h.emplace_back("content-type", "application/json");
    // The names are compared exactly, including case, so they must match the spelling in
    // GenerateLoginHeaders. The remaining headers keep their order.
    std::erase_if(h, [](const auto& header) {
        return header.first == "X-Wyf-Analytics-Player-Id" || header.first == "X-Wyf-Instance-Id";
    });
    return h;
}

// ---------------------------------------------------------------- logins

unsigned ServerPlayerCalls::BeginLogin() {
    // The number returned here must be captured by the handlers of the request that follows.
    // Raising it makes the handlers, loads and watchdog of any earlier login stale at once.
    const unsigned generation = ++m_loginGeneration;
    StartRoutine(LoginWatchdog(generation));
    return generation;
}

void ServerPlayerCalls::FinishLogin() {
    // Raising the number without starting a login leaves no holder of a current one. For example,
    // login 1 ends and the counter becomes 2; its watchdog later wakes with 1, sees the difference
    // and ends quietly.
    ++m_loginGeneration;
}

Engine::Routine ServerPlayerCalls::LoginWatchdog(unsigned generation) {
    // Taken before the wait and kept in the routine's own frame, so it can still be read if this
    // object is destroyed in the meantime.
    const std::weak_ptr<int> alive = m_alive;
    co_await Engine::WaitRealSeconds(static_cast<float>(LOGIN_WAIT));
    // The expiry test must come first, because m_loginGeneration is a member and may no longer
    // exist.
    if (alive.expired() || generation != m_loginGeneration) co_return;
    Log::Show("ServerPlayerCalls: the login got no complete answer in " + std::to_string(LOGIN_WAIT) +
                  " s; it fails",
              Log::LogType::WARNING);
    // Passes false for clearPlayerData, so a login that merely ran out of time keeps the stored
    // player data.
    OnGetInitialData(false, AUTH_ID, false);
}

void ServerPlayerCalls::SimpleLoginAndRegister(const std::string& username, const AvatarImages& avatarImages,
                                               const std::string& language,
                                               InitialDataLoaded initialDataLoaded,
                                               bool /*skipCheckConnection*/) {
    m_initialDataLoaded = std::move(initialDataLoaded);
    const std::string url = Url("auth/vederire/id");
    const std::string body = Engine::Json::ToJson(SimpleLogin{username, avatarImages, language});
    const unsigned generation = BeginLogin();
    const std::weak_ptr<int> alive = m_alive;
    ServerEndpointCallByWebRequest<ServerSessionData>::Create(
        url, GenerateJsonLoginHeaders(), body, LOGIN_ATTEMPTS, true,
        [this, alive, generation](const ServerSessionData& reply) {
            // Tests the weak pointer before calling a member; the generation is then compared
            // inside the called method. The error handler below follows the same order.
            if (!alive.expired()) ProccessLoginResponse(reply, QuickReply::Created, generation);
        },
        [this, alive, generation](const std::string& text) {
            if (!alive.expired()) ProccessErrorResponse(text, false, generation);
        },
        true, LOGIN_TIME_OUT);
}

void ServerPlayerCalls::BasicAutoLogin(InitialDataLoaded initialDataLoaded) {
    m_initialDataLoaded = std::move(initialDataLoaded);
    RefreshForBasicLogin();
}

void ServerPlayerCalls::RefreshForBasicLogin(InitialDataLoaded initialDataLoaded) {
    // An empty callback leaves the stored one in place, which is how BasicAutoLogin can store its
    // callback first and then call this without an argument.
    if (initialDataLoaded) m_initialDataLoaded = std::move(initialDataLoaded);
    const unsigned generation = BeginLogin();
    const std::weak_ptr<int> alive = m_alive;
    ServerEndpointCallByWebRequest<ServerSessionData>::Create(
        Url("auth/vederire/credentials"), GenerateLoginHeadersWithPlayerID(), BASIC_LOGIN_ATTEMPTS, TIME_OUT,
        true,
        [this, alive, generation](const ServerSessionData& reply) {
            if (!alive.expired()) ProccessLoginResponse(reply, QuickReply::Refreshed, generation);
        },
        [this, alive, generation](const std::string& text) {
            if (!alive.expired()) ProccessErrorResponse(text, false, generation);
        });
}

void ServerPlayerCalls::Login(const std::string& email, const std::string& pass,
                              InitialDataLoaded initialDataLoaded) {
    // Checked before the stored callback is replaced, so a refused call does not disturb a login
    // already running. An empty e-mail must not reach UserLogin, where an empty username selects
    // the refresh road.
    if (email.empty() || pass.empty()) {
        Log::Show("ServerPlayerCalls: sign-in asked without e-mail or password; nothing sent",
                  Log::LogType::WARNING);
        if (initialDataLoaded) initialDataLoaded(false);
        return;
    }
    m_initialDataLoaded = std::move(initialDataLoaded);
    UserLogin(email, pass);
}

void ServerPlayerCalls::LoginAuto(InitialDataLoaded initialDataLoaded) {
    m_initialDataLoaded = std::move(initialDataLoaded);
    UserLogin("", "");
}

void ServerPlayerCalls::UserLogin(const std::string& username, const std::string& pass,
                                  InitialDataLoaded initialDataLoaded) {
    if (initialDataLoaded) m_initialDataLoaded = std::move(initialDataLoaded);
    std::string body;
    std::string path;
    if (!username.empty()) {
        body = Engine::Json::ToJson(UserLoginData{username, pass});
        path = "auth/vederire/sign-in";
    } else {
        body = Engine::Json::ToJson(
            RefreshTokenBody{dataManager ? dataManager->GetRefreshToken() : std::string()});
        path = "auth/vederire/refresh";
        // An expiry equal to the present moment still counts as valid; only a later clock reading
        // leads to the refresh request.
        if (dataManager && !(Engine::DateTime::Now() > dataManager->GetExpireTime())) {
            // The stored login still holds: no request, the loads start at once.
            if (dataManager->hasPendingConfirm()) dataManager->DeletePendingConfirm();
            // The returned number is not needed, as there is no request to tag; GetInitialData
            // reads the current generation itself. The call still matters for the watchdog and for
            // making older replies stale.
            BeginLogin();
            OnGetInitialData(true, AUTH_ID, true);
            GetInitialData(true);
            return;
        }
    }
    // Decided before the request goes out and captured by the error handler: a failed sign-in
    // clears the stored data only if no player id was stored when it began.
    const bool clearPlayerData = !(dataManager && dataManager->hasPlayerId());
    const unsigned generation = BeginLogin();
    const std::weak_ptr<int> alive = m_alive;
    ServerEndpointCallByWebRequest<UserLoginResult>::Create(
        Url(path), GenerateJsonLoginHeaders(), std::move(body), LOGIN_ATTEMPTS, true,
        [this, alive, generation](const UserLoginResult& reply) {
            if (!alive.expired()) ProccessUserLoginResult(reply, generation);
        },
        [this, alive, generation, clearPlayerData](const std::string& text) {
            if (!alive.expired()) ProccessErrorResponse(text, clearPlayerData, generation);
        },
        true, LOGIN_TIME_OUT);
}

// ---------------------------------------------------------------- session replies

void ServerPlayerCalls::ProccessLoginResponse(const ServerSessionData& reply, QuickReply kind,
                                              unsigned generation) {
    if (generation != m_loginGeneration) {
        Log::Show("ServerPlayerCalls: a reply of an earlier login is ignored", Log::LogType::WARNING);
        return;
    }
    // Session and expiry are stored before "auth" is marked, because that mark starts the loads
    // and may run callbacks that rely on them.
    if (m_serverDataManager) m_serverDataManager->serverSessionData = reply;
    if (dataManager) {
        // Only a newly created account sets the first-time flag; a refreshed one leaves it as it
        // was.
        if (kind == QuickReply::Created) dataManager->FirstTimeInGame = true;
        dataManager->SetServerSessionData(reply);
    }
    UpdateLoggedExpires(reply.Credentials.Expiration);
    OnGetInitialData(true, AUTH_ID, true);
}

void ServerPlayerCalls::ProccessUserLoginResult(const UserLoginResult& reply, unsigned generation) {
    if (generation != m_loginGeneration) {
        Log::Show("ServerPlayerCalls: a reply of an earlier login is ignored", Log::LogType::WARNING);
        return;
    }
    if (dataManager) {
        dataManager->SetLocalPlayerId(reply.PlayerId, true);
        if (dataManager->hasPendingConfirm()) dataManager->DeletePendingConfirm();
    }
    // The attribution record follows the signed-in player.
    if (AnalyticsConnector* analytics = zuvManager ? zuvManager->analytics() : nullptr)
        analytics->SetPlayerIdAttribution(reply.PlayerId);
    // Must precede ProccessAuthenticationResult, which copies the session and the player id from
    // serverSessionData.
    if (m_serverDataManager) m_serverDataManager->serverSessionData = ServerSessionData(reply);
    UpdateLoggedExpires(reply.Credentials.Expiration);
    ProccessAuthenticationResult(reply.AuthenticationResult, reply.FirstTimeInGame);
}

void ServerPlayerCalls::ProccessAuthenticationResult(const AuthenticationResult& authenticationResult,
                                                     bool firstTimeInGame) {
    if (dataManager && m_serverDataManager)
        dataManager->SetServerSessionData(m_serverDataManager->serverSessionData);
    if (m_serverDataManager) m_serverDataManager->authenticationResult = authenticationResult;
    if (dataManager) {
        // A reply without a refresh token keeps the stored one, so the next LoginAuto still has a
        // token to send.
        if (!authenticationResult.RefreshToken.empty())
            dataManager->SetRefreshToken(authenticationResult.RefreshToken);
        dataManager->FirstTimeInGame = firstTimeInGame;
        PlayerData record = dataManager->GetPlayerData();
        if (m_serverDataManager) record.playerId = m_serverDataManager->serverSessionData.playerId;
        dataManager->SetPlayerData(record, false);
        // The play-data load stores the id again from the player record.
        if (dataManager->hasPlayerId()) dataManager->SetLocalPlayerId("", true);
    }
    OnGetInitialData(true, AUTH_ID, true);
}

void ServerPlayerCalls::ProccessErrorResponse(const std::string& text, bool clearPlayerData,
                                              unsigned generation) {
    // Silent for a stale login: its error is neither shown nor allowed to fail the login that
    // replaced it.
    if (generation != m_loginGeneration) return;
    std::string code;
    if (errorManager) {
        // The error is held as a local copy, so its ExtraInfo can still be read after the release.
        // Without an error manager the code stays empty and the ordinary failure branch is taken.
        const FullLocalizedError error = errorManager->GetError(text);
        errorManager->ReleaseError(error);
        code = errorManager->errorTranslator.GetErrorCode(error.ExtraInfo);
    } else {
        HideLoading();
    }
    if (code == FORCED_UPDATE_CODE) {
        OnGetInitialData(false, NEED_UPDATE, clearPlayerData);
        // The forced update ends this login too: nobody is left waiting for it.
        OnGetInitialData(false, AUTH_ID, clearPlayerData);
    } else {
        OnGetInitialData(false, AUTH_ID, clearPlayerData);
    }
}

void ServerPlayerCalls::UpdateLoggedExpires(const std::string& expiration) {
    if (!dataManager) return;
    std::optional<Engine::DateTime> date = Engine::DateTime::ParseRoundTrip(expiration);
    if (!date) {
        Log::Show("ServerPlayerCalls: the session's expiry is not a date; the login expires now",
                  Log::LogType::WARNING);
        dataManager->UpdateLoggedExpires(0);
        return;
    }
    // A date without a zone is taken as UTC as it stands; others are converted first. Both sides
    // of the subtraction must be UTC, or the result would be off by the device's zone offset.
    const Engine::DateTime at =
        date->kind == Engine::DateTimeKind::Unspecified ? *date : date->ToUniversalTime();
    const double seconds = static_cast<double>(at.ticks - Engine::DateTime::UtcNow().ticks) /
                           static_cast<double>(Engine::DateTime::TICKS_PER_SECOND);
    // Seconds left from now: an expiry of 12:00:00 read at 11:30:00 UTC gives 1800, and one
    // already past gives a negative number.
    dataManager->UpdateLoggedExpires(seconds);
}

// ---------------------------------------------------------------- account checks

void ServerPlayerCalls::VerifyEmail(const std::string& email, std::function<void(bool)> callback) {
    // StartRoutine ignores a routine when there is no host, so that case is answered here, or the
    // callback would never be heard. The routine also relies on this check when it uses
    // m_serverDataManager.
    if (!m_serverDataManager || !ZUVManager::Instance() || Url("").empty()) {
        if (callback) callback(false);
        return;
    }
    StartRoutine(ValidateEmailBackend(email, std::move(callback)));
}

Engine::Routine ServerPlayerCalls::ValidateEmailBackend(std::string email,
                                                        std::function<void(bool)> callback) {
    // The e-mail and callback are taken by value because the routine outlives the caller's
    // arguments.
    const std::weak_ptr<int> alive = m_alive;
    // The transport may end without a reply (a blocked duplicate, maintenance): the caller still
    // hears exactly once, when the transport routine has finished.
    auto answer = std::make_shared<std::function<void(bool)>>(std::move(callback));
    auto respond = [answer](bool valid) {
        // The callback is moved out and the shared slot emptied before the call, so a second
        // respond finds nothing to run. The slot also tells the code after the transport whether
        // an answer was given.
        std::function<void(bool)> once = std::move(*answer);
        *answer = nullptr;
        if (once) once(valid);
    };
    UIEvents::Trigger_ShowLoading();
    Engine::Routine post = m_serverDataManager->AWSPostWithoutSession(
        Url("auth/vederire/check-email"), Engine::Json::ToJson(EmailVerification{std::move(email)}),
        [this, alive, respond](const std::string& reply) {
            const bool valid = reply == "email_OK";
            if (!valid && !alive.expired()) {
                if (errorManager) errorManager->ReleaseError(errorManager->GetError(reply));
                Log::Show("ERROR VERIFY EMAIL: " + reply, Log::LogType::ERROR);
            }
            respond(valid);
            HideLoading();
        });
    co_await std::move(post);
    if (*answer) {
        respond(false);
        HideLoading();
    }
    co_await Engine::NextFrame{};
}

// ---------------------------------------------------------------- completion

void ServerPlayerCalls::OnGetInitialData(bool success, const std::string& callbackId, bool clearPlayerData) {
    // A forced update only notifies the loading bar's error callback. Generation, flags and the
    // login callback stay untouched, which is why ProccessErrorResponse follows it with a failure
    // of "auth".
    if (callbackId == NEED_UPDATE) {
        if (_loadingCallbackError) _loadingCallbackError();
        return;
    }
    if (success) {
        // Uses find rather than indexing, since indexing would add an unknown id and change the
        // set that completes a login.
        auto found = m_loginCallbacks.find(callbackId);
        if (found != m_loginCallbacks.end()) found->second = true;
        if (_loadingCallback) _loadingCallback();
        if (IsAllDataReceived()) {
            // Flags and generation are settled before the caller's callback runs, so a new login
            // started from inside it begins from a clean state and is not ended by this one.
            ResetCallbacks();
            FinishLogin();
            if (dataManager) dataManager->logged = true;
            // Moved out before the call: if the callback starts another login, that login stores
            // its own callback in the member, and clearing the member afterwards would lose it.
            InitialDataLoaded answer = std::move(m_initialDataLoaded);
            m_initialDataLoaded = nullptr;
            if (answer) answer(true);
            HideLoading();
            EventsManager::UserLogged();
        }
        // Every successful "auth" starts the loads from here, so the reply handlers need not call
        // GetInitialData.
        if (callbackId == AUTH_ID) GetInitialData(false);
        return;
    }
    // The flag matters only on failure. The loads of GetInitialData pass true, so a failed
    // play-data load clears the stored player, while the watchdog and the quick-account errors
    // pass false.
    if (clearPlayerData && dataManager) {
        dataManager->ClearAllData();
        dataManager->ClearPlayerData();
    }
    FinishLogin();
    InitialDataLoaded answer = std::move(m_initialDataLoaded);
    m_initialDataLoaded = nullptr;
    if (answer) answer(false);
    ResetCallbacks();
    HideLoading();
    if (_loadingCallbackError) _loadingCallbackError();
}

int ServerPlayerCalls::SetLoadingBarCallback(std::function<void()> callback,
                                             std::function<void()> callbackError) {
    _loadingCallback = std::move(callback);
    _loadingCallbackError = std::move(callbackError);
    // Returns how many answers a login needs, which is 3 with the ids set in the constructor; the
    // callback runs once for each successful answer, before completion is tested.
    return static_cast<int>(m_loginCallbacks.size());
}

void ServerPlayerCalls::RemoveLoadingBarCallback() {
    _loadingCallback = nullptr;
    _loadingCallbackError = nullptr;
}

bool ServerPlayerCalls::IsAllDataReceived() const {
    for (const auto& [id, answered] : m_loginCallbacks)
        if (!answered) return false;
    return true;
}

void ServerPlayerCalls::ResetCallbacks() {
    for (auto& [id, answered] : m_loginCallbacks) answered = false;
}

void ServerPlayerCalls::GetInitialData(bool login) {
    // Read before the mark below. If that mark completes the login, the generation moves on and
    // the loads started here report nothing.
    const unsigned generation = m_loginGeneration;
    // Counts the withdrawal information as answered in advance, so a success no longer has to wait
    // for it. The load still runs, and its failure still fails a login that is running.
    if (login) OnGetInitialData(true, WITHDRAW_INFO_ID, true);
    // No load starts without a data manager, and "playData" stays unanswered; the watchdog then
    // ends the login.
    if (!dataManager) return;
    const std::weak_ptr<int> alive = m_alive;
    // Answers of a login that has meanwhile ended count for nothing.
    auto report = [this, alive, generation](bool success, const std::string& id) {
        if (alive.expired() || generation != m_loginGeneration) return;
        OnGetInitialData(success, id, true);
    };
    dataManager->GetWithdrawInfo(report, WITHDRAW_INFO_ID);
    PlayFacade* play = dataManager->GetPlayFacade();
    if (!play) {
        report(false, PLAY_DATA);
        return;
    }
    // One answer per load: the listener removes itself on the first.
    auto id = std::make_shared<Engine::Event<bool>::Id>(0);
    *id = play->DataUpdated.Add([play, id, report](bool success) {
        play->DataUpdated.Remove(*id);
        report(success, PLAY_DATA);
    });
    // Called after the listener is added, so an answer given during the call itself is also heard.
    play->GetPlayData();
}

}  // namespace VEDErire
