/*
 * Drives the two buttons at the end of the play list: one takes a tournament code, the other opens
 * the social view. A typed code passes through a chain of callbacks: input popup, location check,
 * the facade's request, an alert, and finally a scroll of the parent list to the added record. A
 * player without an email is led to registration instead. Between these steps the footer waits on
 * events shared with other code, so every wait keeps a listener id, with 0 meaning none, and must
 * be ended on each way out. Start has to run before the buttons do anything, since it fetches the
 * services and connects the clicks.
 */
#include "Code/Lobby/Play/LayoutPlayFooter.h"

#include <algorithm>

#include "Code/Constants/PopupTypes.h"
#include "Code/Constants/ViewTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/GeolocationData.h"
#include "Code/Core/GeolocationGPS.h"
#include "Code/Core/GeolocationUpdating.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/TournamentRecords.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Lobby/Play/LayoutPlay.h"
#include "Code/Lobby/PlayFacade.h"
#include "Code/Lobby/PlayModes/MatchesAndTournamentsFactory.h"
#include "Code/Server/ErrorManager.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopsManager.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/WidgetBuild.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {
namespace {

// Codes are compared by the server in lower case; letters outside ASCII pass as typed.
std::string LowerCase(std::string text) {
    // Taking the byte as unsigned char and testing A to Z by hand keeps the result independent of
    // the locale. 'A' is 65 and becomes 97, 'a', so "AB7x" turns into "ab7x"; bytes above 127 fall
    // outside the range and multi-byte letters stay intact.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : static_cast<char>(c);
    });
    return text;
}

}  // namespace

Engine::Template LayoutPlayFooter::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutPlayFooter",
        [](Engine::GameObject& root) {
            using namespace WidgetBuild;
            if (auto* rt = dynamic_cast<Engine::RectTransform*>(root.transform()))
                rt->SetSizeDelta({1000, 200});
            root.AddComponent<Engine::Image>()->SetColor({0.1f, 0.12f, 0.2f, 1});
            auto* footer = root.AddComponent<LayoutPlayFooter>();
            Engine::Text* codeLabel = nullptr;
            // Both buttons are 440 wide and sit at x -240 and 240, so their centres are 480 apart
            // and 40 units stay free between them.
            Engine::Button* code =
                TextButton("MatchCodeButton", root.transform(), {440, 120}, {-240, 0}, &codeLabel);
            code->GetComponent<Engine::Image>()->SetColor({0.2f, 0.45f, 0.8f, 1});
            codeLabel->SetText("TOURNAMENT CODE");
            codeLabel->SetFontSize(30);
            codeLabel->SetColor(Engine::Color::White());
            Engine::Text* friendsLabel = nullptr;
            Engine::Button* friends =
                TextButton("HowPlayButton", root.transform(), {440, 120}, {240, 0}, &friendsLabel);
            friends->GetComponent<Engine::Image>()->SetColor({0.25f, 0.6f, 0.35f, 1});
            friendsLabel->SetText("FRIENDS");
            friendsLabel->SetFontSize(30);
            friendsLabel->SetColor(Engine::Color::White());
            // The component finds its widgets only through these four references; Start and
            // Localize skip whichever is empty.
            footer->_matchCodeButton = code;
            footer->_matchCodeText = codeLabel;
            footer->_howPlayButton = friends;
            footer->_howPlayText = friendsLabel;
        },
        true);
}

void LayoutPlayFooter::Localize() {
    if (Engine::Text* text = _matchCodeText.Get()) text->SetText(Localized("#CODE_TOURNAMENT_ITEM", true));
    if (Engine::Text* text = _howPlayText.Get()) text->SetText(Localized("#LAYOUT_FRIENDS_TITLE", true));
}

// Works before Start too: while the member is still null, the manager is looked up from the app
// for this call and not kept. With no manager at all the result is an empty string, which Localize
// would then write into the labels.
std::string LayoutPlayFooter::Localized(const std::string& key, bool upper) const {
    LocalizationManager* texts = _localizationManager;
    if (!texts)
        if (ZUVManager* app = ZUVManager::Instance()) texts = app->GetLocalizationManager();
    return texts ? texts->GetLocalizedText(key, upper) : std::string();
}

// Every service may stay null, so the handlers check each one before use. _geolocation points into
// the app config and is not owned here; it is usable only as long as that config exists.
void LayoutPlayFooter::TakeServices() {
    _zuvManager = ZUVManager::Instance();
    if (!_zuvManager) return;
    _localizationManager = _zuvManager->GetLocalizationManager();
    _dataManager = _zuvManager->GetDataManager();
    if (UIManager* ui = _zuvManager->GetUIManager()) {
        _popsManager = ui->popsManager();
        _viewsManager = ui->viewManager();
    }
    ConfigAppData* config = _dataManager ? _dataManager->AppConfig() : nullptr;
    _geolocation = config ? &config->geo : nullptr;
}

