/*
 * Handles the log-in of a returning player during onboarding. OnEnter stores the step, opens the
 * log-in view and connects its buttons and the Return key to this object. The e-mail road goes
 * from DoLogin to the view's own check, while the Apple road comes back through OnProviderLogin,
 * with refusals arriving at OnServerError. Callbacks can outlive the step, so they test a liveness
 * token before touching it. The error listener is attached for a provider log-in and taken off
 * after a success or the first error.
 */
#include "Code/Tutorial/Onboarding/ManualLoginStep.h"

#include "Code/Account/LoginView.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/SignInSteps.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Engine/UI/InputField.h"

namespace VEDErire {

ManualLoginStep::ManualLoginStep(OnBoardingTutorial* tutorial)
    : m_tutorial(tutorial),
      _viewsManager(tutorial ? tutorial->viewsManager : nullptr),
      _dataManager(tutorial ? tutorial->dataManager : nullptr),
      _popsManager(tutorial ? tutorial->popsManager : nullptr),
      _localizationManager(tutorial ? tutorial->localizationManager : nullptr) {}

// Both the error event and the input fields can outlive the step and would otherwise call into a
// destroyed object.
ManualLoginStep::~ManualLoginStep() {
    ErrorManager::OnServerError.Remove(this, &ManualLoginStep::OnServerError);
    BindReturnKeys(false);
}

void ManualLoginStep::OnEnter() {
    // Storing the step lets a restarted app resume at the log-in.
    if (_dataManager) _dataManager->GetLocalData()->SetTutorialStep(ID, true);
    if (_viewsManager) {
        _viewsManager->OpenLogin(false, false, nullptr);
        // The cast gives null when the view is absent or of another type; later uses of loginView
        // check for that.
        loginView = dynamic_cast<LoginView*>(_viewsManager->GetView(ViewTypes::LOGIN));
    }
    // The step is owned by a shared pointer in the state machine's list, so the token, which
    // expires together with the step, tells the callbacks whether "this" is still valid.
    std::weak_ptr<int> alive = _alive;
    if (LoginView* view = loginView.Get())
        view->ConfigurateButtonsLogin(
            [this, alive] {
                if (!alive.expired()) GoBack();
            },
            [this, alive] {
                if (!alive.expired()) DoLogin();
            });
    UIEvents::Trigger_HideLoading(false);
    BindReturnKeys(true);
}

void ManualLoginStep::OnSubmit(const std::string& /*text*/) {
    DoLogin();
}

void ManualLoginStep::BindReturnKeys(bool bind) {
    LoginView* view = loginView.Get();
    if (!view) return;
    for (Engine::InputField* field : {view->emailField.Get(), view->passField.Get()}) {
        if (!field) continue;
        // Removing before adding keeps one listener per field; with two, a single Return press
        // would log in twice.
        field->onSubmit.Remove(this, &ManualLoginStep::OnSubmit);
        if (bind) field->onSubmit.Add(this, &ManualLoginStep::OnSubmit);
    }
}

void ManualLoginStep::DoLogin() {
    CheckConnection(_alive, [this] {
        if (LoginView* view = loginView.Get()) view->CheckBeforeLogin();
    }, _popsManager);
}

void ManualLoginStep::DoLoginInIOS() {
    // Lets one call through; further ones are ignored until OnProviderLogin clears the flag.
    if (m_loginInitialized) return;
    m_loginInitialized = true;
    DoLogin();
}

void ManualLoginStep::DoAppleLogin() {
    CheckConnection(_alive, [this] {
        // Removed and added again so that repeated taps leave a single listener and a refusal
        // shows one alert.
        ErrorManager::OnServerError.Remove(this, &ManualLoginStep::OnServerError);
        ErrorManager::OnServerError.Add(this, &ManualLoginStep::OnServerError);
        if (!_dataManager) return;
        std::weak_ptr<int> alive = _alive;
        _dataManager->SocialMediaSDKLogin(
            [this, alive](bool success, bool connectivityError) {
                if (!alive.expired()) OnProviderLogin(success, connectivityError);
            },
            "Apple", false, true, true);
    }, _popsManager);
}

void ManualLoginStep::GoBack() {
    // Done while the view is still open, because BindReturnKeys does nothing once the view
    // reference is empty.
    BindReturnKeys(false);
    if (_viewsManager) _viewsManager->ForceClose();
    // The stored step stays "ManualLogin": a restart comes back to the log-in.
    if (m_tutorial) m_tutorial->SetState(OnBoardingTutorial::TRANSPARENT_LOGIN_NEW_AVATAR);
}

void ManualLoginStep::OnProviderLogin(bool success, bool /*connectivityError*/) {
    UIEvents::Trigger_HideLoading(false);
    m_loginInitialized = false;
    // On failure the error listener stays attached, so a server error that arrives after this
    // answer can still be explained to the player.
    if (!success) return;
    ErrorManager::OnServerError.Remove(this, &ManualLoginStep::OnServerError);
    if (!m_tutorial) return;
    // From this step NextStep leads to the guided match; a player who is not new skips the matches
    // and finishes.
    if (IsNewPlayer(_dataManager))
        m_tutorial->NextStep();
    else
        m_tutorial->FinishTutorial();
}

// Looks for provider names in the error's extra information, with case respected. Text containing
// "Google" but not "Apple" yields the Google message; with none of the three names, the error's
// own description is localized. Without a localization manager the bare key or description is
// returned.
std::string ManualLoginStep::LoginErrorDescription(const FullLocalizedError& error, LocalizationManager* texts) {
    auto text = [texts](const char* key) { return texts ? texts->GetLocalizedText(key) : std::string(key); };
    // The first provider named wins: an account of Apple is told so even when Google is named too.
    if (error.ExtraInfo.find("Apple") != std::string::npos) return text("#YOUR_LOGIN_IS_WITH_APPLE");
    if (error.ExtraInfo.find("Google") != std::string::npos) return text("#YOUR_LOGIN_IS_WITH_GOOGLE");
    if (error.ExtraInfo.find("vEdErire") != std::string::npos) return text("#YOUR_LOGIN_IS_WITH_ZUV");
    return texts ? texts->GetLocalizedText(error.ErrorDescription) : error.ErrorDescription;
}

void ManualLoginStep::OnServerError(const FullLocalizedError& error) {
    // One alert per attempt: the listener removes itself, and the next Apple log-in adds it again.
    ErrorManager::OnServerError.Remove(this, &ManualLoginStep::OnServerError);
    // A forced-update error returns here, before the log-in alert is built.
    if (TutorialBase::IsForcedUpdateError(error)) {
        m_letZuvManagerShowVersionUpdater = true;
        return;
    }
    if (!_popsManager) return;
    const std::string title = _localizationManager ? _localizationManager->GetLocalizedText("#OPS", true) : "#OPS";
    _popsManager->ShowAlertPopupLocalized(title, LoginErrorDescription(error, _localizationManager),
                                          PopsManager::ACCEPT, true);
}

void ManualLoginStep::OnKeyBoardVisibilityChanged(bool visible, float area) {
    if (LoginView* view = loginView.Get()) view->OnKeyBoardVisibilityChanged(visible, area);
}

void ManualLoginStep::GoMatchesExplanation() {
    if (m_tutorial) m_tutorial->NextStep();
}

void ManualLoginStep::OnExit() {
    // Clears the loading overlay whichever way the step is left.
    UIEvents::Trigger_HideLoading(false);
}

}  // namespace VEDErire
