/*
 * Runs the onboarding's sign-in chooser: it opens the intro view, wires its buttons and turns the
 * player's answer into a move of the tutorial's state machine. The guest road goes from a
 * generated name through a server sign-up to NextStep, while log-in and create-account jump to
 * other states by id. Provider log-ins end in NextStep for a new player, otherwise in
 * FinishTutorial. Server results come back later, so callbacks carry a weak token that tells
 * whether the step still exists. Errors arrive separately through the static
 * ErrorManager::OnServerError, which the step joins just before a request.
 */
#include "Code/Tutorial/Onboarding/PendingLoginStep.h"

#include "Code/Account/LoginGoogleView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Onboarding/ManualLoginStep.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/SignInSteps.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Button.h"

namespace VEDErire {

namespace {

void SendInitialScreen(const std::string& key) {
    ZUVManager* app = ZUVManager::Instance();
    if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
        analytics->SendEngagementEventWithProperty("InitialScreen", key, std::string("Pressed"), false, false);
}

}  // namespace

PendingLoginStep::PendingLoginStep(OnBoardingTutorial* tutorial)
    : m_tutorial(tutorial),
      _viewsManager(tutorial ? tutorial->viewsManager : nullptr),
      _dataManager(tutorial ? tutorial->dataManager : nullptr),
      _popsManager(tutorial ? tutorial->popsManager : nullptr),
      _localizationManager(tutorial ? tutorial->localizationManager : nullptr) {}

// The event is static and keeps a pointer to this step, so both handlers must leave it before the
// memory goes; a later server error would otherwise call into a destroyed object.
PendingLoginStep::~PendingLoginStep() {
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnSignUpError);
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnLoginError);
}

void PendingLoginStep::OnEnter() {
    // Stored on entry so that a restart can resume at this step.
    if (_dataManager) _dataManager->GetLocalData()->SetTutorialStep(ID, true);
    if (_viewsManager) {
        _viewsManager->OpenView(ViewTypes::LOGIN_GOOGLE, true, true);
        loginGoogleView = dynamic_cast<LoginGoogleView*>(_viewsManager->GetView(ViewTypes::LOGIN_GOOGLE));
    }
    std::weak_ptr<int> alive = _alive;
    auto bind = [this, alive](Engine::Button* button, void (PendingLoginStep::*action)()) {
        if (!button) return;
        // Clearing first means that entering again replaces the old handler, so one tap runs the
        // action once.
        button->onClick.Clear();
        button->onClick.Add([this, alive, action] {
            if (!alive.expired()) (this->*action)();
        });
    };
    if (LoginGoogleView* view = loginGoogleView.Get()) {
        bind(view->skipButton.Get(), &PendingLoginStep::TransparentSignUp);
        bind(view->loginButton.Get(), &PendingLoginStep::GoManualLoginView);
        bind(view->registerButton.Get(), &PendingLoginStep::GoSaveAccount);
    }
    if (_dataManager)
        _dataManager->AddAppleManualLoginConnector([this, alive](bool success, bool connectivityError) {
            if (!alive.expired()) OnProviderLogin(success, connectivityError);
        });
}

void PendingLoginStep::SetSkipInteractable(bool interactable) {
    if (LoginGoogleView* view = loginGoogleView.Get())
        if (Engine::Button* skip = view->skipButton.Get()) skip->SetInteractable(interactable);
}

void PendingLoginStep::TransparentSignUp() {
    SendInitialScreen("PlayAsGuest");
    // Locked until OnNickname fails or OnSignUp has its answer, so a second tap cannot start a
    // second sign-up.
    SetSkipInteractable(false);
    if (!m_tutorial) return;
    std::weak_ptr<int> alive = _alive;
    m_tutorial->GenerateRandomName([this, alive](bool success, const std::string& nickname,
                                                 const std::string& country) {
        if (!alive.expired()) OnNickname(success, nickname, country);
    });
}

