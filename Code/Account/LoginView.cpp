/*
 * Drives the sign-in screen from button presses and keyboard events to the server's answer, and
 * builds its placeholder layout. E-mail sign-in runs from CheckBeforeLogin to DoLogin, while the
 * Google and Apple calls go straight to DataManager; both kinds of answer end in OnLogin, and a
 * success goes on to UserLogged. The password reset and the confirmation resend each open an input
 * popup, then wait on shared static events for a reply or an error. Since those events outlive the
 * view, handlers are added just before a request and removed on an answer, on hiding and on
 * destruction. Init must run before the screen is used, because it wires the controls and resets
 * their state.
 */
#include "Code/Account/LoginView.h"

#include <algorithm>

#include "Code/Account/AccountWidgets.h"
#include "Code/Account/LoginViewChecks.h"
#include "Code/Account/RegisterView.h"
#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/DataManager.h"
#include "Code/Tutorial/Onboarding/OnBoardingTutorial.h"
#include "Code/Tutorial/Onboarding/SignInSteps.h"
#include "Code/Core/Dispatcher.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/ScreenKeyboard.h"
#include "Code/UI/Core/SideMenuManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/InputFieldHelpers.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

using namespace AppAccess;

// An owner can be a View or a PopUp, each with its own Type, so both casts are tried. A null owner
// fails both casts and gives false.
bool LoginView::OwnerIs(const char* type) const {
    if (auto* view = dynamic_cast<View*>(Owner())) return view->Type == type;
    if (auto* popup = dynamic_cast<PopUp*>(Owner())) return popup->Type == type;
    return false;
}

std::string LoginView::Text(const std::string& key, bool upper) const {
    return LoginViewChecks::Localized(key, upper);
}

// A missing argument or one that is not a bool leaves its flag at the earlier value, since the
// pointer form of any_cast gives null on a type mismatch. The second flag is read only when there
// are exactly two arguments: {false, true} sets both, while {false} leaves isSwitchingAccount
// alone.
void LoginView::Populate(const std::vector<std::any>& args) {
    populateInfo = args;
    if (!args.empty())
        if (const bool* block = std::any_cast<bool>(&args[0])) needsToBlockUser = *block;
    if (args.size() == 2)
        if (const bool* switching = std::any_cast<bool>(&args[1])) isSwitchingAccount = *switching;
    Engine::Button* close = closeButton.Get();
    IView* owner = Owner();
    if (!owner) {
        // Without an owner the blocking flag alone decides. For example, {true} hides the close
        // button and {false} shows it.
        if (close) close->gameObject()->SetActive(!needsToBlockUser);
    } else if (dynamic_cast<RegisterView*>(owner) || needsToBlockUser) {
        if (close) close->gameObject()->SetActive(false);
    } else if (dynamic_cast<LoginView*>(owner)) {
        // A login view opened from another login view counts as an account switch, whatever the
        // arguments said. The header changes only in this branch, and a later Localize puts the
        // normal title back.
        isSwitchingAccount = true;
        if (Engine::Text* header = headerTitle.Get())
            header->SetText(Text("#POP_ACCOUNT_LATERAL_CHANGE_ACCOUNT_BUTTON_TEXT", true));
    } else if (close) {
        close->gameObject()->SetActive(true);
    }
}