void LayoutPlayFooter::Start() {
    TakeServices();
    _layoutPlay = GetComponentInParent<LayoutPlay>(true);
    if (Engine::Button* button = _matchCodeButton.Get())
        button->onClick.Add(this, &LayoutPlayFooter::OpenCodeEntry);
    if (Engine::Button* button = _howPlayButton.Get())
        button->onClick.Add(this, &LayoutPlayFooter::OpenFriends);
}

void LayoutPlayFooter::OnDestroy() {
    if (Engine::Button* button = _matchCodeButton.Get()) button->onClick.Clear();
    if (Engine::Button* button = _howPlayButton.Get())
        button->onClick.Remove(this, &LayoutPlayFooter::OpenFriends);
    // The input and server-error events are static and outlive the footer, and their handlers
    // capture a bare this. Leaving one registered would call into a destroyed object.
    StopListeningInput();
    StopListeningServerErrors();
    if (PopUp* alert = m_addedAlert.Get()) alert->OnClose().Remove(m_addedAlertCloseListener);
    m_addedAlertCloseListener = 0;
}

void LayoutPlayFooter::OpenFriends() {
    if (_viewsManager) _viewsManager->OpenView(ViewTypes::SOCIAL, true, true);
}

void LayoutPlayFooter::OpenCodeEntry() {
    if (!_popsManager || !_dataManager) return;
    if (_dataManager->GetPlayerData().email.empty()) {
        // Registration first; the birth date, when missing, before the prompt.
        Engine::Ref<LayoutPlayFooter> self(this);
        _popsManager->ShowDatePickerPopup(
            [self] {
                if (LayoutPlayFooter* footer = self.Get()) footer->ShowRegisterPrompt();
            },
            true);
        return;
    }
    // A popup opened again replaces the earlier wait: one answer, one handler.
    StopListeningInput();
    m_inputListener = UIEvents::OnInputSent.Add([this](const std::string& code) { OnCodeEntered(code); });
    _popsManager->OpenPopup(PopupTypes::INPUT, true, true);
    // The close listener goes only on a popup that really is the input one. Closing it without
    // sending a code ends the wait; otherwise text sent later from another use of the same popup
    // would be taken as a tournament code.
    if (PopUp* input = _popsManager->Current(); input && input->Type == PopupTypes::INPUT) {
        m_inputPopup = input;
        m_inputCloseListener = input->OnClose().Add([this] { StopListeningInput(); });
    }
    _popsManager->Populate({Localized("#POPUP_INPUT_CODE_TOURNAMENT_TITLE", true),
                            Localized("#POPUP_INPUT_CODE_TOURNAMENT_TEXT", false)});
}

// May be called at any time and repeatedly: the ids are zeroed, so a second call does nothing. It
// runs after an answer, on close, before a new wait and on destruction.
void LayoutPlayFooter::StopListeningInput() {
    if (m_inputListener) UIEvents::OnInputSent.Remove(m_inputListener);
    m_inputListener = 0;
    if (PopUp* input = m_inputPopup.Get(); input && m_inputCloseListener)
        input->OnClose().Remove(m_inputCloseListener);
    m_inputCloseListener = 0;
    m_inputPopup = nullptr;
}

void LayoutPlayFooter::StopListeningServerErrors() {
    if (m_serverErrorListener) ErrorManager::OnServerError.Remove(m_serverErrorListener);
    m_serverErrorListener = 0;
}

void LayoutPlayFooter::ShowRegisterPrompt() {
    if (!_popsManager) return;
    Engine::Ref<LayoutPlayFooter> self(this);
    _popsManager->ShowConfirmPopup(
        "#WARNING", "#ONLY_REGISTERED",
        [self] {
            if (LayoutPlayFooter* footer = self.Get()) footer->GoToRegister();
        },
        {}, "#REGISTER", true, false, {}, "#CANCEL");
}

void LayoutPlayFooter::GoToRegister() {
    // The UI is hidden before the register view is opened; in the opposite order the new view
    // could be hidden along with the rest.
    if (UIManager* ui = _zuvManager ? _zuvManager->GetUIManager() : nullptr) ui->HideAllUI();
    if (_viewsManager) _viewsManager->OpenRegister(nullptr);
}

