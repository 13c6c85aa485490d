/*
 * Declares the state behind the welcome chooser, whose button actions are public while the server
 * answers come back through private handlers.
 */
#pragma once

#include <memory>
#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"

namespace VEDErire {

class DataManager;
class LocalizationManager;
class LoginGoogleView;
class OnBoardingTutorial;
class PopsManager;
class ViewsManager;
struct FullLocalizedError;

// The welcome chooser: play as a guest, log in, or create an account.
class PendingLoginStep : public IState {
public:
    static constexpr const char* ID = "PendingLogin";
    static constexpr const char* REGISTER_STEP = "RegisterStep";

    explicit PendingLoginStep(OnBoardingTutorial* tutorial);
    ~PendingLoginStep() override;

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    // The intro view's skip, log-in and create-account buttons.
    void TransparentSignUp();
    void GoManualLoginView();
    void GoSaveAccount();
    void DoGoogleLogin();
    void DoAppleLogin();

    LoginGoogleView* View() const { return loginGoogleView.Get(); }

private:
    void OnNickname(bool success, const std::string& nickname, const std::string& country);
    void OnSignUp(bool success, bool connectivityError);
    void ProviderLogin(const std::string& provider);
    void OnProviderLogin(bool success, bool connectivityError);
    void OnSignUpError(const FullLocalizedError& error);
    void OnLoginError(const FullLocalizedError& error);
    void SetSkipInteractable(bool interactable);

    // Not owned; the four managers below are taken from it at construction, and any of them may be
    // null.
    OnBoardingTutorial* m_tutorial;
    ViewsManager* _viewsManager = nullptr;
    DataManager* _dataManager = nullptr;
    PopsManager* _popsManager = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    // Raised by either error handler on a forced-update error; OnSignUp then shows no critical
    // popup.
    bool m_letZuvManagerShowVersionUpdater = false;
    // Empty until OnEnter has found the view, so users test Get() first.
    Engine::Ref<LoginGoogleView> loginGoogleView;
    // Its value means nothing: callbacks keep a weak_ptr, which expires when the step is
    // destroyed, so no shared copy may be handed out.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
