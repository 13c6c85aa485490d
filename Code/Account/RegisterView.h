#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
class Toggle;
}  // namespace Engine

namespace VEDErire {

class PasswordInputField;
struct FullLocalizedError;

// The view "Register": turns the current (guest) player into a registered account by e-mail in
// two steps (the server checks the address, then the password is chosen twice) or with Google or
// Apple. An e-mail registration ends in the e-mail-sent alert and the blocked login view. The
// passwords are read from the fields only for the checks and the call; never logged nor kept.
class RegisterView : public View {
public:
    Engine::Ref<Engine::GameObject> _viewContainer;
    Engine::Ref<Engine::Text> _headerTitle;
    Engine::Ref<Engine::Button> _backButton;
    Engine::Ref<Engine::Button> _googleLoginButton;
    Engine::Ref<Engine::Text> _googleLoginLabel;
    Engine::Ref<Engine::Button> _appleLoginButton;
    Engine::Ref<Engine::Text> _appleLoginLabel;
    Engine::Ref<Engine::Button> _loginButton;
    Engine::Ref<Engine::Text> _loginLabel;
    // The e-mail step, the password step and the support button's panel.
    Engine::Ref<Engine::GameObject> _generalPanelAnimation;
    Engine::Ref<Engine::GameObject> _passwordPanelAnimation;
    Engine::Ref<Engine::GameObject> _supportPanelAnimation;
    Engine::Ref<Engine::Text> _emailRegisterDescription;
    Engine::Ref<Engine::InputField> _emailInputField;
    Engine::Ref<Engine::Text> _mailPlaceholderText;
    Engine::Ref<Engine::GameObject> _LoginPanel;
    Engine::Ref<Engine::Text> _termsText;
    Engine::Ref<Engine::Toggle> _zuvContactTermsToggle;
    Engine::Ref<Engine::Text> _zuvContactTermsText;
    Engine::Ref<Engine::Button> _nextButton;
    Engine::Ref<Engine::Text> _nextButtonText;
    Engine::Ref<Engine::Text> _passwordText;
    Engine::Ref<PasswordInputField> _passwordInputField;
    Engine::Ref<Engine::Text> _repeatPasswordText;
    Engine::Ref<PasswordInputField> _repeatPasswordInputField;
    Engine::Ref<Engine::Text> errorText;
    Engine::Ref<Engine::Text> _passwordInfoText;
    Engine::Ref<Engine::Toggle> _passwordCondition1;
    Engine::Ref<Engine::Toggle> _passwordCondition2;
    Engine::Ref<Engine::Text> _passwordCondition1Text;
    Engine::Ref<Engine::Text> _passwordCondition2Text;
    Engine::Ref<Engine::Button> _registerButton;
    Engine::Ref<Engine::Text> _registerButtonText;
    Engine::Ref<Engine::Button> _contactSupportButton;
    Engine::Ref<Engine::Text> _contactSupportText;
    Engine::Color _enableButtonSprite{0.2f, 0.55f, 0.95f, 1};
    Engine::Color _disableButtonSprite{0.4f, 0.4f, 0.45f, 1};

    std::string _currentEmail;
    bool _emailVerified = false;
    bool _showPanelLogin = true;
    // The first-visit explanation of the screen, run when it is set up; unset, none runs.
    std::function<void()> _registerTutorial;

    // Both steps, the social buttons and the consent toggle in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override {}
    void Hidden(const std::string& /*type*/) override {}
    void Update() override;
    void OnDestroy() override;

    // No sign-in button when opened from the wallet or the no-network view.
    void SetBackButtonByOwner();
    Engine::Button* BackButton() const { return _backButton.Get(); }
    // Runs once at the end of the next GoBack.
    void GoBackCallback(std::function<void()> callback) { _goBackCallback = std::move(callback); }
    // The native fields stay as they are here.
    void ChangeNativeComponentVisibility(bool /*status*/) {}
    bool CheckValidEmail(const std::string& email) const;
    bool HasEnoughLength(const std::string& password) const;
    void SetLoginPanelActive(bool value);
    void OnKeyBoardReturnButtonPressed(bool status);
    void GoToc();
    void ClearLocalData();
    void OnKeyBoardVisibilityChanged(bool status, float keyboardHeight);
    void UnsucribeAll();
    // Defined for a control of the screen to bind; no flow of the view subscribes them.
    void OnTransparentSignUpCallback(bool success, bool connectivityError);
    void GoOpenSession();
    void OnError(const FullLocalizedError& error);

    // The steps and the actions of the buttons.
    void CheckEmail();
    void ShowPasswordStep();
    void ShowEmailStep();
    void RegisterByEmail();
    void RegisterGoogle() { RegisterWithProvider("Google"); }
    void RegisterApple() { RegisterWithProvider("Apple"); }
    void OpenLogin();
    void OnLoginFinished(bool success, bool connectivityError);
    bool OnPasswordStep() const { return m_passwordStep; }

private:
    void RegisterWithProvider(const std::string& provider);
    void OnConsentChanged(bool on);
    void PaintConsent(bool on);
    void OnRegistered();
    void OnRegisterError(const FullLocalizedError& error);
    void OnAlertAcknowledged();
    void RemoveHandlers();
    void PaintButton(Engine::Button* button, bool interactable);
    std::string Text(const std::string& key, bool upper = false) const;
    bool OwnerIs(const char* type) const;

    std::function<void()> _goBackCallback;
    bool m_passwordStep = false;
    bool m_listeningError = false;
    bool m_listeningRegistered = false;
    bool m_listeningAlert = false;
    bool m_listeningUnsubscribe = false;
    bool m_keyboardOpened = false;
    bool m_transparentSignUp = false;
    std::string m_registeredEmail;
};

}  // namespace VEDErire