void LoginView::Init() {
    View::Init();
    Localize();
    // Old listeners go before new ones are added, so a second Init does not make one press run a
    // handler twice.
    ClearListeners();
    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground())
            SetExtendTopNavigationBar(false, background->defaultTopColor);
    if (Engine::Button* close = closeButton.Get()) close->onClick.Add(this, &LoginView::GoBack);
    if (Engine::Button* login = loginButton.Get()) {
        login->onClick.Add(this, &LoginView::CheckBeforeLogin);
        login->SetInteractable(true);
    }
    if (Engine::Button* forgot = forgotPassButton.Get()) forgot->onClick.Add(this, &LoginView::ForgotPass);
    if (Engine::Text* error = errorText.Get()) {
        error->SetText("");
        error->gameObject()->SetActive(false);
    }
    // DoLogin turns the login button off; typing in either field turns it on again, so a player
    // can correct the input and retry.
    auto enableLogin = [this](const std::string&) {
        if (Engine::Button* login = loginButton.Get()) login->SetInteractable(true);
    };
    for (Engine::InputField* field : {emailField.Get(), passField.Get()}) {
        if (!field) continue;
        // The text is emptied before the listener is attached, so this reset does not go through
        // enableLogin.
        field->SetText("");
        field->onValueChanged.Add(enableLogin);
        if (!field->GetComponent<InputFieldSolver>()) field->gameObject()->AddComponent<InputFieldSolver>();
    }
    // The build's game icon has no art here: the placeholder keeps its label.
    if (Engine::Button* eye = showPasswordButton.Get()) {
        // ClearListeners does not cover this button or the support button, so Init clears each of
        // them itself before adding its handler.
        eye->onClick.Clear();
        eye->onClick.Add(this, &LoginView::ShowPassword);
    }
    // The password starts masked on each Init. The flag, the input type, the icon and the word
    // must change together, because ShowPassword derives the last three from the flag.
    seePassEnabled = false;
    if (Engine::InputField* pass = passField.Get()) {
        pass->SetInputType(Engine::InputField::InputType::Password);
        pass->ForceLabelUpdate();
    }
    if (Engine::Image* eye = passIconImage.Get()) eye->SetSprite(seeIcon);
    ShowPasswordSign();
    if (Engine::Text* name = gameIconName.Get()) {
        const GameConfig* game = Data() ? Data()->CurrentGameConfig() : nullptr;
        ZUVManager* app = ZUVManager::Instance();
        const bool hub = app && app->IsMultiGames();
        // The name appears only when a game configuration exists and the app is not in multi-game
        // mode; otherwise the label is emptied.
        name->SetText(game && !hub ? game->Scene : std::string());
    }
    SubscribeKeyboard();
    DataManager* data = Data();
    if (Engine::Button* google = googleButton.Get()) google->onClick.Add(this, &LoginView::LoginGoogle);
    if (Engine::Button* apple = loginAppleButton.Get()) {
        apple->onClick.Add(this, &LoginView::LoginApple);
        // Without a DataManager the Apple button stays hidden, because support for it can't be
        // confirmed.
        apple->gameObject()->SetActive(data && data->ApplePlatformSupported());
    }
    if (Engine::Button* support = supportButton.Get()) {
        support->onClick.Clear();
        support->onClick.Add(this, &LoginView::OpenSupport);
    }
    keyboardOpened = false;
    // The social panel is hidden while a confirmation is pending. With no DataManager the inner
    // test is false, so the panel is shown.
    if (Engine::GameObject* panel = fedPanel.Get()) panel->SetActive(!(data && data->hasPendingConfirm()));
    if (Dispatcher* dispatcher = AppDispatcher()) {
        // Removing before adding keeps a single registration across repeated Init calls. The flag
        // set below tells OnDisable that there is something to remove.
        dispatcher->RemoveListener(START_LOGIN_WITH_PROVIDER, this, &LoginView::StartLoginWithProvider);
        dispatcher->AddListener(START_LOGIN_WITH_PROVIDER, this, &LoginView::StartLoginWithProvider);
        m_listeningProvider = true;
    }
}

// Also resets the header to the plain login title, so the account-switch title from Populate lasts
// only if Populate runs after this.
void LoginView::Localize() {
    auto set = [this](const Engine::Ref<Engine::Text>& label, const char* key, bool upper) {
        if (Engine::Text* text = label.Get()) text->SetText(Text(key, upper));
    };
    set(emailLabel, "#REGISTER_ALIAS_PLACEHOLDER", false);
    set(passLabel, "#PASSWORD", false);
    set(forgotPassLabel, "#LOGIN_FORGOT_YOUR_PASSWORD_BUTTON_TEXT", false);
    set(loginLabel, "#VIEW_SIMPLELOGIN_BUTTON_LOGIN", true);
    set(headerTitle, "#LOGIN_VIEW_TITLE", true);
    set(resendEmailLabel, "#RESEND_EMAIL", false);
    set(loginAppleLabel, "#LOGIN_WITH_APPLE", false);
    set(loginGoogleLabel, "#LOGIN_WITH_GOOGLE", false);
    set(socialLoginDescription, "#SOCIAL_LOGIN_DESCRIPTION", true);
    set(emailLoginDescription, "#POP_FORGOT_PASSWORD_TEXT", true);
    set(supportText, "#NEED_HELP_CONTACT_SUPPORT", false);
}

// Removes every listener on these buttons and fields, including ones put there by
// ConfigurateButtonsLogin, not just the ones this class added.
void LoginView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button :
         {&googleButton, &loginAppleButton, &closeButton, &loginButton, &forgotPassButton})
        if (Engine::Button* b = button->Get()) b->onClick.Clear();
    for (Engine::InputField* field : {emailField.Get(), passField.Get()})
        if (field) field->onValueChanged.Clear();
}

