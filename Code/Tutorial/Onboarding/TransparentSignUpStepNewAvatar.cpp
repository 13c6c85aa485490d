/*
 * Runs the guest sign-up as a chain of callbacks: entering the step requests a name, the answer
 * opens the profile popup, and its two buttons lead to registration or to the manual login step.
 * The lambdas handed to other objects carry a weak copy of _alive and check it before touching the
 * step. Server errors come in by a separate static event that only sets a flag, which OnSignUp
 * reads to decide whether to show its own error. A failed name request or sign-up goes through
 * ShowStepError, and confirming that alert runs Leave, which exits.
 */
#include "Code/Tutorial/Onboarding/TransparentSignUpStepNewAvatar.h"

#include "Code/Account/EditProfilePopup.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"

namespace VEDErire {

TransparentSignUpStepNewAvatar::TransparentSignUpStepNewAvatar(OnBoardingTutorial* tutorial)
    : _tutorial(tutorial),
      _viewsManager(tutorial ? tutorial->viewsManager : nullptr),
      _dataManager(tutorial ? tutorial->dataManager : nullptr),
      _popsManager(tutorial ? tutorial->popsManager : nullptr),
      _localizationManager(tutorial ? tutorial->localizationManager : nullptr) {}

// The static events are bound to this object directly, and _alive guards only the lambdas, so both
// subscriptions have to go before the object does.
TransparentSignUpStepNewAvatar::~TransparentSignUpStepNewAvatar() {
    ErrorManager::OnServerError.Remove(this, &TransparentSignUpStepNewAvatar::OnServerError);
    UIEvents::OnAlertOk.Remove(this, &TransparentSignUpStepNewAvatar::Leave);
}

void TransparentSignUpStepNewAvatar::OnEnter() {
    UIEvents::Trigger_ShowLoading();
    // On a repeat entry the popup reopens with the country kept from the first answer, without a
    // new request.
    if (_askForNickname) {
        ShowProfile();
        UIEvents::Trigger_HideLoading(false);
        return;
    }
    if (!_tutorial) return;
    std::weak_ptr<int> alive = _alive;
    _tutorial->GenerateRandomName([this, alive](bool success, const std::string& nickname,
                                                const std::string& country) {
        if (!alive.expired()) OnNickname(success, nickname, country);
    });
}

void TransparentSignUpStepNewAvatar::OnNickname(bool success, const std::string& nickname,
                                                const std::string& country) {
    // Set before the result is checked, so a failed request counts as asked too.
    _askForNickname = true;
    if (!success || nickname.empty()) {
        ShowStepError();
        return;
    }
    Engine::Debug::Log("---> TransparentSignUpStepNewAvatar: Generated nickname: " + nickname);
    _tutorial->SetNickName(nickname);
    _country = country;
    ShowProfile();
    UIEvents::Trigger_HideLoading(false);
}

void TransparentSignUpStepNewAvatar::ShowProfile() {
    // Removing first keeps a single subscription when ShowProfile runs again on a later entry.
    ErrorManager::OnServerError.Remove(this, &TransparentSignUpStepNewAvatar::OnServerError);
    ErrorManager::OnServerError.Add(this, &TransparentSignUpStepNewAvatar::OnServerError);
    if (_viewsManager) _viewsManager->ForceClose();
    if (!_popsManager) return;
    _popsManager->OpenPopup(PopupTypes::PROFILE_TUTORIAL, true, true);
    _profilePopup = dynamic_cast<EditProfilePopup*>(_popsManager->GetPopup(PopupTypes::PROFILE_TUTORIAL));
    if (AnalyticsConnector* analytics = AppAccess::Analytics()) analytics->SendStartOnboardingEngagementEvent("Ob_Profile");
    if (EditProfilePopup* popup = _profilePopup.Get()) {
        std::weak_ptr<int> alive = _alive;
        // The popup starts from the data manager's nickname, and ContinueTo reads that same source
        // again for the sign-up; only the avatar is taken from the popup.
        popup->InitTutorial(
            _dataManager ? _dataManager->RandomNickname() : std::string(), _country,
            [this, alive] {
                if (!alive.expired()) ContinueTo();
            },
            [this, alive] {
                if (!alive.expired()) GoToLogIn();
            });
    }
}

void TransparentSignUpStepNewAvatar::ContinueTo() {
    if (AnalyticsConnector* analytics = AppAccess::Analytics())
        analytics->SendOnboardingEngagementEvent("Ob_Profile", "Completed", -1, -1, "Next", "", false);
    if (!_dataManager) return;
    // Stays default-constructed when the popup is gone or holds no images, and the sign-up still
    // goes ahead.
    AvatarImages avatar;
    if (EditProfilePopup* popup = _profilePopup.Get())
        if (popup->avatarImages()) avatar = *popup->avatarImages();
    const std::string language =
        _localizationManager ? _localizationManager->GetPlayerLanguageCode() : std::string("en");
    std::weak_ptr<int> alive = _alive;
    _dataManager->SimpleLoginAndRegister(_dataManager->RandomNickname(), avatar, language,
                                         [this, alive](bool success, bool connectivityError) {
                                             if (!alive.expired()) OnSignUp(success, connectivityError);
                                         });
}

// Connectivity failures are treated like the others. If a forced-update error reached
// OnServerError first, the flag is set and the failed answer shows nothing here; with the flag
// clear, the critical error appears.
void TransparentSignUpStepNewAvatar::OnSignUp(bool success, bool /*connectivityError*/) {
    if (success) {
        ErrorManager::OnServerError.Remove(this, &TransparentSignUpStepNewAvatar::OnServerError);
        if (_tutorial) _tutorial->EndTransparentSingUp();
        return;
    }
    if (!_letZuvManagerShowVersionUpdater) ShowStepError();
}

void TransparentSignUpStepNewAvatar::GoToLogIn() {
    if (_dataManager) {
        LocalDataManager* local = _dataManager->GetLocalData();
        local->DeleteAccessToken(true);
        local->DeleteIdentityProvider(true);
    }
    // The login route is reported as "Completed" too; "Login" in place of "Next" tells the two
    // apart.
    if (AnalyticsConnector* analytics = AppAccess::Analytics())
        analytics->SendOnboardingEngagementEvent("Ob_Profile", "Completed", -1, -1, "Login", "", false);
    if (_tutorial) _tutorial->SetStepID(OnBoardingTutorial::MANUAL_LOGIN);
    if (_popsManager) _popsManager->ForceClose(false);
}

// Handles one error per subscription: it unsubscribes at once, and only ShowProfile subscribes
// again.
void TransparentSignUpStepNewAvatar::OnServerError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &TransparentSignUpStepNewAvatar::OnServerError);
    if (TutorialBase::IsForcedUpdateError(error)) _letZuvManagerShowVersionUpdater = true;
}

void TransparentSignUpStepNewAvatar::ShowStepError() {
    UIEvents::OnAlertOk.Remove(this, &TransparentSignUpStepNewAvatar::Leave);
    UIEvents::OnAlertOk.Add(this, &TransparentSignUpStepNewAvatar::Leave);
    if (_popsManager) _popsManager->ShowCriticalError(false);
}

void TransparentSignUpStepNewAvatar::Leave() {
    // OnAlertOk is a static event, so the step unsubscribes before anything else; a later alert's
    // OK would otherwise run this exit again.
    UIEvents::OnAlertOk.Remove(this, &TransparentSignUpStepNewAvatar::Leave);
    UIEvents::Trigger_HideLoading(false);
    if (_viewsManager) _viewsManager->ForceClose();
    if (_popsManager) _popsManager->ForceClose(false);
    ZuvEvents::ZuvExit();
}

void TransparentSignUpStepNewAvatar::OnExit() {
    UIEvents::Trigger_HideLoading(false);
}

}  // namespace VEDErire
