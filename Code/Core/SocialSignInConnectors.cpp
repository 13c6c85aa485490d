/*
 * Connects the engine's Google and Apple sign-in to the data manager by registering functions for
 * login, refresh, log-out and credential checks. Login and refresh come from one factory, whose
 * functions pass the request to the engine and convert the account in the answer. Nothing here
 * keeps state between calls.
 */
#include "Code/Core/SocialSignInConnectors.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Engine/Native/SocialSignIn.h"

namespace VEDErire {
namespace {

// The provider name comes from the caller, not from the account, so it is set whatever the account
// holds.
SocialLoginResult FromAccount(const Engine::SocialAccount& account, const char* provider) {
    SocialLoginResult result;
    result.accessToken = account.accessToken;
    result.profileId = account.profileId;
    result.email = account.email;
    result.provider = provider;
    result.authorizationCode = account.authorizationCode;
    result.refreshToken = account.refreshToken;
    result.appleUserId = account.appleUserId;
    result.language = account.language;
    return result;
}

// Any provider other than Google gets the Apple name. The returned function captures plain values
// only and can outlive this call.
DataManager::SocialConnector Connector(Engine::SocialProvider provider, bool refresh) {
    const char* name =
        provider == Engine::SocialProvider::Google ? SocialLoginResult::GOOGLE : SocialLoginResult::APPLE;
    return [provider, refresh, name](DataManager::SocialConnectorCallback callback) {
        // The account is converted on failure too, so the callback gets a result either way and
        // must look at the success flag first. An empty callback is skipped.
        auto answer = [callback = std::move(callback), name](bool success,
                                                             const Engine::SocialAccount& account) {
            if (callback) callback(success, FromAccount(account, name));
        };
        if (refresh)
            Engine::SocialSignIn::Refresh(provider, std::move(answer));
        else
            Engine::SocialSignIn::Login(provider, std::move(answer));
    };
}

}  // namespace

void AddSocialSignInConnectors(DataManager& dataManager) {
    using Engine::SocialProvider;
    dataManager.AddGoogleLoginConnector(Connector(SocialProvider::Google, false));
    dataManager.AddGoogleRefreshConnector(Connector(SocialProvider::Google, true));
    dataManager.AddGoogleLogOutConnector([] { Engine::SocialSignIn::LogOut(SocialProvider::Google); });
    dataManager.AddAppleLoginConnector(Connector(SocialProvider::Apple, false));
    dataManager.AddAppleRefreshConnector(Connector(SocialProvider::Apple, true));
    dataManager.AddAppleLogOutConnector([] { Engine::SocialSignIn::LogOut(SocialProvider::Apple); });
    dataManager.AddAppleIOSAppCredentialConnector([] { Engine::SocialSignIn::CheckAppleCredentialStatus(); });
    // No app credential store on this platform: the app's credentials always count as valid.
    dataManager.AddAppCredentialsConnector([](std::function<void(bool)> callback) {
        if (callback) callback(true);
    });
    // Receives the outcome of a manual sign-in and only logs it; no login is started from here.
    dataManager.AddAppleManualLoginConnector([](bool success, bool noNetwork) {
        Log::Show(std::string("Apple manual sign-in answered: ") + (success ? "success" : "failure") +
                  (noNetwork ? ", no network" : ""));
    });
}

}  // namespace VEDErire
