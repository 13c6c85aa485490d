// The sign-in roads of the data manager, their completion and the log-out.
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Server/ServerBankCalls.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerMiscCalls.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/UIEvents.h"

namespace VEDErire {

// Keeps the callback, then goes through the network check, the server login and the keychain save,
// each started by the answer to the one before. While this object lives, the callback is answered
// either by the offline branch or by OnDataLoaded.
void DataManager::Login(const std::string& email, const std::string& pass, LoginCallback callback) {
    m_loginCallback = std::move(callback);
    AllowBannersSafeArea = true;
    // The closures below can run after this object is gone. They hold only this weak handle and
    // test it before touching a member through `this`; an expired handle ends the sign-in without
    // an answer.
    const std::weak_ptr<DataManager*> alive = Alive();
    // The password lives in these closures until the sign-in answers, for the credential storage.
    CheckNetwork(_zuvManager, [this, alive, email, pass](int status) {
        if (alive.expired()) return;
        // Status 0 means no connection. The caller gets (false, true), the second value marking
        // the missing network, and OnDataLoaded is bypassed, so the lobby is not told of a load.
        if (status == 0) {
            // Moved out and cleared before the call, so that a callback which starts another
            // sign-in can store its own callback without losing it here.
            LoginCallback answer = std::move(m_loginCallback);
            m_loginCallback = nullptr;
            if (answer) answer(false, true);
            return;
        }
        localDataManager->DeleteWaitingVideo(true);
        ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
        if (!calls) {
            OnDataLoaded(false);
            return;
        }
        calls->Login(email, pass, [this, alive, email, pass](bool success) {
            if (alive.expired()) return;
            if (AnalyticsConnector* analytics = _zuvManager ? _zuvManager->analytics() : nullptr)
                analytics->SendEngagementEventWithProperty("LogIn", "vEdErire",
                                                           success ? "Success" : "Failed", false, true);
            if (!success) {
                OnDataLoaded(false);
                return;
            }
            // The result of the save is ignored: a login the server accepted counts as a success
            // even if the credentials could not be stored. Completion still waits for the save to
            // answer.
            SaveUserAccountInKeychain(email, pass, [this, alive](bool) {
                if (!alive.expired()) OnDataLoaded(true);
            });
        });
    });
}

// Signs in from stored data, without a network check up front; a lost connection is reported later
// through the second value OnDataLoaded passes on.
void DataManager::LoginAuto(LoginCallback callback) {
    // The last selected game becomes current again (multi-game builds only).
    if (_zuvManager) _zuvManager->SetGameConfig(localDataManager->GetActiveGameId());
    m_loginCallback = std::move(callback);
    AllowBannersSafeArea = true;
    ClearAllData();
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    // Tested before `calls`, because the social road does not use the player calls and can go on
    // without them.
    if (IsSocialRefreshAvailable()) {
        SocialSDKRefreshLogin(m_loginCallback, "");
        return;
    }
    if (!calls) {
        OnDataLoaded(false);
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    auto loaded = [this, alive](bool success) {
        if (!alive.expired()) OnInitialDataLoaded(success);
    };
    if (hasRefreshToken())
        calls->LoginAuto(loaded);
    else
        calls->BasicAutoLogin(loaded);
}

// A provider name alone is not enough. With a provider, an empty access token and a stored refresh
// token this gives true; with no provider it gives false whatever tokens exist.
bool DataManager::IsSocialRefreshAvailable() const {
    return !localDataManager->GetIdentityProvider().empty() &&
           (!localDataManager->GetAccessToken().empty() || localDataManager->hasRefreshToken());
}

void DataManager::SimpleLoginAndRegister(const std::string& username, const AvatarImages& avatarImages,
                                         const std::string& language, LoginCallback callback) {
    m_loginCallback = std::move(callback);
    const std::weak_ptr<DataManager*> alive = Alive();
    CheckNetwork(_zuvManager, [this, alive, username, avatarImages, language](int status) {
        if (alive.expired()) return;
        if (status == 0) {
            LoginCallback answer = std::move(m_loginCallback);
            m_loginCallback = nullptr;
            if (answer) answer(false, true);
            return;
        }
        // Runs only after the connection is confirmed, so an offline attempt leaves the stored
        // data as it was.
        localDataManager->DeleteAllExceptNotificationPermissionAsked();
        ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
        if (!calls) {
            OnDataLoaded(false);
            return;
        }
        calls->SimpleLoginAndRegister(
            username, avatarImages, language,
            [this, alive](bool success) {
                if (!alive.expired()) OnInitialDataLoaded(success);
            },
            true);
    });
}

void DataManager::OnInitialDataLoaded(bool success) {
    OnDataLoaded(success);
}

// Common end of the sign-in roads. The active games and the lobby come first, so the caller's
// callback runs when both have already been handled.
void DataManager::OnDataLoaded(bool success) {
    GetActiveGames();
    if (m_playFacade) m_playFacade->InitialDataLoaded(success);
    // Read at completion and independent of `success`. A failed login with status 0 answers
    // (false, true), with status 1 (false, false); without a manager the flag is false.
    const bool noNetwork = _zuvManager && _zuvManager->GetNetworkConnectionStatus() == 0;
    // Emptying the member makes the answer single: a second completion finds no callback and only
    // repeats the steps above.
    LoginCallback answer = std::move(m_loginCallback);
    m_loginCallback = nullptr;
    if (answer) answer(success, noNetwork);
}

// The order matters: the connectors run before anything is cleared, and the stored and in-memory
// sessions are emptied before subscribers hear of the log-out.
void DataManager::LogOut() {
    Log::Show("DataManager: log-out");
    RunLogOutConnectors();
    ClearAllData();
    ClearPlayerData();
    // A signed-out device keeps no session to sign with: the stored one is emptied, not re-written.
    localDataManager->SetCredentials(ServerSessionData{}, true);
    if (_serverManager) {
        _serverManager->serverSessionData = ServerSessionData{};
        _serverManager->authenticationResult = {};
    }
    // Raised before the local wipe below, so subscribers run while the other stored preferences
    // still exist.
    EventsManager::UserLoggedOut();
    localDataManager->DeleteAllExceptNotificationPermissionAsked();
    // Saved after the wipe, so that the emptied state is what gets written.
    localDataManager->storage.SavePreferences();
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke("startRecordFirstTime");
}

void DataManager::GetWithdrawInfo(std::function<void(bool, const std::string&)> callback,
                                  std::string callbackId) {
    ServerBankCalls* bank = _serverManager ? _serverManager->bankCalls() : nullptr;
    // The failure goes back with the caller's own id, so a caller with several requests can tell
    // which one failed.
    if (!bank) {
        if (callback) callback(false, callbackId);
        return;
    }
    bank->GetWithdrawInfo(std::move(callback), std::move(callbackId));
}

}  // namespace VEDErire