void PendingLoginStep::OnNickname(bool success, const std::string& nickname, const std::string& country) {
    // An empty name counts as a failure even when success is true; the button is freed so the
    // player can try again.
    if (!success || nickname.empty() || !_dataManager) {
        if (_popsManager) _popsManager->ShowCriticalError(false);
        SetSkipInteractable(true);
        return;
    }
    Engine::Debug::Log("---> Transparent SignUp with nickname: " + nickname + " and country: " + country);
    m_tutorial->SetNickName(nickname);
    // Removing before adding keeps a retry from registering the handler twice, as a failure
    // without a server error leaves it in place.
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnSignUpError);
    ErrorManager::OnServerError.Add(this, &PendingLoginStep::OnSignUpError);
    const std::string language =
        _localizationManager ? _localizationManager->GetPlayerLanguageCode() : std::string("en");
    std::weak_ptr<int> alive = _alive;
    _dataManager->SimpleLoginAndRegister(_dataManager->RandomNickname(), AvatarImages{}, language,
                                         [this, alive](bool ok, bool connectivityError) {
                                             if (!alive.expired()) OnSignUp(ok, connectivityError);
                                         });
}

// An error handler may have raised the version-update flag before this answer arrives; a failure
// then shows no critical popup. On either result the skip button is freed again.
void PendingLoginStep::OnSignUp(bool success, bool /*connectivityError*/) {
    if (success) {
        ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnSignUpError);
        if (_dataManager) _dataManager->GetLocalData()->SetTransparentSignUp(true, true);
        if (_viewsManager) _viewsManager->ForceClose();
        if (m_tutorial) m_tutorial->NextStep();
    } else if (!m_letZuvManagerShowVersionUpdater && _popsManager) {
        _popsManager->ShowCriticalError(false);
    }
    SetSkipInteractable(true);
}

// Serves one error per sign-up: it takes itself off the event at once and leaves the popup to
// OnSignUp.
void PendingLoginStep::OnSignUpError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnSignUpError);
    if (TutorialBase::IsForcedUpdateError(error)) m_letZuvManagerShowVersionUpdater = true;
}

void PendingLoginStep::GoManualLoginView() {
    SendInitialScreen("StartSession");
    if (m_tutorial) m_tutorial->SetState(OnBoardingTutorial::MANUAL_LOGIN);
}

void PendingLoginStep::GoSaveAccount() {
    SendInitialScreen("CreateAcount");
    if (m_tutorial) m_tutorial->SetState(REGISTER_STEP);
}

void PendingLoginStep::DoGoogleLogin() {
    ProviderLogin("Google");
}

void PendingLoginStep::DoAppleLogin() {
    ProviderLogin("Apple");
}

// The action may capture this bare because CheckConnection tests the token before running it; with
// no connection the log-in is not started.
void PendingLoginStep::ProviderLogin(const std::string& provider) {
    CheckConnection(_alive, [this, provider] {
        ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnLoginError);
        ErrorManager::OnServerError.Add(this, &PendingLoginStep::OnLoginError);
        if (!_dataManager) return;
        std::weak_ptr<int> alive = _alive;
        _dataManager->SocialMediaSDKLogin(
            [this, alive](bool success, bool connectivityError) {
                if (!alive.expired()) OnProviderLogin(success, connectivityError);
            },
            provider, false, true, true);
    }, _popsManager);
}

void PendingLoginStep::OnProviderLogin(bool success, bool /*connectivityError*/) {
    // Comes before the success test so that a failed log-in also takes the loading cover away.
    UIEvents::Trigger_HideLoading(false);
    // A failure leaves OnLoginError registered, so the message for the player can still come from
    // there.
    if (!success) return;
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnLoginError);
    if (!m_tutorial) return;
    // A player with 0 matches and a tutorial counter of -1 goes on to the next step; one with 12
    // matches, or with missing stats, finishes the onboarding.
    if (IsNewPlayer(_dataManager))
        m_tutorial->NextStep();
    else
        m_tutorial->FinishTutorial();
}

void PendingLoginStep::OnLoginError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &PendingLoginStep::OnLoginError);
    // A forced update ends here without an alert, while other errors get their text from
    // ManualLoginStep.
    if (TutorialBase::IsForcedUpdateError(error)) {
        m_letZuvManagerShowVersionUpdater = true;
        return;
    }
    if (!_popsManager) return;
    const std::string title = _localizationManager ? _localizationManager->GetLocalizedText("#OPS", true) : "#OPS";
    _popsManager->ShowAlertPopupLocalized(title, ManualLoginStep::LoginErrorDescription(error, _localizationManager),
                                          PopsManager::ACCEPT, true);
}

void PendingLoginStep::OnExit() {
    UIEvents::Trigger_HideLoading(false);
}

}  // namespace VEDErire