void LoginView::FastInit() {
    if (uiManager) uiManager->HideAllUI();
    // Shows the close button without asking whether the view is blocked, so a Populate or
    // HideClose that must hide it has to come later.
    if (Engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(true);
}

// Drops pending server listeners and the state of this opening, so that the next opening does not
// inherit an account switch or an old owner. needsToBlockUser is kept until Populate receives a
// new value.
void LoginView::Hidden(const std::string& /*type*/) {
    ClearEvents();
    isSwitchingAccount = false;
    m_owner = nullptr;
}

void LoginView::OnNetworkConnectionTurnedOn() {
    View::OnNetworkConnectionTurnedOn();
}

void LoginView::OnNetworkConnectionTurnedOff() {
    View::OnNetworkConnectionTurnedOff();
    // If the connection drops during a sign-in, the button that DoLogin turned off becomes usable
    // again without waiting for the answer.
    if (Engine::Button* login = loginButton.Get()) login->SetInteractable(true);
}

void LoginView::OnDisable() {
    // OnDestroy calls this too, so it may run twice; the flag makes the second call do nothing.
    // Provider requests are heard again only after another Init.
    if (!m_listeningProvider) return;
    if (Dispatcher* dispatcher = AppDispatcher())
        dispatcher->RemoveListener(START_LOGIN_WITH_PROVIDER, this, &LoginView::StartLoginWithProvider);
    m_listeningProvider = false;
}

void LoginView::OnDestroy() {
    // The static events and the dispatcher hold handlers bound to this object, so they are all
    // detached before the base class tears down. A handler left behind would be called on a
    // destroyed view.
    ClearEvents();
    OnDisable();
    UnsubscribeKeyboard();
    StopInputPopupListeners();
    ClearListeners();
    View::OnDestroy();
}

void LoginView::SubscribeKeyboard() {
    SubscribeKeyboardGlobalVisibility(
        [this](bool visible, float height) { OnKeyBoardVisibilityChanged(visible, height); });
    // The Return key in either field takes the same path as the login button as Init wires it,
    // with the same trimming and empty checks.
    for (Engine::InputField* field : {emailField.Get(), passField.Get()})
        if (field) SubscribeKeyboardReturnButton(field, [this] { CheckBeforeLogin(); });
}

void LoginView::UnsubscribeKeyboard() {
    ScreenKeyboard::UnSubscribeGlobalVisibility(this);
    for (Engine::InputField* field : {emailField.Get(), passField.Get()})
        if (field) UnSubscribeKeyboardReturnButton(field);
}

void LoginView::CheckBeforeLogin() {
    auto trimmed = [](Engine::InputField* field) {
        if (!field) return std::string();
        std::string text = LoginViewChecks::Trim(field->text());
        // The trimmed text is written back because DoLogin reads the fields again instead of
        // receiving these strings. Writing without notification keeps the value-changed listeners
        // from running.
        field->SetTextWithoutNotify(text);
        return text;
    };
    const std::string email = trimmed(emailField.Get());
    const std::string pass = trimmed(passField.Get());
    if (Engine::RectTransform* panel = viewSubContainer.Get()) {
        // Puts the panel back at rest height at once, keeping its x. Together with the flag reset
        // below, this lets the next keyboard opening lift it again, since the lift is refused
        // while y is 0.1 or more.
        Engine::Vector2 at = panel->anchoredPosition();
        panel->SetAnchoredPosition({at.x, 0});
    }
    keyboardOpened = false;
    // The e-mail is checked first, so with both fields empty only the e-mail message appears.
    if (email.empty())
        ShowAlert("#VIEW_LOGIN_ERROR0", "#VIEW_LOGIN_ERROR1", true);
    else if (pass.empty())
        ShowAlert("#VIEW_LOGIN_ERROR0", "#VIEW_LOGIN_ERROR2", true);
    else
        DoLogin();
}

// Expects both fields to be trimmed and filled already; CheckBeforeLogin sees to that.
void LoginView::DoLogin() {
    // The flag keeps the error handler registered once, even if a second attempt starts before the
    // first is answered. It must change together with the registration, or a later attempt would
    // run with no handler or with two.
    if (!m_listeningLoginError) {
        ErrorManager::OnServerError.Add(this, &LoginView::OnLoginError);
        m_listeningLoginError = true;
    }
    if (Engine::Button* resend = resendEmail.Get()) resend->gameObject()->SetActive(false);
    // Blocks a second press while the request runs. OnLogin turns the button on again on failure,
    // and so do typing and a lost connection.
    if (Engine::Button* login = loginButton.Get()) login->SetInteractable(false);
    if (Engine::Text* error = errorText.Get()) {
        error->SetText("");
        error->gameObject()->SetActive(false);
    }
    DataManager* data = Data();
    if (!data) {
        // Without a DataManager the attempt ends as a plain failure: OnLogin removes the error
        // handler and enables the button, but shows no alert because the connectivity flag is
        // false.
        OnLogin(false, false);
        return;
    }
    Engine::InputField* email = emailField.Get();
    Engine::InputField* pass = passField.Get();
    data->Login(email ? email->text() : std::string(), pass ? pass->text() : std::string(),
                [this, alive = std::weak_ptr<const void>(LifeToken())](bool success, bool noNetwork) {
                    if (!alive.expired()) OnLogin(success, noNetwork);
                });
}

// Turns a server error during e-mail sign-in into an alert. It unregisters first, so one attempt
// shows at most one such alert, and it leaves the login button to OnLogin.
void LoginView::OnLoginError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &LoginView::OnLoginError);
    m_listeningLoginError = false;
    if (IsUpdateAppRequiredError(error)) return;
    // For an unconfirmed account the server's description is shown as it stands, which is why it
    // is passed as text and not as a key. Other errors get the same general wrong-user-or-password
    // message.
    if (error.ExtraInfo.find("user_not_confirmed") != std::string::npos)
        ShowAlert("#VIEW_LOGIN_ERROR0", error.ErrorDescription, false);
    else
        ShowAlert("#VIEW_LOGIN_ERROR0", "#USER_OR_PASS_WRONG", true);
}

