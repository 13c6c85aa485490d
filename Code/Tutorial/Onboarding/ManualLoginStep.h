#pragma once

#include <memory>
#include <string>

#include "Code/Core/FiniteStateMachine.h"
#include "Engine/Core/Object.h"

namespace Engine {
class InputField;
}

namespace VEDErire {

class DataManager;
class LocalizationManager;
class LoginView;
class OnBoardingTutorial;
class PopsManager;
class ViewsManager;
struct FullLocalizedError;

// The log-in of a player who already has an account. The log-in view ends the step itself when
// its e-mail log-in succeeds; the provider log-in answers here.
class ManualLoginStep : public IState {
public:
    static constexpr const char* ID = "ManualLogin";

    explicit ManualLoginStep(OnBoardingTutorial* tutorial);
    ~ManualLoginStep() override;

    std::string GetID() const override { return ID; }
    void OnEnter() override;
    void OnUpdate() override {}
    void OnExit() override;

    void DoLogin();
    void DoLoginInIOS();
    void DoAppleLogin();
    void GoBack();
    void OnKeyBoardVisibilityChanged(bool visible, float area);
    void GoMatchesExplanation();

    LoginView* View() const { return loginView.Get(); }
    // The alert's description for a refused log-in: which sign-in method the account belongs to.
    static std::string LoginErrorDescription(const FullLocalizedError& error, LocalizationManager* texts);

private:
    void OnSubmit(const std::string& text);
    void BindReturnKeys(bool bind);
    void OnProviderLogin(bool success, bool connectivityError);
    void OnServerError(const FullLocalizedError& error);

    OnBoardingTutorial* m_tutorial;
    ViewsManager* _viewsManager = nullptr;
    DataManager* _dataManager = nullptr;
    PopsManager* _popsManager = nullptr;
    LocalizationManager* _localizationManager = nullptr;
    Engine::Ref<LoginView> loginView;
    bool m_loginInitialized = false;
    bool m_letZuvManagerShowVersionUpdater = false;
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};

}  // namespace VEDErire
