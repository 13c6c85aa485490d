/*
 * Wires a DataManager to SocialSignIn without a layer in between. One local factory builds the
 * login and refresh connectors for both providers, and each call copies the returned account into
 * a SocialLoginResult for the callback. Logout and the Apple credential check forward directly,
 * while the app credentials connector answers at once without touching SocialSignIn.
 */
#pragma once

#include <functional>
#include <string>

#include "Code/Core/DataManager.h"
#include "Engine/Native/SocialSignIn.h"

namespace Tests {

// Connectors straight onto the scripted device sign-in, for the data layer's own tests: they
// stand for the Google and Apple managers (tested on their own) without their retries and checks.
inline void AddScriptedSocialConnectors(VEDErire::DataManager& dataManager) {
    using Engine::SocialProvider;
    using Engine::SocialSignIn;
    using VEDErire::DataManager;
    using VEDErire::SocialLoginResult;
    // Everything is captured by value, because the connectors are called after this function and
    // its locals are gone.
    auto connector = [](SocialProvider provider, bool refresh) -> DataManager::SocialConnector {
        const char* name =
            provider == SocialProvider::Google ? SocialLoginResult::GOOGLE : SocialLoginResult::APPLE;
        return [provider, refresh, name](DataManager::SocialConnectorCallback callback) {
            // The callback is moved into the answer, so it lives as long as the sign-in holds that
            // answer.
            auto answer = [callback = std::move(callback), name](bool success,
                                                                 const Engine::SocialAccount& account) {
                SocialLoginResult result;
                result.accessToken = account.accessToken;
                result.profileId = account.profileId;
                result.email = account.email;
                result.provider = name;
                result.authorizationCode = account.authorizationCode;
                result.refreshToken = account.refreshToken;
                result.appleUserId = account.appleUserId;
                result.language = account.language;
                // A failed sign-in reaches the callback too, with whatever the account held and
                // the provider name set; an empty callback is skipped.
                if (callback) callback(success, result);
            };
            if (refresh)
                SocialSignIn::Refresh(provider, std::move(answer));
            else
                SocialSignIn::Login(provider, std::move(answer));
        };
    };
    dataManager.AddGoogleLoginConnector(connector(SocialProvider::Google, false));
    dataManager.AddGoogleRefreshConnector(connector(SocialProvider::Google, true));
    dataManager.AddGoogleLogOutConnector([] { SocialSignIn::LogOut(SocialProvider::Google); });
    dataManager.AddAppleLoginConnector(connector(SocialProvider::Apple, false));
    dataManager.AddAppleRefreshConnector(connector(SocialProvider::Apple, true));
    dataManager.AddAppleLogOutConnector([] { SocialSignIn::LogOut(SocialProvider::Apple); });
    dataManager.AddAppleIOSAppCredentialConnector([] { SocialSignIn::CheckAppleCredentialStatus(); });
    // Answers true inside the call itself, so callers see the reply before the connector returns.
    dataManager.AddAppCredentialsConnector([](std::function<void(bool)> callback) {
        if (callback) callback(true);
    });
}

}  // namespace Tests