void LoginView::OnLogin(bool success, bool connectivityError) {
    // If OnLoginError has already run, the flag is false and there is nothing left to remove.
    if (m_listeningLoginError) {
        ErrorManager::OnServerError.Remove(this, &LoginView::OnLoginError);
        m_listeningLoginError = false;
    }
    if (success) {
        UserLogged();
        return;
    }
    if (Engine::Button* login = loginButton.Get()) login->SetInteractable(true);
    // Only connectivity failures are reported here. Errors announced through ErrorManager during
    // an e-mail sign-in are worded by OnLoginError, so a (false, false) answer just enables the
    // button.
    if (connectivityError) ShowAlert("#VIEW_LOGIN_ERROR0", "#NOT_NETWORK", true);
}

// Closes the sign-in flow and opens the play layout for everyone, then settles the tutorial only
// if its scene was found. The scene is looked up before the views are closed and the layout
// changes.
void LoginView::UserLogged() {
    Engine::Scene* tutorial = Engine::SceneManager::GetSceneByName(TUTORIAL_SCENE);
    if (viewsManager) viewsManager->ForceClose();
    if (uiManager) uiManager->ShowAllUI();
    GoToPlayLayout();
    if (viewsManager)
        if (auto* play = dynamic_cast<LayoutPlay*>(viewsManager->GetView(ViewTypes::LAYOUT_PLAY)))
            play->ScrollToTop();
    DataManager* data = Data();
    LocalDataManager* local = data ? data->GetLocalData() : nullptr;
    if (isSwitchingAccount && local) local->SetLeagueAccessHasBeenSeen(false, true);
    ClearEvents();
    isSwitchingAccount = false;
    m_owner = nullptr;
    if (!tutorial || !local) return;
    // The running onboarding takes over: a player without matches goes on with it.
    TutorialBase* onboarding = TutorialBase::Running();
    // There are three outcomes. A new player inside the onboarding sequence continues with it, any
    // other running tutorial is finished, and with none running the tutorial is recorded as done
    // and its scene unloaded. data can't be null here, because local came from it.
    if (auto* sequence = dynamic_cast<OnBoardingTutorial*>(onboarding); sequence && IsNewPlayer(data)) {
        sequence->EndTransparentSingUp();
        return;
    }
    if (onboarding) {
        onboarding->FinishTutorial();
        return;
    }
    // The stored flag makes the analytics event a one-time matter: it is sent while the flag is
    // unset, and the flag is set even when no analytics object exists.
    if (!local->GetFirstTutorialEnded()) {
        ZUVManager* app = App();
        if (AnalyticsConnector* analytics = app ? app->analytics() : nullptr)
            analytics->SendCustomStringEventToServer("tutorialEnd");
        local->SetFirstTutorialEnded();
    }
    local->SetTutorialStep(DataManager::TUTORIAL_DONE, true);
    Engine::SceneManager::UnloadSceneAsync(TUTORIAL_SCENE);
}

void LoginView::GoToPlayLayout() {
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
}

void LoginView::FillEmail(const std::string& email) {
    if (Engine::InputField* field = emailField.Get()) field->SetText(email);
}