void LayoutPlayFooter::OnCodeEntered(const std::string& code) {
    StopListeningInput();
    StopListeningServerErrors();
    // Registered before locating and sending, so an error raised during the request finds its
    // handler. From here each path that ends without a request must remove it, or a later
    // unrelated server error would be shown as the answer to this code.
    m_serverErrorListener =
        ErrorManager::OnServerError.Add([this](const FullLocalizedError& error) { OnServerError(error); });
    // Kept in a member because AddCode may run only later, from the location callback.
    _currentCode = LowerCase(code);
    if (_geolocation && _geolocation->IsCompleteGeoData()) {
        AddCode();
        return;
    }
    GeolocationGPS* gps = _zuvManager ? _zuvManager->geoLocalization() : nullptr;
    if (!gps) {
        Log::Show("LayoutPlayFooter: no location service to locate the player", Log::LogType::WARNING);
        StopListeningServerErrors();
        return;
    }
    // The weak pointer tells the callback whether the footer still exists; it must be tested
    // before any member is touched.
    const std::weak_ptr<int> alive = m_alive;
    gps->TakeLocalization(
        [this, alive](bool success) {
            if (alive.expired()) return;
            if (!success) {
                StopListeningServerErrors();
                return;
            }
            // With a position obtained, the running location update is stopped and the by-IP mark
            // cleared before the code is sent.
            if (GeolocationUpdating* updating = _dataManager ? _dataManager->GeoLocUpdating() : nullptr)
                updating->Stop();
            if (_geolocation) _geolocation->IsGeolocationByIp = false;
            AddCode();
        },
        true, true);
}

void LayoutPlayFooter::AddCode() {
    PlayFacade* facade = _dataManager ? _dataManager->GetPlayFacade() : nullptr;
    if (!facade) {
        StopListeningServerErrors();
        return;
    }
    const std::weak_ptr<int> alive = m_alive;
    facade->AddTournamentCode(_currentCode,
                              [this, alive](bool success, std::shared_ptr<TournamentModeData> record) {
                                  if (!alive.expired()) OnCodeAdded(success, std::move(record));
                              });
}

void LayoutPlayFooter::OnCodeAdded(bool success, std::shared_ptr<TournamentModeData> record) {
    // A failure announced by the server was shown by the error handler, which ran first; one
    // without an announcement (an unreadable record) leaves no handler behind either.
    StopListeningServerErrors();
    if (!success || !record || !_popsManager) return;
    _tournamentAdded = record;
    // Only a record belonging to the Events section gets the event texts; a record of any other
    // section is announced as a tournament.
    const bool isEvent = MatchesAndTournamentsFactory::SectionOf(*record) == PlaySectionType::Events;
    _popsManager->ShowAlertPopup(
        isEvent ? "#EVENTS" : "#TOURNAMENTS",
        isEvent ? "#POP_EVENT_SEARCH_BY_CODE_ADDED" : "#POP_TOURNAMENT_SEARCH_BY_CODE_ADDED",
        PopsManager::ACCEPT, false);
    PopUp* alert = _popsManager->Current();
    if (!alert || alert->Type != PopupTypes::ALERT) return;
    // An earlier alert still open loses its listener, so that only closing the newest one moves
    // the list.
    if (PopUp* earlier = m_addedAlert.Get(); earlier && m_addedAlertCloseListener)
        earlier->OnClose().Remove(m_addedAlertCloseListener);
    m_addedAlert = alert;
    m_addedAlertCloseListener = alert->OnClose().Add([this] { FocusOnAdded(); });
}

// Runs when the alert closes. The listener is dropped first and the record released last, so one
// added code scrolls the list once. The scroll is asked for without movement, and when no section
// holds the record DoFocusTo returns false, which is ignored here.
void LayoutPlayFooter::FocusOnAdded() {
    if (PopUp* alert = m_addedAlert.Get(); alert && m_addedAlertCloseListener)
        alert->OnClose().Remove(m_addedAlertCloseListener);
    m_addedAlertCloseListener = 0;
    m_addedAlert = nullptr;
    if (LayoutPlay* play = _layoutPlay.Get(); play && _tournamentAdded)
        play->DoFocusTo(*_tournamentAdded, false, FOCUS_TIME);
    _tournamentAdded.reset();
}

void LayoutPlayFooter::OnServerError(const FullLocalizedError& error) {
    // Only the first error after a code is shown. The listener goes before the popup opens, and
    // the later call in OnCodeAdded then finds nothing to remove.
    StopListeningServerErrors();
    if (_popsManager)
        _popsManager->ShowAlertPopupLocalized(Localized("#OPS", true), error.ErrorDescription,
                                              PopsManager::ACCEPT, false);
}

}  // namespace VEDErire
