/*
 * Connects the platform's Apple sign-in to the data layer. AwakeApple hands the data manager its
 * connectors, but only where the platform supports the service. Sign-in tries the quick way first,
 * then the full one, checks the credential state and answers through the stored login callback
 * with a filled SocialLoginResult or a failure. Refresh answers through the same callback, using
 * saved tokens. During renewal or a credential check, a state other than authorized leads instead
 * to an alert whose OK closes the session. Platform answers hold a weak token and do nothing once
 * the manager is gone.
 */
#include "Code/Account/AppleManager.h"

#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"

namespace VEDErire {
namespace {

using namespace AppAccess;

using Engine::SocialSignIn;
constexpr int REVOKED = 0;
constexpr int AUTHORIZED = 1;
// Also stands for a failed or impossible query during renewal, so those cases take the same way as
// a credential the platform does not know.
constexpr int NOT_FOUND = 2;

std::string Utf8(const std::vector<unsigned char>& bytes) {
    return std::string(bytes.begin(), bytes.end());
}

}  // namespace

DataManager* AppleManager::GetDataManager() {
    if (!m_dataManager) m_dataManager = Data();
    return m_dataManager;
}

std::string AppleManager::LanguageCode() const {
    ZUVManager* app = App();
    LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
    return localization ? localization->GetPlayerLanguageCode() : std::string();
}

void AppleManager::AwakeApple() {
    if (SocialSignIn::AppleSupported()) {
        m_appleLoginResult = SocialLoginResult{};
        m_appleAuthManager = true;
        if (DataManager* data = GetDataManager()) {
            // The data manager may outlive this component, so the connector tests the weak token
            // before it touches any member through this.
            data->AddAppleLoginConnector([this, alive = Alive()](LoginCallback callback) {
                if (alive.expired()) return;
                SignInWithAppleButtonPressed(std::move(callback));
            });
            data->AddAppleLogOutConnector([this] { LogOut(); });
            data->AddAppleRefreshConnector([this, alive = Alive()](LoginCallback callback) {
                if (alive.expired()) return;
                Refresh(std::move(callback));
            });
            data->AddAppleIOSAppCredentialConnector([this] { OpenCloseSessionConfirmPopUp(); });
            data->AddAppCredentialsConnector(
                [this](std::function<void(bool)> callback) { CheckAppCredentials(std::move(callback)); });
        }
    }
    InitializeLoginMenu();
}

void AppleManager::InitializeLoginMenu() {
    if (!m_appleAuthManager) Log::Show("Login Apple: UnsupportedPlatform", Log::LogType::WARNING);
}

void AppleManager::UpdateApple() {
    if (m_appleAuthManager) SocialSignIn::AppleUpdate();
}

// ---- sign-in

void AppleManager::SignInWithAppleButtonPressed(LoginCallback callback) {
    // One slot serves both sign-in and renewal, so a new request replaces the callback of an
    // earlier one.
    m_loginCallback = std::move(callback);
    AttemptQuickLogin();
}

void AppleManager::AttemptQuickLogin() {
    Log::Show("Login Apple: quick sign-in");
    SocialSignIn::AppleQuickLogin(
        [this, alive = Alive()](bool ok, const Credential& credential, int errorCode) {
            if (alive.expired()) return;
            if (!ok) {
                Log::Show("Login Apple: quick sign-in error " + std::to_string(errorCode));
                // A failed quick attempt is not reported to the caller; the full sign-in takes
                // over and its outcome decides.
                SignInWithApple();
                return;
            }
            if (credential.kind == Credential::Kind::Password)
                DoLoginFromiCloudKeychain(credential.user, credential.password);
            else if (credential.kind == Credential::Kind::AppleId)
                CheckCredentialStatusForUserId(credential);
            else
                OnLoginAppleFailed();
            ListenCredentials();
        });
}

void AppleManager::SignInWithApple() {
    Log::Show("Login Apple: full sign-in");
    SocialSignIn::AppleLoginWithAppleId(
        [this, alive = Alive()](bool ok, const Credential& credential, int errorCode) {
            if (alive.expired()) return;
            if (!ok) {
                Log::Show("Login Apple: sign-in error " + std::to_string(errorCode), Log::LogType::WARNING);
                OnLoginAppleFailed();
            } else if (credential.kind == Credential::Kind::Password) {
                DoLoginFromiCloudKeychain(credential.user, credential.password);
            } else if (credential.kind == Credential::Kind::AppleId) {
                CheckCredentialStatusForUserId(credential);
            } else {
                OnLoginAppleFailed();
            }
        });
}

// A saved password skips the Apple result entirely. The stored callback is dropped first, so the
// outcome goes through AppleManualLogin and not through the callback.
void AppleManager::DoLoginFromiCloudKeychain(const std::string& user, const std::string& password) {
    Log::Show("Login Apple: signing in with the saved password");
    m_loginCallback = nullptr;
    if (DataManager* data = GetDataManager()) data->AppleManualLogin(user, password);
}

void AppleManager::CheckCredentialStatusForUserId(const Credential& credential) {
    if (!m_appleAuthManager) {
        OnLoginAppleFailed();
        return;
    }
    // The credential is captured by value because the answer may arrive after the caller's
    // reference has ended.
    SocialSignIn::AppleGetCredentialState(
        credential.user, [this, credential, alive = Alive()](bool ok, int state, int errorCode) {
            if (alive.expired()) return;
            if (!ok) {
                Log::Show("Login Apple: credential state error " + std::to_string(errorCode),
                          Log::LogType::WARNING);
                OnLoginAppleFailed();
                return;
            }
            Log::Show("Login Apple: credential state " + std::to_string(state));
            if (state != AUTHORIZED) {
                OnLoginAppleFailed();
                return;
            }
            ListenCredentials();
            OnLoginAppleSuccess(credential);
        });
}

// Sets every field this class uses, because the object may still hold the values of a Refresh. The
// accessToken carries the identity token here, while Refresh puts the saved refresh token in the
// same field.
void AppleManager::CreateSocialLoginResult(const Credential& credential) {
    if (!m_appleLoginResult) m_appleLoginResult = SocialLoginResult{};
    SocialLoginResult& result = *m_appleLoginResult;
    result.accessToken = Utf8(credential.identityToken);
    result.profileId.clear();
    result.email = credential.email;
    result.authorizationCode = Utf8(credential.authorizationCode);
    result.refreshToken.clear();
    result.appleUserId = credential.user;
    result.provider = SocialLoginResult::APPLE;
    result.language = LanguageCode();
}

void AppleManager::OnLoginAppleSuccess(const Credential& credential) {
    CreateSocialLoginResult(credential);
    if (!credential.user.empty())
        if (DataManager* data = GetDataManager()) data->SaveUserIdentifierAccountInKeychain(credential.user);
    OnLoginAppleSuccess();
    ListenCredentials();
}

// Serves sign-in and renewal alike. Unless both a callback and a result are present it goes on to
// OnLoginAppleFailed, which also deletes the saved identifier.
void AppleManager::OnLoginAppleSuccess() {
    if (m_loginCallback && m_appleLoginResult) {
        // A copy: the data layer may start the next sign-in from inside the callback.
        LoginCallback callback = m_loginCallback;
        // Copied as well: the callback may lead to LogOut, which resets m_appleLoginResult while
        // the callback still holds the reference it was given.
        const SocialLoginResult result = *m_appleLoginResult;
        callback(true, result);
        return;
    }
    OnLoginAppleFailed();
}

// Order matters: the identifier and the result are cleared before the callback runs, so a new
// sign-in started inside it is not wiped afterwards.
void AppleManager::OnLoginAppleFailed() {
    Log::Show("Login Apple: sign-in failed", Log::LogType::WARNING);
    if (DataManager* data = GetDataManager()) data->DeleteUserIdentifierAccountInKeychain();
    m_appleLoginResult.reset();
    if (m_loginCallback) {
        LoginCallback callback = m_loginCallback;
        callback(false, SocialLoginResult{});
    }
}

// ---- renewal and credential checks

void AppleManager::Refresh(LoginCallback callback) {
    m_loginCallback = std::move(callback);
    DataManager* data = GetDataManager();
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    const std::string refreshToken = local ? local->GetRefreshToken() : std::string();
    const std::string playerId = local ? local->GetPlayerId() : std::string();
    // Without a saved player there is nothing to renew, so the same callback is served by a quick
    // sign-in.
    if (playerId.empty()) {
        AttemptQuickLogin();
        return;
    }
    if (!m_appleLoginResult) m_appleLoginResult = SocialLoginResult{};
    SocialLoginResult& result = *m_appleLoginResult;
    // Clears what a past sign-in left, such as the e-mail and the authorization code, so that just
    // the four fields below are filled.
    result = SocialLoginResult{};
    result.accessToken = refreshToken;
    result.profileId = playerId;
    result.provider = SocialLoginResult::APPLE;
    result.language = LanguageCode();
    const std::string userId = data ? data->GetUserIdentifierAccountInKeychain() : std::string();
    if (userId.empty()) {
        if (data) data->DeleteUserIdentifierAccountInKeychain();
        OnRefreshAppleSuccess();
        return;
    }
    GetCredentialStatusForUserId(userId);
}

void AppleManager::OnRefreshAppleSuccess() {
    OnLoginAppleSuccess();
}

void AppleManager::GetCredentialStatusForUserId(const std::string& userId) {
    // Shared by the direct call and the platform answer. The answer's lambda holds a copy of it,
    // weak token included, so the test still works after this method returns.
    auto handle = [this, alive = Alive()](int state) {
        if (alive.expired()) return;
        Log::Show("Login Apple: renewal credential state " + std::to_string(state));
        if (state == AUTHORIZED)
            OnRefreshAppleSuccess();
        else
            OpenCloseSessionConfirmPopUp();
    };
    if (!m_appleAuthManager) {
        handle(NOT_FOUND);
        return;
    }
    SocialSignIn::AppleGetCredentialState(
        userId, [handle](bool ok, int state, int) { handle(ok ? state : NOT_FOUND); });
}

// The callback gets true or is not called: with a state other than authorized, or a failed query,
// the alert takes over and the player's OK ends the session. No saved identifier counts as nothing
// to check and gives true at once.
void AppleManager::CheckAppCredentials(std::function<void(bool)> callback) {
    ListenCredentials();
    DataManager* data = GetDataManager();
    const std::string userId = data ? data->GetUserIdentifierAccountInKeychain() : std::string();
    if (userId.empty()) {
        if (callback) callback(true);
        return;
    }
    if (!m_appleAuthManager) {
        OpenCloseSessionConfirmPopUp();
        return;
    }
    SocialSignIn::AppleGetCredentialState(
        userId, [this, callback = std::move(callback), alive = Alive()](bool ok, int state, int) {
            if (alive.expired()) return;
            if (ok && state == AUTHORIZED) {
                if (callback) callback(true);
                return;
            }
            OpenCloseSessionConfirmPopUp();
        });
}

// ---- revocation

void AppleManager::ListenCredentials() {
    if (!m_appleAuthManager) return;
    SocialSignIn::AppleSetCredentialsRevokedCallback([this, alive = Alive()](const std::string& text) {
        if (alive.expired()) return;
        OnCredencialsRevoked(text);
    });
}

// Takes back the listener and not the credential: passing null unhooks the platform notice.
void AppleManager::RevokeCredentialCallback() {
    if (m_appleAuthManager) SocialSignIn::AppleSetCredentialsRevokedCallback(nullptr);
}

void AppleManager::OnCredencialsRevoked(const std::string& text) {
    // The platform's notice names no secret.
    Log::Show("Login Apple: credentials revoked: " + text, Log::LogType::WARNING);
    OpenCloseSessionConfirmPopUp();
}

// Without a popups manager it stops early, and the saved identifier stays. Otherwise the
// identifier is deleted as soon as the alert is asked for, not when the player accepts.
void AppleManager::OpenCloseSessionConfirmPopUp() {
    PopsManager* pops = Popups();
    if (!pops) {
        Log::Show("Login Apple: the revoked-credential alert cannot be shown", Log::LogType::ERROR);
        return;
    }
    pops->ShowAlertPopup("#WARNING", "#POP_APPLE_ALERT_CREDENTIAL", "#ACCEPT", false);
    // A nonzero id means the handler is in place, so several notices before one OK still close the
    // session once.
    if (!m_alertOkSubscription) m_alertOkSubscription = UIEvents::OnAlertOk.Add([this] { GoCloseSession(); });
    if (DataManager* data = GetDataManager()) data->DeleteUserIdentifierAccountInKeychain();
}

void AppleManager::GoCloseSession() {
    // OnAlertOk does not tell which alert was accepted, so the handler goes first; left in place,
    // the OK of a later alert would close the session too.
    UIEvents::OnAlertOk.Remove(m_alertOkSubscription);
    m_alertOkSubscription = 0;
    Log::Show("Login Apple: closing the session");
    if (DataManager* data = GetDataManager()) {
        data->LogOut();
        if (LocalDataManager* local = data->GetLocalData()) local->SetLeagueAccessHasBeenSeen(false, true);
    }
    ZuvEvents::ZuvExit();
}

// ---- sign-out and clean-up

void AppleManager::LogOut() {
    if (DataManager* data = GetDataManager()) data->DeleteUserIdentifierAccountInKeychain();
    CleanListenners();
}

// Leaves m_appleAuthManager and the connectors in place, so a later sign-in can still start;
// CreateSocialLoginResult and Refresh make the result anew.
void AppleManager::CleanListenners() {
    RevokeCredentialCallback();
    m_appleLoginResult.reset();
}

void AppleManager::CleanCredentialListeners() {
    CleanListenners();
}

void AppleManager::OnDestroy() {
    // This handler captures this without the weak token, so it has to be removed before the object
    // ends.
    if (m_alertOkSubscription) UIEvents::OnAlertOk.Remove(m_alertOkSubscription);
    m_alertOkSubscription = 0;
    CleanListenners();
}

}  // namespace VEDErire