// Leaves the view in one of three ways: quit the app when the owner is the no-network view, return
// to the account side menu after a switch, or otherwise step back and quit if nothing remains on
// screen.
void LoginView::GoBack() {
    if (OwnerIs(ViewTypes::NOT_NETWORK)) {
        if (viewsManager) viewsManager->ForceClose();
        ZuvEvents::ZuvExit();
        isSwitchingAccount = false;
        m_owner = nullptr;
        return;
    }
    // Copied before the view is closed, because Hidden resets isSwitchingAccount and a later read
    // could already give false.
    const bool switching = isSwitchingAccount;
    ViewsManager* views = viewsManager;
    if (views) views->GoBack();
    if (switching) {
        if (uiManager) uiManager->ShowAllUI();
        if (sideMenuManager) sideMenuManager->OpenSideMenu(SideMenuManager::Type::ACCOUNT, true);
    } else if (views && !views->HasAnyOpen() &&
               !(layoutManager && layoutManager->LayoutsState() == LayoutManager::LayoutState::Visible)) {
        views->ForceClose();
        ZuvEvents::ZuvExit();
    }
    ClearEvents();
    isSwitchingAccount = false;
    m_owner = nullptr;
}

// Covers the sign-in, reset and resend answers. It does not cover the input popup, the keyboard or
// the provider request, which have their own removal methods. The flag is cleared with its handler
// so that the next DoLogin registers again.
void LoginView::ClearEvents() {
    ErrorManager::OnServerError.Remove(this, &LoginView::OnLoginError);
    m_listeningLoginError = false;
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    EventsManager::OnForgotPassSent.Remove(this, &LoginView::OnForgotSent);
    EventsManager::OnConfirmationSent.Remove(this, &LoginView::OnResendSent);
}

// Call this after Init, which would otherwise clear these actions and restore GoBack and
// CheckBeforeLogin. An empty function leaves its button as it was. The keyboard's Return key still
// calls CheckBeforeLogin, not loginAction.
void LoginView::ConfigurateButtonsLogin(std::function<void()> closeAction,
                                        std::function<void()> loginAction) {
    if (closeAction)
        if (Engine::Button* close = closeButton.Get()) {
            close->onClick.Clear();
            close->onClick.Add(std::move(closeAction));
        }
    if (loginAction)
        if (Engine::Button* login = loginButton.Get()) {
            login->onClick.Clear();
            login->onClick.Add(std::move(loginAction));
        }
}

// keyboardOpened changes when a move has finished, not when it starts, so it describes the panel's
// settled position.
void LoginView::OnKeyBoardVisibilityChanged(bool status, float keyboardHeight) {
    Engine::RectTransform* panel = viewSubContainer.Get();
    if (!panel || !uiManager) return;
    if (keyboardOpened && !status) {
        uiManager->MoveRecttransformSmoothly(panel, 0, [this] { keyboardOpened = false; });
        return;
    }
    // Lifts only from rest. While the panel is still rising the flag is false, but y has already
    // passed 0.1, so a repeated "visible" event does not add a second offset.
    if (keyboardOpened || !status || panel->anchoredPosition().y >= 0.1f) return;
    // The bottom inset of the safe area is added to the keyboard height: with a height of 800 and
    // an inset of 60, the target is 860.
    const float keyboardTop = keyboardHeight + Engine::Screen::safeArea().y;
    uiManager->MoveRecttransformByOffsetFromRectAndScreenPoint(
        panel, rectTransformReference.Get(), keyboardTop, [this] { keyboardOpened = true; });
}

// Lets other code start a sign-in through the dispatcher. A provider that matches none of the
// three names is ignored.
void LoginView::StartLoginWithProvider(const std::string& provider) {
    if (provider == SocialLoginResult::GOOGLE)
        LoginGoogle();
    else if (provider == SocialLoginResult::APPLE) {
        DataManager* data = Data();
        // Checked again here because this request does not depend on the Apple button being
        // visible.
        if (data && data->ApplePlatformSupported()) LoginApple();
    } else if (provider == OWN_ACCOUNT_PROVIDER) {
        // The player's own account needs only the e-mail fields, so the social panel is taken away
        // and no request is sent.
        if (Engine::GameObject* panel = fedPanel.Get()) panel->SetActive(false);
    }
}

// The switching flag is read at the moment of the press and passed on, so it must be set before
// the player can choose a provider. LoginApple works the same way.
void LoginView::LoginGoogle() {
    if (DataManager* data = Data())
        data->SocialMediaSDKLogin([this](bool ok, bool noNetwork) { OnLogin(ok, noNetwork); },
                                  SocialLoginResult::GOOGLE, isSwitchingAccount, true, true);
}

