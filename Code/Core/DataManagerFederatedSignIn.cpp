// The Google and Apple sign-in roads of the data manager, the provider log-outs and the native
// credential storage, which this platform does not use.
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/AppleKeychainManager.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Routine.h"

namespace VEDErire {
namespace {

// A provider travels as plain text and is compared with these two values; a text equal to neither
// finds no connector.
constexpr const char* GOOGLE = ServerPlayerCalls::IDENTITY_PROVIDER_GOOGLE;
constexpr const char* APPLE = ServerPlayerCalls::IDENTITY_PROVIDER_APPLE;

// A coroutine, so both parameters are taken by value: they then live in its frame until the wait
// is over, while references would dangle as soon as the caller's statement ends.
Engine::Routine AfterRealSeconds(float seconds, std::function<void()> then) {
    co_await Engine::WaitRealSeconds(seconds);
    then();
}

void SendLogInEvent(ZUVManager* manager, const std::string& eventName, const std::string& property) {
    // Without a manager or its analytics the event is dropped and the sign-in goes on.
    if (AnalyticsConnector* analytics = manager ? manager->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty(eventName, property, "Success", false, true);
}

}  // namespace

// ---------------------------------------------------------------- sign-in with a provider

void DataManager::SocialMediaSDKLogin(LoginCallback callback, const std::string& provider,
                                      bool isSwitchingAccount, bool mailing, bool isFromLogin) {
    // Only a warning, because the missing connector may belong to a provider that is not asked
    // for. SocialSDKLogin and SocialSDKRefreshLogin each test the one they need and fail if it is
    // empty.
    if (!m_loginGoogleConnector || !m_logOutGoogleConnetor || !m_loginAppleConnector ||
        !m_logOutAppleConnetor)
        Log::Show(" Some login provider is not connected correctly with zUv API", Log::LogType::WARNING);
    // Kept in members because the connector's answer carries neither value; OnSocialSDKLogin hands
    // them to SocialLogin later. The refresh road does not read them.
    _isSwitchingAccount = isSwitchingAccount;
    _mailing = mailing;
    if (IsSocialRefreshAvailable())
        SocialSDKRefreshLogin(std::move(callback), provider);
    else
        SocialSDKLogin(std::move(callback), provider, isFromLogin);
}

void DataManager::SocialSDKLogin(LoginCallback callback, const std::string& provider, bool isFromLogin) {
    UIEvents::Trigger_ShowLoading();
    // Stored before the connector runs: a connector may answer inside the call, and
    // FailSocialSignIn takes the callback from this member.
    m_loginCallback = std::move(callback);
    const SocialConnector* connector = provider == GOOGLE  ? &m_loginGoogleConnector
                                       : provider == APPLE ? &m_loginAppleConnector
                                                           : nullptr;
    if (!connector || !*connector) {
        // Nobody could ever answer a sign-in that is not run: it fails now.
        Log::Show("DataManager: no sign-in connector for the provider \"" + provider + "\"",
                  Log::LogType::WARNING);
        FailSocialSignIn();
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    // A copy is run so that the function being executed stays alive even if its answer replaces or
    // clears the member.
    SocialConnector run = *connector;
    run([this, alive](bool success, const SocialLoginResult& result) {
        if (!alive.expired()) OnSocialSDKLogin(success, result);
    });
    SendLogInEvent(_zuvManager, isFromLogin ? "LogIn" : "SingUp", provider);
}

void DataManager::OnSocialSDKLogin(bool success, const SocialLoginResult& result) {
    // The result is read only on success. The loading shown by SocialSDKLogin is taken down here
    // only on the failing road, through FailSocialSignIn.
    if (success)
        SocialLogin(result, _isSwitchingAccount, _mailing);
    else
        FailSocialSignIn();
}

void DataManager::SocialSDKRefreshLogin(LoginCallback callback, const std::string& provider) {
    // One refresh at a time. A second call must not replace m_loginCallback, which belongs to the
    // running one; the dropped call's own callback is not called.
    if (_socialProcessInProgress) {
        Log::Show("DataManager: a provider refresh is already running; this one is dropped",
                  Log::LogType::WARNING);
        return;
    }
    _socialProcessInProgress = true;
    SendLogInEvent(_zuvManager, "LogIn", "AutoRefresh");
    m_loginCallback = std::move(callback);
    UIEvents::Trigger_ShowLoading();

    // Stays null when no refresh is available or the provider is unknown, and points at an empty
    // function when the provider is known but has no connector. The test below fails all three
    // cases and logs only the last.
    const SocialConnector* connector = nullptr;
    std::string chosen = provider;
    if (IsSocialRefreshAvailable()) {
        // A caller may leave the provider empty; the one in the local store is then refreshed.
        if (chosen.empty()) chosen = localDataManager->GetIdentityProvider();
        connector = chosen == GOOGLE  ? &m_refreshGoogleConnector
                    : chosen == APPLE ? &m_refreshAppleConnector
                                      : nullptr;
    }
    if (!connector || !*connector) {
        if (connector)
            Log::Show("DataManager: no refresh connector for the provider \"" + chosen + "\"",
                      Log::LogType::WARNING);
        FailSocialSignIn();
        _socialProcessInProgress = false;
        return;
    }
    // Ties an answer to its refresh. If the counter stands at 4, this run takes 5; the first
    // answer, real or timed out, moves it to 6, and whatever still carries 5 is then ignored.
    const unsigned generation = ++m_socialRefreshGeneration;
    const std::weak_ptr<DataManager*> alive = Alive();
    // A provider that never answers would block every later refresh of this run.
    if (_zuvManager)
        _zuvManager->StartRoutine(AfterRealSeconds(SOCIAL_REFRESH_WAIT, [this, alive, generation] {
            // The routine is not stopped when the provider answers. It wakes after its full wait
            // and ends here quietly, because the number has moved on.
            if (alive.expired() || generation != m_socialRefreshGeneration) return;
            Log::Show("DataManager: the provider refresh got no answer in " +
                          std::to_string(static_cast<int>(SOCIAL_REFRESH_WAIT)) + " s; it fails",
                      Log::LogType::WARNING);
            // Enters by the same door as a real answer, so the flag, the number and the callback
            // are settled in one place. The empty result is not read on failure.
            OnSocialSDKRefresh(generation, false, SocialLoginResult{});
        }));
    // Runs last: an answer given inside the call needs the flag, the number and the callback
    // already in place.
    SocialConnector run = *connector;
    run([this, alive, generation](bool success, const SocialLoginResult& result) {
        if (!alive.expired()) OnSocialSDKRefresh(generation, success, result);
    });
}

void DataManager::OnSocialSDKRefresh(unsigned generation, bool success, const SocialLoginResult& result) {
    // Catches the provider's answer when the timeout came first, and a second answer to the same
    // refresh. Without it a late success would sign in after the caller had been told of a
    // failure.
    if (generation != m_socialRefreshGeneration || !_socialProcessInProgress) {
        Log::Show("DataManager: a provider refresh answered after its wait; ignored", Log::LogType::WARNING);
        return;
    }
    // Both are settled before the result is acted on: the callback run by FailSocialSignIn may
    // start another refresh, which a raised flag would drop.
    ++m_socialRefreshGeneration;
    _socialProcessInProgress = false;
    if (success)
        SocialRefresh(result);
    else
        FailSocialSignIn();
}

void DataManager::FailSocialSignIn() {
    // Becomes the callback's second argument, so the caller can tell a missing connection from a
    // refused sign-in. Without an app manager it is false.
    const bool noNetwork = _zuvManager && _zuvManager->GetNetworkConnectionStatus() == 0;
    // Moved out and cleared before the call, because the callback may start a new sign-in and
    // store its own; clearing afterwards would erase that one. The explicit null is needed since a
    // moved-from function object need not be empty.
    LoginCallback answer = std::move(m_loginCallback);
    m_loginCallback = nullptr;
    if (answer) answer(false, noNetwork);
    UIEvents::Trigger_HideLoading(false);
}

void DataManager::SocialLogin(const SocialLoginResult& result, bool isSwitchingAccount, bool mailing) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    // Missing endpoints end in OnDataLoaded(false) at once, whereas the server's answer, good or
    // bad, goes to OnInitialDataLoaded.
    if (!calls) {
        OnDataLoaded(false);
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    calls->SocialLogin(
        result,
        [this, alive](bool success) {
            if (!alive.expired()) OnInitialDataLoaded(success);
        },
        isSwitchingAccount, mailing);
}

// Has the same two endings as SocialLogin, but sends neither the account switch nor the mailing
// choice.
void DataManager::SocialRefresh(const SocialLoginResult& result) {
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        OnDataLoaded(false);
        return;
    }
    const std::weak_ptr<DataManager*> alive = Alive();
    calls->SocialRefresh(result, [this, alive](bool success) {
        if (!alive.expired()) OnInitialDataLoaded(success);
    });
}

// ---------------------------------------------------------------- the product's own account

void DataManager::AppleManualLogin(const std::string& user, const std::string& pass) {
    Login(user, pass, m_manuallogingAppleConnetor);
}

void DataManager::AutoLoginTransparent(LoginCallback callback) {
    // A null callback leaves the one already stored in place.
    if (callback) m_loginCallback = std::move(callback);
    // The model is emptied before the log-in is sent; done afterwards, the clearing could wipe
    // what an answer had just written.
    ClearAllData();
    ClearPlayerData();
    localDataManager->DeleteWaitingVideo(true);
    ServerPlayerCalls* calls = _serverManager ? _serverManager->playerCalls() : nullptr;
    if (!calls) {
        OnDataLoaded(false);
        return;
    }
    // Stays default-constructed when there is no keychain manager; the log-in is still sent with
    // its user and pass.
    AppleKeychainManager::KeychainUserAccount account;
    if (m_appleKeychainManager) account = m_appleKeychainManager->m_keychainUserAccount;
    const std::weak_ptr<DataManager*> alive = Alive();
    calls->Login(account.user, account.pass, [this, alive](bool success) {
        if (!alive.expired()) OnDataLoaded(success);
    });
}

// ---------------------------------------------------------------- log-out

void DataManager::LogOut(const std::string& provider, bool deleteData) {
    // Chosen by the argument and not by the stored provider, so the deletion below has no
    // influence on which connector runs.
    if (provider == GOOGLE && m_logOutGoogleConnetor) m_logOutGoogleConnetor();
    if (provider == APPLE && m_logOutAppleConnetor) m_logOutAppleConnetor();
    // Without deleteData the tokens, the provider and the player id stay in the store; only the
    // connector and the event run.
    if (deleteData) {
        localDataManager->DeleteAccessToken(true);
        localDataManager->DeleteIdentityProvider(true);
        localDataManager->DeleteRefreshToken(true);
        localDataManager->SetPlayerId("", true);
    }
    // Sent with or without deletion, and after it, so listeners find the store in its final state.
    if (Dispatcher* dispatcher = _zuvManager ? _zuvManager->GetDispatcher() : nullptr)
        dispatcher->Invoke("startRecordFirstTime");
}

void DataManager::RunLogOutConnectors() {
    if (localDataManager->GetAccessToken().empty() && m_logOutAppleConnetor) m_logOutAppleConnetor();
    if (localDataManager->GetIdentityProvider() == GOOGLE && m_logOutGoogleConnetor) m_logOutGoogleConnetor();
}

// ---------------------------------------------------------------- native credential storage

void DataManager::SaveUserAccountInKeychain(const std::string& /*user*/, const std::string& /*pass*/,
                                            std::function<void(bool)> callback) {
    // Nothing is saved and the caller hears so at once; it must not count on the account being
    // kept.
    if (callback) callback(false);
}

void DataManager::CheckNativeStorage(std::function<void()> finished) {
    // There is nothing to look up, so the step finishes inside the call and the caller's chain
    // goes on.
    if (finished) finished();
}

void DataManager::CheckAppCredentials(std::function<void(bool)> callback) {
    // Answers true without making a check, so the caller's flow continues.
    if (callback) callback(true);
}

void DataManager::RevokeIOSAppCredential() {
    if (m_credentialStatusAppleConnetor) m_credentialStatusAppleConnetor();
}

void DataManager::DeleteSharedWebCredentialsIniCloudKeychain(const std::string& accountName,
                                                             std::function<void(bool)> /*callback*/) {
    if (accountName.empty())
        Log::Show("DataManager: no account name to delete the shared web credentials of",
                  Log::LogType::WARNING);
}

}  // namespace VEDErire
