/*
 * Connects Google sign-in to the data layer and turns its outcome into a SocialLoginResult for the
 * caller. AwakeGoogle registers the connectors through which the data layer starts a login, a
 * renewal or a logout. Login and Refresh both keep the callback and go through DoLoginWithGoogle,
 * whose outcome ends in OnLoginTaskSuccess or OnLoginTaskFaulted. An interactive login without an
 * e-mail address is tried again in steps counted by the static tokenrefresh, and the last step is
 * an alert that logs the player out.
 */
#include "Code/Account/GoogleManager.h"

#include <utility>

#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/VedErireSettings.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Codec/JsonRecord.h"

namespace VEDErire {
namespace {

using namespace AppAccess;

// The form in which the settings are read from JSON. A new setting has to be added here, in the
// macro's list, in GoogleSettings and in the conversion in LoadFromAssets.
struct GoogleSettingsRecord {
    std::string WebClientId = "<your client id here>";
    std::string iOSUrlScheme = "<your url scheme here>";
    ZUV_RECORD(GoogleSettingsRecord, WebClientId, iOSUrlScheme)
};

using Engine::SocialProvider;
using Engine::SocialSignIn;

}  // namespace

GoogleSettings GoogleSettings::LoadFromAssets() {
    const GoogleSettingsRecord record = LoadSettingsRecord<GoogleSettingsRecord>(ASSET_NAME);
    return {record.WebClientId, record.iOSUrlScheme};
}

DataManager* GoogleManager::GetDataManager() {
    return Data();
}

void GoogleManager::AwakeGoogle() {
    if (DataManager* data = GetDataManager()) {
        // The connectors can outlive this object. The weak pointer expires with m_alive, so they
        // check it before they touch this, and once it has expired a request ends without calling
        // its callback.
        std::weak_ptr<bool> alive = m_alive;
        data->AddGoogleLoginConnector([this, alive](LoginCallback callback) {
            if (!alive.expired()) Login(std::move(callback));
        });
        data->AddGoogleLogOutConnector([this, alive] {
            if (!alive.expired()) LogOut();
        });
        data->AddGoogleRefreshConnector([this, alive](LoginCallback callback) {
            if (!alive.expired()) Refresh(std::move(callback));
        });
    }
    m_configuration = Configuration{};
    m_configuration.RequestIdToken = true;
    // The id is copied at this moment, so a webClientId assigned later has no effect on the
    // configuration until AwakeGoogle runs again.
    m_configuration.WebClientId = webClientId;
}

void GoogleManager::Login(LoginCallback callback) {
    m_loginCallback = std::move(callback);
    m_configuration.UseGameSignIn = false;
    m_configuration.RequestEmail = true;
    m_configuration.RequestIdToken = true;
    Log::Show("---> Login with google ");
    DoLoginWithGoogle(false);
}

void GoogleManager::Refresh(LoginCallback callback) {
    m_loginCallback = std::move(callback);
    m_configuration.UseGameSignIn = false;
    m_configuration.RequestEmail = true;
    m_configuration.RequestIdToken = true;
    DoLoginWithGoogle(true);
}

void GoogleManager::LogOut() {
    Log::Show("---> logout google ");
    SocialSignIn::LogOut(SocialProvider::Google);
}

void GoogleManager::DoLoginWithGoogle(bool silently) {
    Log::Show(std::string("---> Doing login with google ") + (silently ? "True" : "False"));
    std::weak_ptr<bool> alive = m_alive;
    auto outcome = [this, alive, silently](bool success, const Engine::SocialAccount& user) {
        if (alive.expired()) return;
        if (success)
            OnLoginTaskSuccess(user, silently);
        else
            OnLoginTaskFaulted();
    };
    if (silently)
        SocialSignIn::Refresh(SocialProvider::Google, std::move(outcome));
    else
        SocialSignIn::Login(SocialProvider::Google, std::move(outcome));
}

void GoogleManager::OnLoginTaskFaulted() {
    UIEvents::Trigger_HideLoading(false);
    if (m_loginCallback) {
        // The copy keeps the function alive while it runs. A callback that starts another login
        // replaces m_loginCallback, which would otherwise destroy the function in the middle of
        // its own call.
        LoginCallback callback = m_loginCallback;
        callback(false, SocialLoginResult{});
    }
}

void GoogleManager::OnLoginTaskSuccess(const Engine::SocialAccount& user, bool silently) {
    // A silent renewal is accepted even without an address; only an interactive login has to bring
    // one.
    if (silently || !user.email.empty()) {
        tokenrefresh = 0;
        SocialLoginResult result;
        result.accessToken = user.accessToken;
        result.profileId = user.profileId;
        result.email = user.email;
        result.provider = SocialLoginResult::GOOGLE;
        ZUVManager* app = App();
        LocalizationManager* localization = app ? app->GetLocalizationManager() : nullptr;
        // The language chosen in the game comes first, and the account's language is used only
        // when there is no localization manager.
        result.language = localization ? localization->GetPlayerLanguageCode() : user.language;
        if (m_loginCallback) {
            LoginCallback callback = m_loginCallback;
            callback(true, result);
        }
        return;
    }
    // Counts 1 and 2 try a silent renewal, 3 asks the player again, and 4 or more shows the error.
    // A renewal that succeeds sets the count back to 0, while one that fails leaves it. So if both
    // renewals fail, the third login without an address opens another one, and a fourth ends in
    // the alert.
    ++tokenrefresh;
    if (tokenrefresh <= 2)
        Refresh(m_loginCallback);
    else if (tokenrefresh == 3)
        Login(m_loginCallback);
    else
        ShowLoginError();
}

void GoogleManager::ShowLoginError() {
    Log::Show("---> Google Login Error, going to log out", Log::LogType::WARNING);
    PopsManager* pops = Popups();
    if (!pops) return;
    pops->ShowAlertPopup("#OPS", "#GOOGLE_LOGIN_ERROR", "#ACCEPT", true);
    PopUp* alert = pops->Current();
    if (!alert) return;
    std::weak_ptr<bool> alive = m_alive;
    // The close list empties itself once it has run.
    alert->OnClose().Add([this, alive] {
        // The player may close the alert long after it was shown, when this manager no longer
        // exists.
        if (alive.expired()) return;
        tokenrefresh = 0;
        if (DataManager* data = GetDataManager()) {
            data->LogOut();
            if (LocalDataManager* local = data->GetLocalData())
                local->SetLeagueAccessHasBeenSeen(false, true);
        }
        ZuvEvents::ZuvExit();
    });
}

}  // namespace VEDErire
