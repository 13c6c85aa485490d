#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Code/Server/SocialLoginResult.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Native/SocialSignIn.h"

namespace VEDErire {

class DataManager;

// The client side of Sign in with Apple: offers the data layer its sign-in, sign-out, renewal,
// credential and revoked-session connectors. Never logs a token, code, password, e-mail, name or
// user identifier.
class AppleManager : public Engine::Behaviour {
public:
    using LoginCallback = std::function<void(bool, const SocialLoginResult&)>;
    using Credential = Engine::SocialSignIn::AppleCredential;

    static constexpr const char* AppleUserIdKey = "AppleUserId";

    void AwakeApple();
    void UpdateApple();
    void SignInWithAppleButtonPressed(LoginCallback callback);
    void Refresh(LoginCallback callback);
    void CheckAppCredentials(std::function<void(bool)> callback);
    void OpenCloseSessionConfirmPopUp();
    void LogOut();
    void CleanListenners();
    void CleanCredentialListeners();
    void OnDestroy() override;

    bool HasService() const { return m_appleAuthManager; }
    const std::optional<SocialLoginResult>& LoginResult() const { return m_appleLoginResult; }

private:
    void InitializeLoginMenu();
    void AttemptQuickLogin();
    void SignInWithApple();
    void CheckCredentialStatusForUserId(const Credential& credential);
    void GetCredentialStatusForUserId(const std::string& userId);
    void OnLoginAppleSuccess(const Credential& credential);
    void OnLoginAppleSuccess();
    void OnLoginAppleFailed();
    void OnRefreshAppleSuccess();
    void ListenCredentials();
    void RevokeCredentialCallback();
    void OnCredencialsRevoked(const std::string& text);
    void GoCloseSession();
    void DoLoginFromiCloudKeychain(const std::string& user, const std::string& password);
    void CreateSocialLoginResult(const Credential& credential);
    DataManager* GetDataManager();
    std::string LanguageCode() const;

    // Connectors and platform answers outlive no manager: each checks this first.
    std::weak_ptr<bool> Alive() const { return m_alive; }
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_appleAuthManager = false;  // the platform service, when it exists
    std::optional<SocialLoginResult> m_appleLoginResult;
    DataManager* m_dataManager = nullptr;
    LoginCallback m_loginCallback;
    Engine::Event<>::Id m_alertOkSubscription = 0;
};

}  // namespace VEDErire