void LoginView::LoginApple() {
    if (DataManager* data = Data())
        data->SocialMediaSDKLogin([this](bool ok, bool noNetwork) { OnLogin(ok, noNetwork); },
                                  SocialLoginResult::APPLE, isSwitchingAccount, true, true);
}

void LoginView::ShowPassword() {
    seePassEnabled = !seePassEnabled;
    // The icon and the word name what the next press does, not the present state: a visible
    // password shows the "hide" pair.
    if (Engine::Image* eye = passIconImage.Get()) eye->SetSprite(seePassEnabled ? noSeeIcon : seeIcon);
    ShowPasswordSign();
    if (Engine::InputField* pass = passField.Get()) {
        pass->SetInputType(seePassEnabled ? Engine::InputField::InputType::Standard
                                          : Engine::InputField::InputType::Password);
        ForceFocusOn(pass);
    }
}

void LoginView::ShowPasswordSign() {
    if (Engine::Text* sign = passSignText.Get())
        sign->SetText(Text(seePassEnabled ? "#PASSWORD_HIDE" : "#PASSWORD_SHOW", false));
}

// Only refreshes the label, so that a changed input type shows at once; it does not move the input
// focus.
void LoginView::ForceFocusOn(Engine::InputField* field) {
    if (field) field->ForceLabelUpdate();
}

void LoginView::HideClose() {
    if (Engine::Button* close = closeButton.Get()) close->gameObject()->SetActive(false);
}

bool LoginView::CheckValidEmail(const std::string& email) const {
    return LoginViewChecks::IsValidEmail(email);
}

// With textIsKey the text is looked up as a localization key; otherwise it is shown unchanged, as
// needed for descriptions that come from the server.
void LoginView::ShowAlert(const std::string& titleKey, const std::string& text, bool textIsKey) {
    PopsManager* pops = popupsManager ? popupsManager : Popups();
    if (!pops) return;
    // Keyboard events are ignored while the alert is open, so Return can't start another sign-in
    // behind it; OnAlertClosed subscribes again. This comes after the null check, so with no popup
    // manager the keyboard stays connected.
    UnsubscribeKeyboard();
    pops->ShowAlertPopupLocalized(Text(titleKey, true), textIsKey ? Text(text) : text, "#ACCEPT", false);
    if (PopUp* alert = pops->Current()) {
        alert->OnClose().Remove(m_alertClosedId);
        m_alertClosedId = alert->OnClose().Add([this] { OnAlertClosed(); });
    }
}

void LoginView::OnAlertClosed() {
    m_alertClosedId = 0;
    SubscribeKeyboard();
}

void LoginView::ForgotPass() {
    PopsManager* pops = popupsManager ? popupsManager : Popups();
    if (!pops) return;
    // The reset and resend flows share one input event. A listener left from the other flow would
    // receive this address too and send a second, unwanted request.
    StopInputPopupListeners();
    UIEvents::OnInputSent.Add(this, &LoginView::OnForgotInput);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    Engine::InputField* email = emailField.Get();
    // Filled in after opening, since Populate acts on the popup just opened. The address already
    // typed in the login form is offered as the starting value.
    pops->Populate({Text("#POP_FORGOT_TITLE", true), Text("#POP_FORGOT_PASSWORD_TEXT"),
                    email ? email->text() : std::string()});
    if (PopUp* input = pops->Current())
        m_inputClosedId = input->OnClose().Add([this] {
            m_inputClosedId = 0;
            StopInputPopupListeners();
        });
}

// Follows the same steps as ForgotPass, but the popup starts with an empty value and its input
// goes to OnResendInput.
void LoginView::ReSendEmail() {
    PopsManager* pops = popupsManager ? popupsManager : Popups();
    if (!pops) return;
    StopInputPopupListeners();
    UIEvents::OnInputSent.Add(this, &LoginView::OnResendInput);
    pops->OpenPopup(PopupTypes::INPUT, true, true);
    pops->Populate({Text("#RESEND_EMAIL2", true), Text("#RESEND_EMAIL_TEXT"), std::string()});
    if (PopUp* input = pops->Current())
        m_inputClosedId = input->OnClose().Add([this] {
            m_inputClosedId = 0;
            StopInputPopupListeners();
        });
}

void LoginView::StopInputPopupListeners() {
    UIEvents::OnInputSent.Remove(this, &LoginView::OnForgotInput);
    UIEvents::OnInputSent.Remove(this, &LoginView::OnResendInput);
}

