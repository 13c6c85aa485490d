/*
 * Drives sign-up by e-mail in two steps, an address and then a password, or through Google or
 * Apple. Init resets the form, Update keeps the buttons in line with the typed text, CheckEmail
 * has the address verified before the password step, and RegisterByEmail sends the request. The
 * answers come back through shared events to OnRegistered or OnRegisterError, and a flag for each
 * event keeps the view from subscribing twice. After a success the player acknowledges an alert
 * and is taken to the login view. The last part builds the placeholder layout and wires it to the
 * view.
 */
#include "Code/Account/RegisterView.h"

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Account/AccountWidgets.h"
#include "Code/Account/LoginView.h"
#include "Code/Account/LoginViewChecks.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/AppAccess.h"
#include "Code/Core/ConfigAppData.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/Storage/LocalDataManager.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Server/ErrorManager.h"
#include "Code/Server/NetworkController.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/WidgetBuild.h"
#include "Code/UI/Widgets/FieldLimits.h"
#include "Code/UI/Widgets/InputFieldHelpers.h"
#include "Code/UI/Widgets/PasswordInputField.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Screen.h"
#include "Engine/Core/Transform.h"
#include "Engine/Native/NativeEditBox.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"

namespace VEDErire {

using namespace AppAccess;

std::string RegisterView::Text(const std::string& key, bool upper) const {
    return LoginViewChecks::Localized(key, upper);
}

// The owner can be a view or a popup, two types that each carry their own Type, so both casts are
// tried. With no owner both give null and the answer is false.
bool RegisterView::OwnerIs(const char* type) const {
    if (auto* view = dynamic_cast<View*>(Owner())) return view->Type == type;
    if (auto* popup = dynamic_cast<PopUp*>(Owner())) return popup->Type == type;
    return false;
}

void RegisterView::Populate(const std::vector<std::any>& /*args*/) {
    SetBackButtonByOwner();
}

// The shortcut to the login is hidden when the form was opened from the wallet layout, the wallet
// popup or the no-network view. Both Populate and Init call this, so the result does not hang on
// which of them runs last.
void RegisterView::SetBackButtonByOwner() {
    const bool hideLogin =
        OwnerIs(ViewTypes::LAYOUT_WALLET) || OwnerIs(PopupTypes::WALLET) || OwnerIs(ViewTypes::NOT_NETWORK);
    if (Engine::Button* login = _loginButton.Get()) login->gameObject()->SetActive(!hideLogin);
    if (Engine::Button* back = _backButton.Get()) back->gameObject()->SetActive(true);
}

void RegisterView::Init() {
    View::Init();
    Localize();
    // Must come before the handlers are added; otherwise a second Init would make one press
    // register twice.
    ClearListeners();
    if (Engine::Button* back = _backButton.Get()) back->onClick.Add(this, &RegisterView::GoBack);
    if (Engine::Button* next = _nextButton.Get()) next->onClick.Add(this, &RegisterView::CheckEmail);
    if (Engine::Button* reg = _registerButton.Get()) reg->onClick.Add(this, &RegisterView::RegisterByEmail);
    if (Engine::Button* support = _contactSupportButton.Get())
        support->onClick.Add([this] {
            if (PopsManager* pops = popupsManager ? popupsManager : Popups())
                pops->OpenPopup(PopupTypes::SUPPORT_MESSAGE, true, true);
        });
    if (Engine::Button* login = _loginButton.Get()) login->onClick.Add(this, &RegisterView::OpenLogin);
    if (Engine::Text* error = errorText.Get()) error->SetText("");
    SetBackButtonByOwner();

    DataManager* data = Data();
    const ConfigAppData* config = data ? data->AppConfig() : nullptr;
    // A missing configuration counts as e-mail sign-up disabled: the inner value is then true and
    // the panel stays hidden.
    _showPanelLogin = !(config ? config->disableEmailRegister : true);
    if (Engine::GameObject* panel = _LoginPanel.Get()) panel->SetActive(_showPanelLogin);
    if (layoutManager)
        if (LayoutBackground* background = layoutManager->GetLayoutBackground())
            SetExtendTopNavigationBar(false, background->defaultTopColor);

    // The verdict and the address it belongs to are reset together, since CheckEmail trusts the
    // verdict whenever the field still holds that address.
    _emailVerified = false;
    _currentEmail.clear();
    if (Engine::InputField* email = _emailInputField.Get()) email->SetText("");
    for (PasswordInputField* field : {_passwordInputField.Get(), _repeatPasswordInputField.Get()})
        if (field) field->ResetInputField();
    // ShowEmailStep rewires the back button only when it leaves the password step. Setting the
    // flag first forces that, so the button ends up with GoBack as its single handler even if the
    // view was last left in the password step.
    m_passwordStep = true;
    ShowEmailStep();

    if (!m_listeningUnsubscribe) {
        EventsManager::OnUnSubscribe.Add(this, &RegisterView::UnsucribeAll);
        m_listeningUnsubscribe = true;
    }
    if (Engine::Toggle* consent = _zuvContactTermsToggle.Get()) {
        // ClearListeners does not touch this toggle, so its old handlers are dropped here.
        consent->onValueChanged.Clear();
        consent->onValueChanged.Add(this, &RegisterView::OnConsentChanged);
    }
    for (Engine::InputField* field :
         {_emailInputField.Get(), _passwordInputField ? _passwordInputField->InputField() : nullptr,
          _repeatPasswordInputField ? _repeatPasswordInputField->InputField() : nullptr})
        if (field && !field->GetComponent<InputFieldSolver>())
            field->gameObject()->AddComponent<InputFieldSolver>();
    if (Engine::Button* google = _googleLoginButton.Get())
        google->onClick.Add(this, &RegisterView::RegisterGoogle);
    if (Engine::Button* apple = _appleLoginButton.Get()) {
        apple->onClick.Add(this, &RegisterView::RegisterApple);
        // Without data the platform cannot be asked, and the Apple button stays hidden.
        apple->gameObject()->SetActive(data && data->ApplePlatformSupported());
    }
    // Called last, when the panels, texts and handlers are already in place.
    if (_registerTutorial) _registerTutorial();
}

void RegisterView::Localize() {
    // Labels that are not wired are skipped, so a layout may leave some of them out.
    auto set = [this](const Engine::Ref<Engine::Text>& label, const char* key, bool upper) {
        if (Engine::Text* text = label.Get()) text->SetText(Text(key, upper));
    };
    set(_headerTitle, "#POP_ACCOUNT_LATERAL_SAVE_ACCOUNT_BUTTON_TEXT", true);
    set(_mailPlaceholderText, "#WITHDRAW_WRITE_PAYPAL_EMAIL", false);
    set(_emailRegisterDescription, "#RESEND_EMAIL_TEXT", false);
    set(_nextButtonText, "#NEXT", false);
    set(_googleLoginLabel, "#LOGIN_WITH_GOOGLE", false);
    set(_appleLoginLabel, "#LOGIN_WITH_APPLE", false);
    set(_loginLabel, "#ALREADY_USER_LOGIN", false);
    set(_passwordText, "#PASSWORD_REGISTER", false);
    set(_repeatPasswordText, "#REPEAT_PASSWORD", false);
    set(_passwordInfoText, "#PASSWORD_CONDITIONS_EXPLANATION", false);
    set(_passwordCondition1Text, "#PASSWORD_CONDITIONS_1", false);
    set(_passwordCondition2Text, "#PASSWORD_CONDITIONS_2", false);
    set(_registerButtonText, "#NEXT", false);
    set(_zuvContactTermsText, "#REGISTER_VIEW_TERMS", false);
    set(_termsText, "#ACCEPT_TERMS_AND_CONDITIONS", false);
    set(_contactSupportText, "#NEED_HELP_CONTACT_SUPPORT", false);
}

// Clear drops every handler on these buttons and fields, including ones added from outside this
// class. It is also what removes the support button's lambda, which has no method pointer to
// remove it by.
void RegisterView::ClearListeners() {
    for (const Engine::Ref<Engine::Button>* button :
         {&_backButton, &_nextButton, &_registerButton, &_contactSupportButton, &_googleLoginButton,
          &_appleLoginButton, &_loginButton})
        if (Engine::Button* b = button->Get()) b->onClick.Clear();
    for (Engine::InputField* field :
         {_emailInputField.Get(), _passwordInputField ? _passwordInputField->InputField() : nullptr,
          _repeatPasswordInputField ? _repeatPasswordInputField->InputField() : nullptr})
        if (field) field->onValueChanged.Clear();
}

// Switches the state and the look together. Despite their names, the two sprite members hold
// colours and are used as a tint on the button's image.
void RegisterView::PaintButton(Engine::Button* button, bool interactable) {
    if (!button) return;
    button->SetInteractable(interactable);
    if (auto* image = button->GetComponent<Engine::Image>())
        image->SetColor(interactable ? _enableButtonSprite : _disableButtonSprite);
}

// Works from the current contents of the fields on each run instead of reacting to change events,
// so text that is set by code is picked up as well.
void RegisterView::Update() {
    PasswordInputField* first = _passwordInputField.Get();
    PasswordInputField* second = _repeatPasswordInputField.Get();
    Engine::InputField* email = _emailInputField.Get();
    const bool typed = (first && first->InputField() && !first->InputField()->text().empty()) ||
                       (second && second->InputField() && !second->InputField()->text().empty());
    if (typed) {
        if (email) {
            const std::string trimmed = LoginViewChecks::Trim(email->text());
            // Written back only when trimming changed something, so an address without outer
            // blanks is not set again on every run.
            if (trimmed != email->text()) email->SetTextWithoutNotify(trimmed);
        }
        const std::string pass = LoginViewChecks::Trim(first ? first->GetPasswordPlainText() : "");
        const std::string repeat = LoginViewChecks::Trim(second ? second->GetPasswordPlainText() : "");
        const bool longEnough = LoginViewChecks::HasEnoughLength(pass);
        const bool pattern = LoginViewChecks::MatchesPasswordPattern(pass);
        if (Engine::Toggle* mark = _passwordCondition1.Get()) mark->SetIsOnWithoutNotify(longEnough);
        if (Engine::Toggle* mark = _passwordCondition2.Get()) mark->SetIsOnWithoutNotify(pattern);
        // Both marks judge the first password only; the repeated one counts just for equality.
        // With an empty first field and "abc" in the second, the comparison fails and the button
        // is off, whatever the marks show.
        PaintButton(_registerButton.Get(), longEnough && pattern && pass == repeat);
    } else if (Engine::Button* reg = _registerButton.Get()) {
        PaintButton(reg, reg->interactable());
    }
    // The tests run from left to right, so a missing or empty field turns the button off without
    // reaching the address check.
    PaintButton(_nextButton.Get(), email && !email->text().empty() && CheckValidEmail(email->text()));
}

void RegisterView::OnConsentChanged(bool on) {
    PaintButton(_registerButton.Get(), on);
    PaintConsent(on);
}

// Red marks consent that is not given. RegisterWithProvider uses it too, to show the player why
// nothing happened.
void RegisterView::PaintConsent(bool on) {
    if (Engine::Text* text = _zuvContactTermsText.Get())
        text->SetColor(on ? Engine::Color::White() : Engine::Color{1, 0, 0, 1});
}

void RegisterView::CheckEmail() {
    Engine::InputField* field = _emailInputField.Get();
    if (!field) return;
    const std::string email = field->text();
    // The last answer is remembered for its address, so pressing Next again does not ask again: a
    // free address goes straight on, a taken one keeps its error line. After Init both texts are
    // empty and the verdict is false, so an empty field returns here without a request.
    if (email == _currentEmail) {
        if (_emailVerified) ShowPasswordStep();
        return;
    }
    DataManager* data = Data();
    if (!data) return;
    // The view may be gone when the answer arrives, so the callback holds a weak token and checks
    // it before touching any member. The address is captured by copy, which ties the verdict to
    // what was asked and not to what the field holds by then.
    data->VerifyEmail(email, [this, email, alive = std::weak_ptr<const void>(LifeToken())](bool free) {
        if (alive.expired()) return;
        _currentEmail = email;
        _emailVerified = free;
        Engine::Text* error = errorText.Get();
        if (free) {
            if (error) error->gameObject()->SetActive(false);
            ShowPasswordStep();
        } else if (error) {
            error->gameObject()->SetActive(true);
            error->SetText(Text("#EMAIL_ALREADY_REGISTERED"));
        }
    });
}

// The step is switched by the panels' active flags. The back button now returns to the address
// step instead of leaving the view, and its old handler must go first or one press would do both.
void RegisterView::ShowPasswordStep() {
    m_passwordStep = true;
    if (Engine::GameObject* panel = _generalPanelAnimation.Get()) panel->SetActive(false);
    if (Engine::GameObject* panel = _passwordPanelAnimation.Get()) panel->SetActive(true);
    if (Engine::Button* back = _backButton.Get()) {
        back->onClick.Clear();
        back->onClick.Add(this, &RegisterView::ShowEmailStep);
    }
}

void RegisterView::ShowEmailStep() {
    if (Engine::GameObject* panel = _generalPanelAnimation.Get()) panel->SetActive(true);
    if (Engine::GameObject* panel = _passwordPanelAnimation.Get()) panel->SetActive(false);
    // Coming from the password step, the back button gets its leaving action back. Otherwise it
    // still has it, and the rewiring is skipped.
    if (m_passwordStep)
        if (Engine::Button* back = _backButton.Get()) {
            back->onClick.Clear();
            back->onClick.Add(this, &RegisterView::GoBack);
        }
    m_passwordStep = false;
}

void RegisterView::RegisterByEmail() {
    DataManager* data = Data();
    if (!data) return;
    // Listening starts before the request goes out, so an early answer is not missed. The flags
    // keep a second press from adding the handlers again, which would show the alerts twice.
    if (!m_listeningError) {
        ErrorManager::OnServerError.Add(this, &RegisterView::OnRegisterError);
        m_listeningError = true;
    }
    if (!m_listeningRegistered) {
        EventsManager::OnUserRegistered.Add(this, &RegisterView::OnRegistered);
        m_listeningRegistered = true;
    }
    const PlayerData& player = data->GetPlayerData();
    Engine::InputField* email = _emailInputField.Get();
    // Kept apart from the field because OnAlertAcknowledged needs it later, to fill in the login
    // view.
    m_registeredEmail = email ? email->text() : std::string();
    PasswordInputField* pass = _passwordInputField.Get();
    // The nickname, birth date and deposit state come from the current player record; only the
    // address and the password come from the form.
    data->Register(player.nickname, m_registeredEmail, pass ? pass->GetPasswordPlainText() : std::string(),
                   "", "", "", player.birthDate, player.depositDone, true);
}

// Runs once per registration: it clears the stored credentials, marks the account as waiting for
// confirmation and then tells the player that a mail was sent. The move to the login view waits
// for the alert's OK.
void RegisterView::OnRegistered() {
    DataManager* data = Data();
    if (data) {
        data->DeleteSharedWebCredentialsIniCloudKeychain(data->GetPlayerData().nickname, nullptr);
        data->DeleteNativeStorage();
        if (ZUVManager* manager = ZUVManager::Instance())
            if (AnalyticsConnector* analytics = manager->analytics())
                analytics->SetLocalPendingConfirmationMail(data->GetPlayerData().email);
        data->SetPendingConfirm();
    }
    EventsManager::OnUserRegistered.Remove(this, &RegisterView::OnRegistered);
    m_listeningRegistered = false;
    if (!m_listeningAlert) {
        // Subscribed before the alert is shown, so that its OK cannot be missed.
        UIEvents::OnAlertOk.Add(this, &RegisterView::OnAlertAcknowledged);
        m_listeningAlert = true;
    }
    if (PopsManager* pops = popupsManager ? popupsManager : Popups())
        pops->ShowAlertPopupLocalized(Text("#VIEW_LOGIN_ERROR0", true), Text("#POP_EMAIL_SENT_DESCRIPTION"),
                                      "#ACCEPT", false);
    m_owner = nullptr;
}

void RegisterView::OnAlertAcknowledged() {
    // Removes itself first, so a later alert's OK does not lead to the login view again.
    UIEvents::OnAlertOk.Remove(this, &RegisterView::OnAlertAcknowledged);
    m_listeningAlert = false;
    ViewsManager* views = viewsManager ? viewsManager : Views();
    if (views) {
        views->ForceClose();
        // Blocked until the address is confirmed; the address just registered is the one to log in with.
        views->OpenLogin(true, false, nullptr);
        // Asked only after OpenLogin, when the login view is expected on top. If another view is
        // there, the cast gives null and no address is filled in.
        if (auto* login = dynamic_cast<LoginView*>(views->Current())) login->FillEmail(m_registeredEmail);
    }
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    m_listeningError = false;
}

// Ends the attempt: both answer handlers go and their flags are cleared, so the next press of the
// register button subscribes afresh.
void RegisterView::OnRegisterError(const FullLocalizedError& error) {
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    EventsManager::OnUserRegistered.Remove(this, &RegisterView::OnRegistered);
    m_listeningError = m_listeningRegistered = false;
    std::string text;
    const std::string& info = error.ExtraInfo;
    // The first match wins and case matters. A text with both "Another" and "Google" gives the
    // Google message, while "google" in lower case matches nothing here and falls through to the
    // server's own description.
    if (info.find("Apple") != std::string::npos)
        text = Text("#YOUR_LOGIN_IS_WITH_APPLE");
    else if (info.find("Google") != std::string::npos)
        text = Text("#YOUR_LOGIN_IS_WITH_GOOGLE");
    else if (info.find("vEdErire") != std::string::npos)
        text = Text("#YOUR_LOGIN_IS_WITH_ZUV");
    else if (info.find("Another") != std::string::npos)
        text = Text("#EMAIL_IS_USED_BY_ANOTHER_ACCOUNT");
    else
        text = error.ErrorDescription;
    if (PopsManager* pops = popupsManager ? popupsManager : Popups())
        pops->ShowAlertPopupLocalized(Text("#OPS", true), text, "#ACCEPT", true);
}

void RegisterView::RegisterWithProvider(const std::string& provider) {
    Engine::Toggle* consent = _zuvContactTermsToggle.Get();
    // A missing toggle counts as no consent. The label is recoloured in both cases, so a red one
    // turns white again once consent is given.
    const bool on = consent && consent->isOn();
    PaintConsent(on);
    if (!on) return;
    ZUVManager* app = App();
    DataManager* data = Data();
    if (!app || !data) return;
    auto alive = std::weak_ptr<const void>(LifeToken());
    // The network check and the login both answer later, so each callback tests the life token
    // before it uses the view. The data manager is fetched again, as the pointer from before the
    // wait may be out of date.
    CheckNetwork(app, [this, alive, provider, on](int status) {
        if (alive.expired()) return;
        DataManager* data = Data();
        if (status == 0) {
            if (PopsManager* pops = popupsManager ? popupsManager : Popups()) pops->ShowNoNetworkPopup();
            return;
        }
        if (!data) return;
        // Subscribed only after the consent, manager and network checks, so their early returns
        // leave no error handler behind. OnLoginFinished removes it again.
        if (!m_listeningError) {
            ErrorManager::OnServerError.Add(this, &RegisterView::OnRegisterError);
            m_listeningError = true;
        }
        data->SocialMediaSDKLogin(
            [this, alive](bool ok, bool noNetwork) {
                if (!alive.expired()) OnLoginFinished(ok, noNetwork);
            },
            provider, false, on, false);
    });
}

void RegisterView::OnLoginFinished(bool success, bool /*connectivityError*/) {
    // Done before the result is looked at, so a failed login does not leave the loading screen up
    // or the error handler subscribed. After a failure the view stays open for another try.
    UIEvents::Trigger_HideLoading(true);
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    m_listeningError = false;
    if (!success) return;
    if (viewsManager) viewsManager->ForceClose();
    if (uiManager) uiManager->ShowAllUI();
    // The play layout is first made current and then reported as shown, two separate signals for
    // the same page.
    UIEvents::Trigger_GoLayout(LayoutManager::LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LayoutManager::LAYOUT_PLAY);
}

void RegisterView::OpenLogin() {
    if (ViewsManager* views = viewsManager ? viewsManager : Views()) views->OpenLogin(false, true, nullptr);
}

// Drops the three handlers that wait for an answer, together with their flags; a flag left set
// would keep the next attempt from subscribing. The OnUnSubscribe handler is not touched here,
// only in UnsucribeAll.
void RegisterView::RemoveHandlers() {
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    EventsManager::OnUserRegistered.Remove(this, &RegisterView::OnRegistered);
    UIEvents::OnAlertOk.Remove(this, &RegisterView::OnAlertAcknowledged);
    m_listeningError = m_listeningRegistered = m_listeningAlert = false;
}

void RegisterView::GoBack() {
    // Detached before the view is left, so a late server answer does not raise an alert or move
    // the player to the login view.
    RemoveHandlers();
    ClearListeners();
    if (ViewsManager* views = viewsManager ? viewsManager : Views()) views->GoBack();
    m_owner = nullptr;
    CheckIfComeFromSideMenu(SideMenuManager::Type::ACCOUNT);
    // The callback is moved to a local and the member emptied before the call, so it runs once at
    // most and may set a new callback itself. The explicit reset is needed because a moved-from
    // std::function has no guaranteed state.
    if (std::function<void()> callback = std::move(_goBackCallback)) {
        _goBackCallback = nullptr;
        callback();
    }
}

// The full detachment, reached through the unsubscribe event and from OnDestroy. Clearing the flag
// lets a later Init subscribe again.
void RegisterView::UnsucribeAll() {
    RemoveHandlers();
    EventsManager::OnUnSubscribe.Remove(this, &RegisterView::UnsucribeAll);
    m_listeningUnsubscribe = false;
    ClearListeners();
}

void RegisterView::OnDestroy() {
    // The events keep a pointer to this view, so it has to be taken out of them before the object
    // goes away.
    UnsucribeAll();
    View::OnDestroy();
}

bool RegisterView::CheckValidEmail(const std::string& email) const {
    return LoginViewChecks::IsValidEmail(email);
}

bool RegisterView::HasEnoughLength(const std::string& password) const {
    return LoginViewChecks::HasEnoughLength(password);
}

void RegisterView::SetLoginPanelActive(bool value) {
    if (Engine::GameObject* panel = _LoginPanel.Get()) panel->SetActive(value);
}

// The return key does the same as the register button, and only while that button is enabled, so
// the password rules that Update applies hold for it too.
void RegisterView::OnKeyBoardReturnButtonPressed(bool /*status*/) {
    if (Engine::Button* reg = _registerButton.Get(); reg && reg->interactable()) RegisterByEmail();
}

void RegisterView::GoToc() {
    if (ZUVManager* app = App()) app->GoToc();
}

// Empties the random nickname, the refresh token and the player id, and drops the pending
// confirmation. Without local storage the two steps on the data manager still run.
void RegisterView::ClearLocalData() {
    DataManager* data = Data();
    if (!data) return;
    data->SetRandomNickname("");
    if (LocalDataManager* local = data->GetLocalData()) {
        local->SetRefreshToken("", true);
        local->SetPlayerId("", true);
    }
    data->DeletePendingConfirm();
    Log::Show("RegisterView: the local account data was cleared");
}

void RegisterView::OnKeyBoardVisibilityChanged(bool status, float keyboardHeight) {
    Engine::GameObject* container = _viewContainer.Get();
    Engine::RectTransform* panel = WidgetBuild::RectOf(container);
    if (!panel || !uiManager) return;
    // The flag changes when a slide ends, not when it starts. Hiding the keyboard brings a raised
    // panel back to 0.
    if (m_keyboardOpened && !status) {
        uiManager->MoveRecttransformSmoothly(panel, 0, [this] { m_keyboardOpened = false; });
        return;
    }
    // The height test stops a second raise while the first is still moving: at 0 the panel may
    // rise, but at 240 with the flag still unset the call returns.
    if (m_keyboardOpened || !status || panel->anchoredPosition().y >= 0.1f) return;
    Engine::Button* reference = _registerButton.Get();
    // The register button is the reference for the shift. With a keyboard 800 high and a safe-area
    // offset of 34, the screen point passed is 834.
    uiManager->MoveRecttransformByOffsetFromRectAndScreenPoint(
        panel, reference ? reference->transform() : nullptr, keyboardHeight + Engine::Screen::safeArea().y,
        [this] { m_keyboardOpened = true; });
}

void RegisterView::OnTransparentSignUpCallback(bool success, bool /*connectivityError*/) {
    if (!success) return;
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    m_listeningError = false;
    m_transparentSignUp = true;
    // Subscribed before the request, as in RegisterByEmail, and under the same flag, so the two
    // paths never hold the handler twice.
    if (!m_listeningRegistered) {
        EventsManager::OnUserRegistered.Add(this, &RegisterView::OnRegistered);
        m_listeningRegistered = true;
    }
    DataManager* data = Data();
    if (!data) return;
    const PlayerData& player = data->GetPlayerData();
    Engine::InputField* email = _emailInputField.Get();
    PasswordInputField* pass = _passwordInputField.Get();
    data->Register(player.nickname, email ? email->text() : std::string(),
                   pass ? pass->GetPasswordPlainText() : std::string(), "", "", "", player.birthDate,
                   player.depositDone, true);
}

void RegisterView::GoOpenSession() {
    // Takes itself off the alert event first, so one OK opens the login view once.
    UIEvents::OnAlertOk.Remove(this, &RegisterView::GoOpenSession);
    ErrorManager::OnServerError.Remove(this, &RegisterView::OnRegisterError);
    m_listeningError = false;
    if (ViewsManager* views = viewsManager ? viewsManager : Views()) views->OpenLogin(false, true, nullptr);
}

// Unlike OnRegisterError, this shows the server's description in the view's own error line, with
// no alert, and stops waiting for all answers.
void RegisterView::OnError(const FullLocalizedError& error) {
    RemoveHandlers();
    if (Engine::Text* text = errorText.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(error.ErrorDescription);
    }
}

}  // namespace VEDErire

