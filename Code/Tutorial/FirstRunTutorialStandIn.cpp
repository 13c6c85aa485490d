/*
 * Gets a new player an account and then hands them over to the lobby. Start calls SignUp, which
 * reaches OnSignedUp either directly, when the player is already logged in, or through the answer
 * to the registration. A failure starts RetryLater, which calls SignUp again, with no limit on the
 * number of tries. Success stores the finished tutorial, shows the play page and unloads the
 * tutorial scene.
 */
#include "Code/Tutorial/FirstRunTutorialStandIn.h"

#include <string>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/SceneLauncher.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Time.h"

namespace VEDErire {

void FirstRunTutorialStandIn::Start() {
    SignUp();
}

void FirstRunTutorialStandIn::SignUp() {
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    // This ends the sign-up without scheduling another try, unlike a failed registration.
    if (!data) {
        Engine::Debug::LogError("Tutorial: no data manager to sign the player up with");
        return;
    }
    ++m_attempts;
    // An existing login takes the same success path without creating a second account. It has
    // already been counted as an attempt above.
    if (data->logged) {
        OnSignedUp(true, false);
        return;
    }
    LocalizationManager* texts = manager->GetLocalizationManager();
    const std::string language = texts ? texts->GetPlayerLanguageCode() : std::string("en");
    Engine::Debug::Log("Tutorial: creating the quick account");
    // The answer may arrive after this component is gone, so the callback goes through a reference
    // that it checks.
    Engine::Ref<FirstRunTutorialStandIn> self(this);
    data->SimpleLoginAndRegister(data->RandomNickname(), AvatarImages{}, language,
                                 [self](bool success, bool noNetwork) {
                                     if (FirstRunTutorialStandIn* tutorial = self.Get())
                                         tutorial->OnSignedUp(success, noNetwork);
                                 });
}

void FirstRunTutorialStandIn::OnSignedUp(bool success, bool noNetwork) {
    if (!success) {
        Engine::Debug::LogWarning(std::string("Tutorial: the quick account failed") +
                                  (noNetwork ? " (no network)" : "") + "; trying again");
        StartRoutine(RetryLater());
        return;
    }
    ZUVManager* manager = ZUVManager::Instance();
    DataManager* data = manager ? manager->GetDataManager() : nullptr;
    if (!data) return;
    LocalDataManager* local = data->GetLocalData();
    // The end of the first tutorial, as the onboarding's own finish records it: the loyalty
    // programme and other first-run gates wait for it.
    if (local && !local->GetFirstTutorialEnded()) {
        // The event is tied to the stored flag, which is set right after it, so a later pass with
        // the flag set does not send it again.
        if (AnalyticsConnector* analytics = manager->analytics())
            analytics->SendCustomStringEventToServer("tutorialEnd");
        local->SetFirstTutorialEnded();
    }
    if (local) local->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    // The onboarding restarts the play clock, as a sign-in does.
    manager->playedTime = Engine::Time::time();
    manager->timeWarningShown = false;
    Engine::Debug::Log("Tutorial: onboarding done, back to the lobby");
    // The lobby is shown and moved to its page before the unload of the tutorial scene is
    // requested.
    if (UIManager* ui = manager->GetUIManager()) ui->ShowAllUI();
    UIEvents::Trigger_GoLayout(2);
    UIEvents::Trigger_LayoutItemShown(2);
    manager->StartToUnloadAsyncScene(SceneLauncher::TUTORIAL_SCENE, {});
}

Engine::Routine FirstRunTutorialStandIn::RetryLater() {
    // Waits in real time, so a changed game time scale does not stretch or stall the retry.
    Engine::WaitRealSeconds wait(RETRY_DELAY);
    co_await wait;
    SignUp();
}

}  // namespace VEDErire