void LoginView::OnForgotInput(const std::string& value) {
    // One popup gives one request, so the listener removes itself first.
    UIEvents::OnInputSent.Remove(this, &LoginView::OnForgotInput);
    // Each handler is removed before it is added, so asking again while an earlier request is
    // unanswered still gives one alert per answer. Both are in place before the request goes out,
    // so even an immediate reply is caught.
    EventsManager::OnForgotPassSent.Remove(this, &LoginView::OnForgotSent);
    EventsManager::OnForgotPassSent.Add(this, &LoginView::OnForgotSent);
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    ErrorManager::OnServerError.Add(this, &LoginView::OnForgotError);
    if (DataManager* data = Data()) data->PasswordForgotten(value);
}

void LoginView::OnResendInput(const std::string& value) {
    UIEvents::OnInputSent.Remove(this, &LoginView::OnResendInput);
    EventsManager::OnConfirmationSent.Remove(this, &LoginView::OnResendSent);
    EventsManager::OnConfirmationSent.Add(this, &LoginView::OnResendSent);
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    // Errors of the resend go to the same handler as those of the password reset.
    ErrorManager::OnServerError.Add(this, &LoginView::OnForgotError);
    if (DataManager* data = Data()) data->ResendEmail(value);
}

void LoginView::OnForgotSent() {
    EventsManager::OnForgotPassSent.Remove(this, &LoginView::OnForgotSent);
    // Success also removes the error handler; otherwise a later, unrelated server error would
    // appear as a failed reset.
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    ShowAlert("#WARNING", "#POP_FORGOT_PASSWORD_CONFIRMATION_DESCRIPTION", true);
}

void LoginView::OnResendSent() {
    EventsManager::OnConfirmationSent.Remove(this, &LoginView::OnResendSent);
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    ShowAlert("#WARNING", "#RESEND_CONFIRMATION_DESCRIPTION", true);
}

void LoginView::OnForgotError(const FullLocalizedError& error) {
    // This handler serves both flows and can't tell which one failed, so it removes the success
    // listeners of both.
    EventsManager::OnForgotPassSent.Remove(this, &LoginView::OnForgotSent);
    EventsManager::OnConfirmationSent.Remove(this, &LoginView::OnResendSent);
    ErrorManager::OnServerError.Remove(this, &LoginView::OnForgotError);
    ShowAlert("#OPS", error.ErrorDescription, false);
}

void LoginView::OnError(const FullLocalizedError& error) {
    ClearEvents();
    if (Engine::Text* text = errorText.Get()) {
        text->SetText(error.ErrorDescription);
        text->gameObject()->SetActive(true);
    }
    if (Engine::Button* login = loginButton.Get()) login->SetInteractable(true);
    // The resend button is offered only for this error and stays until the next DoLogin hides it.
    // Its listeners are cleared first because OnError can run more than once.
    if (error.ExtraInfo.find("UserNotFoundException") != std::string::npos)
        if (Engine::Button* resend = resendEmail.Get()) {
            resend->gameObject()->SetActive(true);
            resend->onClick.Clear();
            resend->onClick.Add(this, &LoginView::ReSendEmail);
        }
    if (isSwitchingAccount) errorSwitchingAccount = true;
}

void LoginView::OpenSupport() {
    PopsManager* pops = popupsManager ? popupsManager : Popups();
    if (!pops) return;
    // Both fields are hidden while the support popup is open, and OnSupportClosed brings them
    // back.
    for (Engine::InputField* field : {emailField.Get(), passField.Get()})
        if (field) field->gameObject()->SetActive(false);
    pops->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
    if (PopUp* support = pops->Current()) {
        support->OnClose().Remove(m_supportClosedId);
        m_supportClosedId = support->OnClose().Add([this] { OnSupportClosed(); });
    } else {
        // If no popup came up there is no close event to wait for, so the fields are restored at
        // once; otherwise they would stay hidden.
        OnSupportClosed();
    }
}

void LoginView::OnSupportClosed() {
    m_supportClosedId = 0;
    for (Engine::InputField* field : {emailField.Get(), passField.Get()})
        if (field) field->gameObject()->SetActive(true);
}

}  // namespace VEDErire

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

Engine::Text* Caption(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                      Engine::Vector2 at, int fontSize, const std::string& placeholder) {
    return WhiteText(name, parent, size, at, fontSize, placeholder);
}

Engine::Button* Filled(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at, Engine::Color color, const std::string& caption,
                       Engine::Text** label) {
    return FilledButton(name, parent, size, at, color, caption, label);
}

Engine::InputField* Field(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                          const std::string& placeholder) {
    return TextField(name, parent, {860, 130}, at, placeholder);
}

}  // namespace