namespace VEDErire {
namespace {

using namespace WidgetBuild;
using namespace AccountWidgets;

Engine::Text* Words(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                    Engine::Vector2 at, int fontSize, const std::string& placeholder) {
    return WhiteText(name, parent, size, at, fontSize, placeholder);
}

// Bridges FilledButton's raw caption pointer to the view's Ref. A null label is allowed for
// buttons whose caption is not kept, such as the back arrow.
Engine::Button* Filled(const std::string& name, Engine::Transform* parent, Engine::Vector2 size,
                       Engine::Vector2 at, Engine::Color color, const std::string& caption,
                       Engine::Ref<Engine::Text>* label) {
    Engine::Text* text = nullptr;
    Engine::Button* button = FilledButton(name, parent, size, at, color, caption, &text);
    if (label) *label = text;
    return button;
}

Engine::InputField* Box(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                        Engine::Text** typedText) {
    return TextField(name, parent, {860, 120}, at, "", typedText);
}

// Builds a masked field and attaches the password widget, which needs both the input field and the
// text that displays the typed characters.
PasswordInputField* Password(const std::string& name, Engine::Transform* parent, Engine::Vector2 at) {
    Engine::Text* typed = nullptr;
    Engine::InputField* field = Box(name, parent, at, &typed);
    field->SetInputType(Engine::InputField::InputType::Password);
    field->SetCharacterLimit(FieldLimits::PASSWORD);
    auto* password = field->gameObject()->AddComponent<PasswordInputField>();
    password->_inputField = field;
    password->_password = typed;
    return password;
}

// The caption is placed 400 to the right of the box. For a box at -400 its middle is 0 and, being
// 700 wide, it starts at -350, which leaves 20 after the box's edge at -370.
Engine::Toggle* Mark(const std::string& name, Engine::Transform* parent, Engine::Vector2 at,
                     Engine::Ref<Engine::Text>* label, const std::string& caption) {
    Engine::Image* box = Picture(name, parent, {60, 60}, at);
    box->SetColor(FIELD);
    auto* toggle = box->gameObject()->AddComponent<Engine::Toggle>();
    Engine::Image* tick = Picture("Tick", box->transform(), {40, 40});
    tick->SetColor({0.2f, 0.8f, 0.35f, 1});
    toggle->SetTargetGraphic(box);
    toggle->SetGraphic(tick);
    *label = Words(name + "Text", parent, {700, 60}, {at.x + 400, at.y}, 34, caption);
    return toggle;
}

}  // namespace

Engine::Template RegisterView::PlaceholderTemplate() {
    return Engine::Template(
        std::string(ViewTypes::REGISTER) + "View",
        [](Engine::GameObject& root) {
            Stretch(&root);
            root.AddComponent<Engine::Image>()->SetColor(BACKGROUND);
            auto* view = root.AddComponent<RegisterView>();
            // The content has its own container below the root so that the keyboard shift can move
            // it while the background stays in place.
            Engine::GameObject* container = Engine::GameObject::CreateUI("ViewContainer", root.transform());
            Stretch(container);
            view->_viewContainer = container;
            Engine::Transform* top = container->transform();
            view->_headerTitle = Words("Header", top, {760, 120}, {0, 860}, 60, "SAVE ACCOUNT");
            view->_backButton = Filled("BackButton", top, {140, 120}, {-440, 860}, SECONDARY, "<", nullptr);

            Engine::GameObject* general = Element("GeneralPanel", top, {1000, 1400}, {0, 0});
            view->_generalPanelAnimation = general;
            Engine::Transform* g = general->transform();
            view->_googleLoginButton = Filled("GoogleButton", g, {860, 120}, {0, 560},
                                              {0.86f, 0.27f, 0.22f, 1}, "GOOGLE", &view->_googleLoginLabel);
            view->_appleLoginButton = Filled("AppleButton", g, {860, 120}, {0, 420}, {0.05f, 0.05f, 0.05f, 1},
                                             "APPLE", &view->_appleLoginLabel);
            // Holds only the e-mail part, so hiding it when e-mail sign-up is disabled leaves the
            // provider buttons, the consent and the login shortcut usable.
            Engine::GameObject* loginPanel = Element("LoginPanel", g, {1000, 500}, {0, 80});
            view->_LoginPanel = loginPanel;
            Engine::Transform* l = loginPanel->transform();
            view->_emailRegisterDescription = Words("EmailDescription", l, {860, 80}, {0, 180}, 34, "E-MAIL");
            view->_emailInputField = Box("EmailField", l, {0, 70}, nullptr);
            view->_emailInputField->SetCharacterLimit(FieldLimits::EMAIL);
            view->_mailPlaceholderText =
                Words("MailPlaceholder", view->_emailInputField->transform(), {820, 100}, {}, 38, "e-mail");
            view->_mailPlaceholderText->SetColor({0.5f, 0.52f, 0.6f, 1});
            view->_emailInputField->SetPlaceholder(view->_mailPlaceholderText.Get());
            // Starts in the disabled colour, as Update enables it only for a valid address.
            view->_nextButton = Filled("NextButton", l, {860, 120}, {0, -80}, view->_disableButtonSprite,
                                       "NEXT", &view->_nextButtonText);
            view->_zuvContactTermsToggle =
                Mark("ConsentToggle", g, {-400, -260}, &view->_zuvContactTermsText, "CONTACT CONSENT");
            // Set without notifying, so building the view does not trigger a consent change.
            view->_zuvContactTermsToggle->SetIsOnWithoutNotify(true);
            view->_termsText = Words("TermsText", g, {860, 60}, {0, -340}, 30, "TERMS");
            view->_loginButton = Filled("LoginButton", g, {860, 110}, {0, -450}, SECONDARY, "ALREADY USER",
                                        &view->_loginLabel);

            // Same size and place as the general panel: the two steps overlap, and one of them is
            // inactive at a time.
            Engine::GameObject* password = Element("PasswordPanel", top, {1000, 1400}, {0, 0});
            view->_passwordPanelAnimation = password;
            Engine::Transform* p = password->transform();
            view->_passwordText = Words("PasswordText", p, {860, 60}, {0, 560}, 34, "PASSWORD");
            view->_passwordInputField = Password("PasswordField", p, {0, 470});
            view->_repeatPasswordText = Words("RepeatPasswordText", p, {860, 60}, {0, 370}, 34, "REPEAT");
            view->_repeatPasswordInputField = Password("RepeatPasswordField", p, {0, 280});
            view->_passwordInfoText = Words("PasswordInfo", p, {860, 60}, {0, 180}, 30, "CONDITIONS");
            view->_passwordCondition1 =
                Mark("Condition1", p, {-400, 100}, &view->_passwordCondition1Text, "8+ CHARACTERS");
            view->_passwordCondition2 =
                Mark("Condition2", p, {-400, 20}, &view->_passwordCondition2Text, "a A 1");
            view->_registerButton =
                Filled("RegisterButton", p, {860, 120}, {0, -120}, view->_disableButtonSprite, "REGISTER",
                       &view->_registerButtonText);
            password->SetActive(false);

            // The error line and the support panel below hang on the container and not on a step's
            // panel, so switching steps does not hide them.
            view->errorText = Words("ErrorText", top, {860, 70}, {0, -640}, 34, "");
            view->errorText->SetColor({1, 0.35f, 0.35f, 1});
            Engine::GameObject* support = Element("SupportPanel", top, {1000, 140}, {0, -800});
            view->_supportPanelAnimation = support;
            view->_contactSupportButton = Filled("SupportButton", support->transform(), {860, 100}, {},
                                                 SECONDARY, "SUPPORT", &view->_contactSupportText);
        },
        true);
}

}  // namespace VEDErire
