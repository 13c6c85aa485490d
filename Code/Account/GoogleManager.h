#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Code/Server/SocialLoginResult.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Native/SocialSignIn.h"

namespace VEDErire {

class DataManager;

// The web client id and URL scheme of the Google sign-in, settings of the build
// (Assets/Settings/GoogleSettings.json, overridable by ZUV_SETTINGS).
struct GoogleSettings {
    static constexpr const char* ASSET_NAME = "GoogleSettings";
    std::string WebClientId = "<your client id here>";
    std::string iOSUrlScheme = "<your url scheme here>";

    static GoogleSettings LoadFromAssets();
};

// The client side of Google sign-in: offers the data layer its sign-in, renewal and sign-out.
// Never logs the ID token, the e-mail address or the user's name.
class GoogleManager : public Engine::Behaviour {
public:
    using LoginCallback = std::function<void(bool, const SocialLoginResult&)>;

    // What the sign-in asks of the service.
    struct Configuration {
        std::string WebClientId;
        bool RequestIdToken = false;
        bool RequestEmail = false;
        bool UseGameSignIn = false;
    };

    // Interactive sign-ins in a row that returned no e-mail address, for the whole run.
    static inline int tokenrefresh = 0;

    std::string webClientId = "<your client id here>";

    void AwakeGoogle();
    void Login(LoginCallback callback);
    void Refresh(LoginCallback callback);
    void LogOut();
    void DoLoginWithGoogle(bool silently);

    const Configuration& configuration() const { return m_configuration; }

private:
    void OnLoginTaskSuccess(const Engine::SocialAccount& user, bool silently);
    void OnLoginTaskFaulted();
    void ShowLoginError();
    DataManager* GetDataManager();

    LoginCallback m_loginCallback;
    Configuration m_configuration;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace VEDErire