// Builds the view's object tree in code and stores each control in the member that the methods
// above use. Those methods test for null, so a layout that lacks a control simply loses that
// function.
Engine::Template LoginView::PlaceholderTemplate() {
    return Engine::Template(
        std::string(ViewTypes::LOGIN) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<LoginView>();
            // Everything visible hangs under this container, so lifting it for the keyboard moves
            // the whole form while the background stays in place.
            Engine::GameObject* sub = Engine::GameObject::CreateUI("SubContainer", root.transform());
            Stretch(sub);
            view->viewSubContainer = RectOf(sub);
            Engine::Transform* panel = sub->transform();

            view->headerTitle = Caption("Header", panel, {760, 120}, {0, 860}, 64, "LOGIN");
            view->closeButton =
                Filled("CloseButton", panel, {140, 120}, {-440, 860}, SECONDARY, "X", nullptr);
            Engine::Image* icon = Picture("GameIcon", panel, {200, 200}, {0, 660});
            icon->SetColor({0.95f, 0.75f, 0.2f, 1});
            view->gameIconName = Caption("GameIconLabel", icon->transform(), {190, 190}, {}, 40, "");
            view->gameIconName->SetColor(FIELD_TEXT);
            view->gameIconName->SetHorizontalOverflow(Engine::HorizontalWrapMode::Overflow);
            view->gameIcon = icon;

            Engine::GameObject* fed = Element("FedPanel", panel, {900, 420}, {0, 380});
            view->fedPanel = fed;
            view->socialLoginDescription =
                Caption("SocialLoginDescription", fed->transform(), {860, 80}, {0, 160}, 36, "SOCIAL LOGIN");
            // Reused as the output for each captioned button, so it has to be copied into its
            // member before the next Filled call overwrites it.
            Engine::Text* label = nullptr;
            view->googleButton =
                Filled("GoogleButton", fed->transform(), {860, 120}, {0, 40}, GOOGLE, "GOOGLE", &label);
            view->loginGoogleLabel = label;
            view->loginAppleButton =
                Filled("AppleButton", fed->transform(), {860, 120}, {0, -100}, APPLE, "APPLE", &label);
            view->loginAppleLabel = label;

            view->emailLoginDescription =
                Caption("EmailLoginDescription", panel, {860, 80}, {0, 110}, 36, "E-MAIL LOGIN");
            view->emailLabel = Caption("EmailLabel", panel, {860, 60}, {0, 40}, 36, "E-MAIL");
            view->emailField = Field("EmailField", panel, {0, -50}, "e-mail");
            view->emailField->SetCharacterLimit(FieldLimits::EMAIL);
            view->passLabel = Caption("PassLabel", panel, {860, 60}, {0, -150}, 36, "PASSWORD");
            view->passField = Field("PassField", panel, {-80, -240}, "password");
            view->passField->SetCharacterLimit(FieldLimits::PASSWORD);
            if (Engine::RectTransform* rect = RectOf(view->passField->gameObject()))
                rect->SetSizeDelta({700, 130});
            view->passField->SetInputType(Engine::InputField::InputType::Password);
            view->showPasswordButton =
                Filled("ShowPasswordButton", panel, {160, 130}, {350, -240}, SECONDARY, "", nullptr);
            view->passIconImage = Picture("Eye", view->showPasswordButton->transform(), {70, 70});
            // Lets presses on the picture reach the button beneath it.
            view->passIconImage->SetRaycastTarget(false);
            view->passSignText =
                Caption("EyeLabel", view->showPasswordButton->transform(), {150, 120}, {}, 34, "");

            view->errorText = Caption("ErrorText", panel, {860, 70}, {0, -340}, 36, "");
            view->errorText->SetColor({1, 0.35f, 0.35f, 1});
            view->loginButton = Filled("LoginButton", panel, {860, 140}, {0, -450}, PRIMARY, "LOGIN", &label);
            view->loginLabel = label;
            view->forgotPassButton = Filled("ForgotPassButton", panel, {860, 100}, {0, -580}, SECONDARY,
                                            "FORGOT PASSWORD", &label);
            view->forgotPassLabel = label;
            view->resendEmail =
                Filled("ResendEmail", panel, {860, 100}, {0, -690}, SECONDARY, "RESEND E-MAIL", &label);
            view->resendEmailLabel = label;
            view->resendEmail->gameObject()->SetActive(false);
            view->supportButton =
                Filled("SupportButton", panel, {860, 100}, {0, -800}, SECONDARY, "SUPPORT", &label);
            view->supportText = label;
            // The support button is the lowest element, at y -800, so the keyboard lift is
            // measured against the bottom of the form.
            view->rectTransformReference = RectOf(view->supportButton->gameObject());
        },
        true);
}

}  // namespace VEDErire
