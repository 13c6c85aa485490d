#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "Code/UI/Core/View.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"
#include "Engine/UI/Sprite.h"

namespace Engine {
class Button;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Text;
}  // namespace Engine

namespace VEDErire {

struct FullLocalizedError;

// The view "Login": signs a player in with e-mail and password, or with Google or Apple, asks for
// a password reset and opens support. Opened through ViewsManager::OpenLogin with
// [needsToBlockUser, isSwitchingAccount]; a blocked view has no close button. The password is read
// from the field only for the call and is never logged nor kept.
class LoginView : public View {
public:
    static constexpr const char* START_LOGIN_WITH_PROVIDER = "startLoginWithProvider";
    static constexpr const char* OWN_ACCOUNT_PROVIDER = "DravOnex";
    static constexpr const char* TUTORIAL_SCENE = "Tutorial";

    Engine::Ref<Engine::Text> headerTitle;
    Engine::Ref<Engine::Text> emailLabel;
    Engine::Ref<Engine::Text> passLabel;
    Engine::Ref<Engine::Text> forgotPassLabel;
    Engine::Ref<Engine::Text> resendEmailLabel;
    Engine::Ref<Engine::Text> loginLabel;
    Engine::Ref<Engine::Text> loginAppleLabel;
    Engine::Ref<Engine::Text> loginGoogleLabel;
    Engine::Ref<Engine::Text> socialLoginDescription;
    Engine::Ref<Engine::Text> emailLoginDescription;
    Engine::Ref<Engine::Text> supportText;
    Engine::Ref<Engine::Button> supportButton;
    Engine::Ref<Engine::Button> closeButton;
    Engine::Ref<Engine::Button> loginButton;
    Engine::Ref<Engine::Button> forgotPassButton;
    Engine::Ref<Engine::Button> resendEmail;
    Engine::Ref<Engine::Button> googleButton;
    Engine::Ref<Engine::Button> loginAppleButton;
    Engine::Ref<Engine::Button> showPasswordButton;
    Engine::Ref<Engine::GameObject> fedPanel;
    Engine::Ref<Engine::Image> passIconImage;
    // The eye's word (show or hide the password) while its picture is missing.
    Engine::Ref<Engine::Text> passSignText;
    Engine::Sprite seeIcon;
    Engine::Sprite noSeeIcon;
    Engine::Ref<Engine::InputField> emailField;
    Engine::Ref<Engine::InputField> passField;
    Engine::Ref<Engine::Text> errorText;
    Engine::Ref<Engine::Image> gameIcon;
    // The game's name over its icon while the icon's picture is missing.
    Engine::Ref<Engine::Text> gameIconName;
    Engine::Ref<Engine::RectTransform> rectTransformReference;
    Engine::Ref<Engine::RectTransform> viewSubContainer;

    bool seePassEnabled = false;
    bool needsToBlockUser = false;
    bool isSwitchingAccount = false;
    bool keyboardOpened = false;
    // Set by OnError during an account switch.
    bool errorSwitchingAccount = false;

    // The fields, the buttons and the social panel in labelled placeholder shapes.
    static Engine::Template PlaceholderTemplate();

    void Populate(const std::vector<std::any>& args) override;
    void GoBack() override;
    void OnNetworkConnectionTurnedOn() override;
    void OnNetworkConnectionTurnedOff() override;
    void Init() override;
    void Localize() override;
    void ClearListeners() override;
    void FastInit() override;
    void Hidden(const std::string& type) override;
    void OnDisable() override;
    void OnDestroy() override;

    // Trims both fields and signs in by e-mail unless one of them is empty.
    void CheckBeforeLogin();
    // Lifts the panel above the on-screen keyboard, and lowers it when the keyboard closes.
    void OnKeyBoardVisibilityChanged(bool status, float keyboardHeight);
    // For each action given, it becomes the only listener of the close (login) button.
    void ConfigurateButtonsLogin(std::function<void()> closeAction, std::function<void()> loginAction);
    void ClearEvents();
    void StartLoginWithProvider(const std::string& provider);
    void ShowPassword();
    void ForgotPass();
    void ReSendEmail();
    // Writes an address into the e-mail field, as typed.
    void FillEmail(const std::string& email);
    void OnError(const FullLocalizedError& error);
    bool CheckValidEmail(const std::string& email) const;
    void GoToPlayLayout();
    void HideClose();
    void ForceFocusOn(Engine::InputField* field);
    void ShowPasswordSign();
    // The answer of DataManager::Login and of the federated sign-in.
    void OnLogin(bool success, bool connectivityError);

private:
    void DoLogin();
    void LoginGoogle();
    void LoginApple();
    void OpenSupport();
    void UserLogged();
    void OnLoginError(const FullLocalizedError& error);
    void OnForgotInput(const std::string& value);
    void OnForgotSent();
    void OnForgotError(const FullLocalizedError& error);
    void OnResendInput(const std::string& value);
    void OnResendSent();
    void ShowAlert(const std::string& titleKey, const std::string& text, bool textIsKey);
    void SubscribeKeyboard();
    void UnsubscribeKeyboard();
    void OnAlertClosed();
    void StopInputPopupListeners();
    void OnSupportClosed();
    std::string Text(const std::string& key, bool upper = false) const;
    bool OwnerIs(const char* type) const;

    Engine::Event<>::Id m_alertClosedId = 0;
    Engine::Event<>::Id m_inputClosedId = 0;
    Engine::Event<>::Id m_supportClosedId = 0;
    bool m_listeningProvider = false;
    bool m_listeningLoginError = false;
};

}  // namespace VEDErire
