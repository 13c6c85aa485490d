#include "Code/UI/CustomPlayZuvButton.h"

#include "Code/Core/DataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

void CustomPlayZuvButton::Start() {
    m_initializedListener = ZUVManager::AddOnZUVManagerInitializedOneShootListener([this] {
        m_initializedListener = 0;
        SetUp();
    });
}

void CustomPlayZuvButton::OnDestroy() {
    if (m_initializedListener) ZUVManager::RemoveOnZUVManagerInitializedListener(m_initializedListener);
    m_initializedListener = 0;
}

void CustomPlayZuvButton::SetUp() {
    ZUVManager* manager = ZUVManager::Instance();
    if (_playZuvButton) {
        _playZuvButton->onClick.Clear();
        _playZuvButton->onClick.Add(this, &CustomPlayZuvButton::ShowRegisterNewUser);
    }
    if (_loginButton) {
        _loginButton->onClick.Clear();
        _loginButton->onClick.Add(this, &CustomPlayZuvButton::ShowLoginView);
    }
    LocalizationManager* texts = manager ? manager->GetLocalizationManager() : nullptr;
    if (!texts) return;
    if (_playText) _playText->SetText(texts->GetLocalizedText(PLAY_TEXT_KEY));
    if (_loginText) _loginText->SetText(texts->GetLocalizedText(LOGIN_TEXT_KEY));
}

void CustomPlayZuvButton::ShowRegisterNewUser() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->GetDataManager()) manager->GetDataManager()->ComeFromLogin = false;
    LaunchVedErire();
}

void CustomPlayZuvButton::ShowLoginView() {
    ZUVManager* manager = ZUVManager::Instance();
    if (manager && manager->GetDataManager()) manager->GetDataManager()->ComeFromLogin = true;
    LaunchVedErire();
}

// The manager is asked for at each click: it may have been replaced since the buttons were set up.
void CustomPlayZuvButton::LaunchVedErire() {
    ZUVManager* manager = ZUVManager::Instance();
    if (!manager) {
        Engine::Debug::LogWarning("CustomPlayZuvButton: no app manager to open the platform");
        return;
    }
    DataManager* data = manager->GetDataManager();
    // During maintenance the configuration is asked again; its answer opens the platform or the
    // maintenance popup.
    if (data && data->IsMaintenance)
        data->GetConfigAppData(true);
    else
        manager->ShowZuv();
}

}  // namespace VEDErire
