// Google and Apple sign-in with the platform's server: the two requests, their replies and their
// errors, including an account that belongs to another provider.
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/ServerDataManager.h"
#include "Code/Server/ServerEndpointCallByWebRequest.h"
#include "Code/Server/ServerPlayerCalls.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"

namespace VEDErire {
namespace {

using ServerPlayerCallsJson::UserLoginResult;

constexpr int SIGN_FED_ATTEMPTS = 0;
constexpr int REFRESH_FED_ATTEMPTS = 3;
constexpr const char* PROVIDER_MISMATCHED = "identity_provider_mismatched";
constexpr const char* MULTIPLE_PLATFORMS_INFO = "Trying loging in multiple platforms";
constexpr const char* START_LOGIN_WITH_PROVIDER = "startLoginWithProvider";

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

std::string Localized(ZUVManager* manager, const std::string& key, bool toUpper) {
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    return texts ? texts->GetLocalizedText(key, toUpper) : key;
}

bool ActiveSceneLoaded() {
    Engine::Scene* scene = Engine::SceneManager::GetActiveScene();
    return scene && scene->isLoaded();
}

}  // namespace

// ---------------------------------------------------------------- requests

void ServerPlayerCalls::SocialLogin(const SocialLoginResult& result, InitialDataLoaded initialDataLoaded,
                                    bool isSwitchingAccount, bool /*mailing*/) {
    m_initialDataLoaded = initialDataLoaded;
    if (!zuvManager || !ZUVManager::Instance()) {
        OnGetInitialData(false, AUTH_ID, false);
        return;
    }
    StartRoutine(SocialUserLogin(result, std::move(initialDataLoaded), isSwitchingAccount));
}

Engine::Routine ServerPlayerCalls::SocialUserLogin(SocialLoginResult result,
                                                   InitialDataLoaded initialDataLoaded,
                                                   bool isSwitchingAccount) {
    const std::weak_ptr<int> alive = m_alive;
    _tryLogInWithProvider = result.provider;
    if (NetworkController* checker = zuvManager ? zuvManager->GetNetworkController() : nullptr) {
        Engine::Routine check = checker->CheckNetworkConnection(this);
        co_await std::move(check);
    }
    if (alive.expired()) co_return;
    const bool signFed = !(dataManager && dataManager->hasPlayerId()) || isSwitchingAccount;
    const std::string path = signFed ? "auth/vederire/sign-fed" : "auth/vederire/sign-up-fed";
    if (NetworkConnectionStatus == 0) {
        if (dataManager) dataManager->LogOut(result.provider, true);
        OnGetInitialData(false, AUTH_ID, true);
        Log::Show("No Network Connection: ERROR DE SOCIAL LOGIN ERROR, CALL: " + path, Log::LogType::ERROR);
        co_return;
    }
    if (NetworkConnectionStatus != 3) co_return;

    UIEvents::Trigger_ShowLoading();
    if (initialDataLoaded) m_initialDataLoaded = std::move(initialDataLoaded);
    const unsigned generation = BeginLogin();
    const std::string url = Url(path);
    if (url.empty() || !m_serverDataManager) {
        Log::Show("ServerPlayerCalls: no server address for the federated sign-in; it fails",
                  Log::LogType::ERROR);
        FailSocialLogin(generation);
        co_return;
    }
    if (signFed) {
        auto call = ServerEndpointCallByWebRequest<UserLoginResult>::Create(
            url, GenerateJsonLoginHeaders(), result.GetLoginJson(), SIGN_FED_ATTEMPTS, true,
            [this, alive, result, generation](const UserLoginResult& reply) {
                if (!alive.expired()) ProccessSocialLoginResponse(reply, result, false, generation);
            },
            [this, alive, generation](const std::string& text) {
                if (alive.expired()) return;
                ProccessErrorSocialResponse(text);
                FailSocialLogin(generation);
            },
            false, LOGIN_TIME_OUT);
        Engine::Routine send = call->StartAsyncCall();
        co_await std::move(send);
    } else {
        // Signed with the quick account's session: the provider's account joins it.
        auto answered = std::make_shared<bool>(false);
        Engine::Routine post = m_serverDataManager->AWSPost(
            url, result.GetLoginJson(),
            [this, alive, result, generation, answered](const std::string& reply) {
                if (alive.expired() || reply == ServerDataManager::ERROR) return;
                *answered = true;
                std::optional<UserLoginResult> login = Engine::Json::FromJson<UserLoginResult>(reply);
                if (!login) {
                    Log::Show("ServerPlayerCalls: the federated sign-up reply could not be read; it fails",
                              Log::LogType::ERROR);
                    FailSocialLogin(generation);
                    return;
                }
                ProccessSocialLoginResponse(*login, result, false, generation);
            },
            [this, alive, provider = result.provider, generation, answered](const FullLocalizedError& error) {
                if (alive.expired()) return;
                *answered = true;
                ProccessErrorSignUpResponse(error, provider);
                FailSocialLogin(generation);
            },
            false, {}, true, false, false, LOGIN_TIME_OUT);
        co_await std::move(post);
        if (alive.expired()) co_return;
        if (!*answered) {
            // No network, a dropped repeat or maintenance: nothing else will answer this login.
            Log::Show("ServerPlayerCalls: the federated sign-up ended without a reply; it fails",
                      Log::LogType::WARNING);
            FailSocialLogin(generation);
        }
    }
    co_await Engine::NextFrame{};
}

void ServerPlayerCalls::SocialRefresh(const SocialLoginResult& result, InitialDataLoaded initialDataLoaded) {
    SocialUserRefresh(result, std::move(initialDataLoaded));
}

void ServerPlayerCalls::SocialUserRefresh(SocialLoginResult result, InitialDataLoaded initialDataLoaded) {
    result.SetPlayerId(dataManager ? dataManager->GetLocalPlayerId() : std::string());
    if (initialDataLoaded) m_initialDataLoaded = std::move(initialDataLoaded);
    const unsigned generation = BeginLogin();
    // The path's own slash follows the base address's: the server expects the two.
    const std::string url = Url("/auth/vederire/refresh-fed");
    if (url.empty()) {
        Log::Show("ServerPlayerCalls: no server address for the federated refresh; it fails",
                  Log::LogType::ERROR);
        FailSocialLogin(generation);
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    ServerEndpointCallByWebRequest<UserLoginResult>::Create(
        url, GenerateJsonLoginHeaders(), result.GetRefreshJson(), REFRESH_FED_ATTEMPTS, true,
        [this, alive, result, generation](const UserLoginResult& reply) {
            if (!alive.expired()) ProccessSocialLoginResponse(reply, result, true, generation);
        },
        [this, alive, generation](const std::string& text) {
            if (alive.expired()) return;
            ProccessErrorSocialResponse(text);
            FailSocialLogin(generation);
        },
        true, LOGIN_TIME_OUT);
}

void ServerPlayerCalls::FailSocialLogin(unsigned generation) {
    if (generation != m_loginGeneration) return;
    OnGetInitialData(false, AUTH_ID, false);
}

// ---------------------------------------------------------------- reply

void ServerPlayerCalls::ProccessSocialLoginResponse(const UserLoginResult& loginResult,
                                                    const SocialLoginResult& socialResult, bool keepFirstTime,
                                                    unsigned generation) {
    if (generation != m_loginGeneration) {
        Log::Show("ServerPlayerCalls: a reply of an earlier login is ignored", Log::LogType::WARNING);
        return;
    }
    if (!loginResult.IdentityProvider.empty() && loginResult.IdentityProvider != socialResult.provider) {
        // The account belongs to another provider: nothing of this reply is kept.
        const std::string text =
            errorManager
                ? errorManager->GetErrorByCode(ErrorManager::MULTIPLE_PLATFORMS_CODE, MULTIPLE_PLATFORMS_INFO)
                      .ErrorDescription
                : std::string(MULTIPLE_PLATFORMS_INFO);
        ProccessErrorSocialResponse(text);
        FailSocialLogin(generation);
        return;
    }
    ServerSessionData session(loginResult);
    session.identityProvider = socialResult.provider;
    if (m_serverDataManager) m_serverDataManager->serverSessionData = session;
    if (dataManager) dataManager->SetServerSessionData(session);

    AuthenticationResult authentication;
    authentication.RefreshToken =
        session.RefreshToken.empty() ? socialResult.accessToken : session.RefreshToken;
    authentication.AccessToken = socialResult.accessToken;
    if (m_serverDataManager) m_serverDataManager->authenticationResult = authentication;

    UpdateLoggedExpires(session.Credentials.Expiration);
    if (dataManager) {
        if (LocalDataManager* local = dataManager->GetLocalData()) {
            local->SetAccessToken(socialResult.accessToken, true);
            local->SetIdentityProvider(socialResult.provider, true);
        }
        const std::string playerId =
            loginResult.PlayerId.empty() ? dataManager->GetLocalPlayerId() : loginResult.PlayerId;
        dataManager->SetLocalPlayerId(playerId, true);
        // The attribution record follows the signed-in player.
        if (AnalyticsConnector* analytics = zuvManager ? zuvManager->analytics() : nullptr)
            analytics->SetPlayerIdAttribution(playerId);
    }
    const bool firstTime =
        keepFirstTime ? (dataManager && dataManager->FirstTimeInGame) : loginResult.FirstTimeInGame;
    ProccessAuthenticationResult(authentication, firstTime);
}

// ---------------------------------------------------------------- errors

std::string ServerPlayerCalls::ProviderMismatchText(const std::string& extraInfo) {
    if (Contains(extraInfo, "Apple")) {
        _makeReLoginWith = IDENTITY_PROVIDER_APPLE;
        return Localized(zuvManager, "#YOUR_LOGIN_IS_WITH_APPLE", false);
    }
    if (Contains(extraInfo, "Google")) {
        _makeReLoginWith = IDENTITY_PROVIDER_GOOGLE;
        return Localized(zuvManager, "#YOUR_LOGIN_IS_WITH_GOOGLE", false);
    }
    if (Contains(extraInfo, "vEdErire")) {
        _makeReLoginWith = IDENTITY_PROVIDER_DRAVONEX;
        return Localized(zuvManager, "#YOUR_LOGIN_IS_WITH_ZUV", false);
    }
    return std::string();
}

void ServerPlayerCalls::ProccessErrorSocialResponse(const std::string& text) {
    if (ProccessErrorSocialResponseLaunched) {
        UIEvents::Trigger_HideLoading(false);
        return;
    }
    ProccessErrorSocialResponseLaunched = true;
    const FullLocalizedError error = errorManager ? errorManager->GetError(text) : FullLocalizedError{};
    std::string description = error.ErrorDescription;
    if (errorManager && errorManager->errorTranslator.GetErrorCode(error.ExtraInfo) == FORCED_UPDATE_CODE) {
        // The forced-update prompt; the flag stays, so later federated errors show nothing.
        if (_loadingCallbackError) _loadingCallbackError();
        if (zuvManager) zuvManager->ShowError(error);
        return;
    }
    if (Contains(error.ExtraInfo, PROVIDER_MISMATCHED)) {
        std::string mismatch = ProviderMismatchText(error.ExtraInfo);
        if (!mismatch.empty()) description = std::move(mismatch);
    }
    if (dataManager) dataManager->LogOut(_tryLogInWithProvider, false);
    StartRoutine(ShowSocialWarningWhenUiIsOpen(std::move(description)));
}

Engine::Routine ServerPlayerCalls::ShowSocialWarningWhenUiIsOpen(std::string description) {
    const std::weak_ptr<int> alive = m_alive;
    do {
        co_await Engine::WaitRealSeconds(1.f);
        if (alive.expired()) co_return;
    } while (!(zuvManager && zuvManager->zuvIsOpen && ActiveSceneLoaded()));
    const bool shown = ShowWarningPopup(description, [this, alive] {
        if (alive.expired()) return;
        ProccessErrorSocialResponseLaunched = false;
        if (Dispatcher* dispatcher = zuvManager ? zuvManager->GetDispatcher() : nullptr)
            dispatcher->Invoke(START_LOGIN_WITH_PROVIDER, _makeReLoginWith);
    });
    // Nothing on screen to close: the next federated error may warn again.
    if (!shown) ProccessErrorSocialResponseLaunched = false;
}

void ServerPlayerCalls::ProccessErrorSignUpResponse(const FullLocalizedError& error,
                                                    const std::string& provider) {
    std::string description = error.ErrorDescription;
    if (Contains(error.ExtraInfo, PROVIDER_MISMATCHED)) {
        std::string mismatch = ProviderMismatchText(error.ExtraInfo);
        if (!mismatch.empty()) {
            description = std::move(mismatch);
        } else if (Contains(error.ExtraInfo, "Another")) {
            description = Localized(zuvManager, "#EMAIL_IS_USED_BY_ANOTHER_ACCOUNT", false);
            _makeReLoginWith.clear();
        }
    }
    const std::weak_ptr<int> alive = m_alive;
    ShowWarningPopup(
        description,
        [this, alive, provider] {
            if (!alive.expired() && dataManager) dataManager->LogOut(provider, false);
        },
        Localized(zuvManager, "#EXISTING_ACCOUNT", false));
}

bool ServerPlayerCalls::ShowWarningPopup(const std::string& description, std::function<void()> onClose,
                                         const std::string& title) {
    PopsManager* pops = zuvManager ? zuvManager->PopsManager() : nullptr;
    if (!pops) {
        Log::Show("ServerPlayerCalls: no popup manager; the warning is not shown", Log::LogType::WARNING);
        return false;
    }
    const std::string shownTitle = title.empty() ? Localized(zuvManager, "#WARNING", true) : title;
    pops->ShowAlertPopupLocalized(shownTitle, description, PopsManager::ACCEPT, true);
    if (PopUp* current = pops->Current(); current && onClose) current->OnClose().Add(std::move(onClose));
    return true;
}

}  // namespace VEDErire
