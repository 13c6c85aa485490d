/*
 * Shows one popup at a time out of a pool built by Deploy and keeps a history for stepping back.
 * OpenPopup either shows the popup at once or parks the request, behind a running close or behind
 * a layout animation; ClosePopUp and OnLayoutAnimation later send the parked request through
 * OpenPopup again. Show moves a popup from the pool to the active root and ClosePopUp moves it
 * back. The stock dialogs open a popup and then call Populate, which reaches a parked popup as
 * well as a shown one.
 */
#include "Code/UI/Core/PopsManager.h"

#include <algorithm>

#include "Code/Analytics/AnalyticsConnector.h"
#include "Code/Constants/PopupTypes.h"
#include "Code/Core/DataManager.h"
#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/Core/PlayerData.h"
#include "Code/Core/ZUVManager.h"
#include "Code/Core/ZuvEvents.h"
#include "Code/UI/Animations/ShowPopUpAnimation.h"
#include "Code/UI/Core/PopUp.h"
#include "Code/UI/Core/PopupHandOver.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Localization/LocalizationManager.h"
#include "Code/UI/Shell/PopUpBackgroundFade.h"
#include "Code/Wallet/OpenWalletPopUp.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"

namespace VEDErire {

// The history gets all its slots here, because Show writes into it by index.
PopsManager::PopsManager(UIManager* ui, const PopupsDatabase* database)
    : _uiManager(ui), _database(database), _history(HISTORY_SIZE) {
    ZuvEvents::OnZuvExit.Add(this, &PopsManager::Reset);
    EventsManager::OnLayoutAnimationPlay.Add(this, &PopsManager::OnLayoutAnimation);
}

// Both events hold a pointer to this manager, so it must be taken out before it goes.
PopsManager::~PopsManager() {
    ZuvEvents::OnZuvExit.Remove(this, &PopsManager::Reset);
    EventsManager::OnLayoutAnimationPlay.Remove(this, &PopsManager::OnLayoutAnimation);
}

void PopsManager::Deploy() {
    Engine::Transform* uiRoot = _uiManager ? _uiManager->transform() : nullptr;
    Engine::GameObject* root = ScreenRoots::CreateStretched(ROOT_NAME, uiRoot);
    root->SetLayer(ScreenRoots::UI_LAYER);
    popups = root;
    _activePopupRT = ScreenRoots::Rect(root);
    // A second root of the same name, under the UI manager's pool, holds the popups that are not
    // showing.
    _popupsPoolRT = ScreenRoots::Rect(ScreenRoots::CreateStretched(ROOT_NAME, _uiManager->PoolTransform()));
    UIEvents::Trigger_RootItemDeployed();

    auto* layer = root->AddComponent<Engine::Canvas>();
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(SORTING_ORDER);
    root->AddComponent<Engine::GraphicRaycaster>();

    // Made before any popup is placed under this root, and left off until Show needs it.
    if (_uiManager->BackgroundPopupFace) {
        Engine::GameObject* fade = Engine::Instantiate(_uiManager->BackgroundPopupFace, root->transform());
        fade->SetActive(false);
        m_backGroundFade = fade;
    }

    if (_database) {
        for (const PopupId& entry : _database->PopupIds) {
            // An entry without a template is logged and passed over; the loop goes on, so one bad
            // entry does not stop the rest of the pool from being built.
            if (!entry.Popup) {
                Log::Show("PopsManager: the popup \"" + entry.Name + "\" has no template",
                          Log::LogType::ERROR);
                continue;
            }
            Engine::GameObject* go = Engine::Instantiate(entry.Popup, _popupsPoolRT.Get());
            go->SetName(entry.Popup.name());
            PopUp* popup = go->GetComponent<PopUp>();
            if (!popup) {
                Log::Show("PopsManager: the template of \"" + entry.Name + "\" carries no popup",
                          Log::LogType::ERROR);
            } else {
                // Lookups go by this name from the database, not by the object's name, which comes
                // from the template.
                popup->Type = entry.Name;
                _popsInPool.emplace_back(popup);
            }
            UIEvents::Trigger_ItemDeployed();
        }
    }
    UIEvents::Trigger_ManagerDeployed();
}

// The first popup of that name wins when there are duplicates. Gives null for an unknown name, and
// destroyed popups are passed over.
PopUp* PopsManager::GetPopup(const std::string& popupType) const {
    for (const Engine::Ref<PopUp>& popup : _popsInPool)
        if (popup && popup->Type == popupType) return popup.Get();
    return nullptr;
}

// Popups parked by OpenPopup come before the one on screen, so a caller can open a popup and then
// reach it here although it has to wait.
PopUp* PopsManager::Current() const {
    if (PopUp* waiting = _animationPopUp.Get()) return waiting;
    if (PopUp* next = _nextPopUp.Get()) return next;
    return _currentPopup.Get();
}

void PopsManager::OpenPopup(const std::string& popupType, bool isNew, bool hasBackgroundFade) {
    Log::Show("PopsManager: open \"" + popupType + "\"" + (isNew ? "" : " again"));
    // While a web view is open the request is dropped, not parked.
    if (DataManager* data = Data(); data && data->IsWebViewOpen) return;
    // A closing animation is still running, so the request waits for ClosePopUp. There is one slot
    // and the last request wins: if B and then C are asked for while A closes, only C opens.
    if (_closing) {
        _nextPopUp = GetPopup(popupType);
        _pendingOpen = true;
        _pendingPopUp = PendingPopUp{popupType, isNew, hasBackgroundFade};
        return;
    }
    // Waits until OnLayoutAnimation reports the end of the animation. This slot is separate from
    // the one used behind a close, and here too a later request replaces an earlier one.
    if (_isAnimationRunning) {
        _animationPopUp = GetPopup(popupType);
        _pendingAnimationPopUp = PendingPopUp{popupType, isNew, hasBackgroundFade};
        return;
    }
    // Replaces the shown popup. The forced hide skips the closing animation and the close event
    // and calls ClosePopUp directly, which finds the parked request and opens it, so the new popup
    // is already up when this call returns. The request must be parked before the hide for that to
    // work.
    if (_currentPopup) {
        _nextPopUp = GetPopup(popupType);
        _pendingOpen = true;
        _pendingPopUp = PendingPopUp{popupType, isNew, hasBackgroundFade};
        HidePopup(true, false);
        return;
    }
    Show(popupType, isNew, hasBackgroundFade);
}

void PopsManager::Show(const std::string& popupType, bool isNew, bool hasBackgroundFade) {
    // The popup is no longer waiting; from here on Current and Populate must find it as the shown
    // one.
    _nextPopUp = nullptr;
    PopUp* popup = GetPopup(popupType);
    // A name not in the pool opens nothing: no dimmer over an empty screen either.
    if (!popup) return;
    ShowPopUpAnimation* animation = popup->GetComponent<ShowPopUpAnimation>();
    Engine::GameObject* go = popup->gameObject();
    // The popup changes parents while switched off, and is switched on again only at its new
    // place.
    go->SetActive(false);
    ScreenRoots::PlaceUnder(go, _activePopupRT.Get());
    go->SetActive(true);
    _currentPopup = popup;
    // A request that is not new on an empty history (a back step that waited behind a close while
    // the history was cleared) would write before the first entry: it counts as new.
    if (isNew || _historyIndex < 0) PushHistory();
    popup->Init();
    // PushHistory has moved the index to a free slot for a new popup. For a back step the index
    // already stands on the entry, and the same name is written again.
    _history[static_cast<std::size_t>(_historyIndex)] = popupType;
    if (PopUp* current = Current()) current->AnalyzeShow();
    if (animation) animation->Show();

    if (Engine::GameObject* fade = m_backGroundFade.Get()) {
        fade->SetActive(hasBackgroundFade);
        // The same fade object serves every popup, so what FadeOutBackground did to it during an
        // earlier one is undone here.
        if (auto* dimmer = fade->GetComponent<PopUpBackgroundFade>()) dimmer->Reset();
    }
    // The event carries false when a popup has come up and true when it has gone. With an
    // animation, Show does not raise it; OnPopUpVisible does.
    if (!animation) OnPopUpVisibilityChanged.Invoke(false);
}

// Makes room for one more name and leaves the index on it; the caller writes the name. With three
// slots holding A, B, C and the index at 2, the slots become B, C and an empty one, and the index
// stays 2.
void PopsManager::PushHistory() {
    if (_historyIndex + 1 < HISTORY_SIZE) {
        ++_historyIndex;
        return;
    }
    // Full: the oldest name goes, the top stays at the last place.
    std::rotate(_history.begin(), _history.begin() + 1, _history.end());
    _history.back().clear();
}

// A parked popup gets the arguments before its Init has run, so a Populate override must not count
// on Init having come first. With no popup at all the arguments are dropped.
void PopsManager::Populate(const std::vector<std::any>& args) {
    if (PopUp* next = _nextPopUp.Get())
        next->Populate(args);
    else if (PopUp* waiting = _animationPopUp.Get())
        waiting->Populate(args);
    else if (PopUp* current = _currentPopup.Get())
        current->Populate(args);
}

void PopsManager::HidePopup(bool force, bool invokeOnClose) {
    PopUp* popup = _currentPopup.Get();
    if (!popup || popup->Type.empty()) return;
    if (invokeOnClose) {
        popup->OnClose().Invoke();
        // A close listener that opened another popup has closed this one already (the new one
        // replaced it); closing now would close the new one.
        if (_currentPopup.Get() != popup) return;
    }
    ShowPopUpAnimation* animation = popup->GetComponent<ShowPopUpAnimation>();
    // Without an animation, or when forced, the popup is gone when this returns. Otherwise it
    // stays the current one until the animation's callback runs ClosePopUp.
    if (!animation || force) {
        ClosePopUp();
        return;
    }
    // Set before the animation starts, so that requests made while it runs are parked.
    _closing = true;
    animation->SetCallbackOnClose([this] { ClosePopUp(); });
    animation->Hide();
}

void PopsManager::ClosePopUp() {
    if (PopUp* popup = _currentPopup.Get()) {
        Engine::GameObject* go = popup->gameObject();
        go->SetActive(false);
        ScreenRoots::PlaceUnder(go, _popupsPoolRT.Get());
        go->SetActive(true);
        popup->AnalyzeHide();
    }
    _currentPopup = nullptr;
    if (Engine::GameObject* fade = m_backGroundFade.Get()) fade->SetActive(false);
    // After an animated close _closing is still true here, so a popup opened by a listener is
    // parked and then served by the block below.
    OnPopUpVisibilityChanged.Invoke(true);
    _closing = false;
    if (_pendingOpen) {
        // The request is copied and its slot emptied before OpenPopup runs, because OpenPopup can
        // park a request again and a later reset would lose it.
        const PendingPopUp pending = _pendingPopUp.value_or(PendingPopUp{});
        _pendingPopUp.reset();
        _pendingOpen = false;
        OpenPopup(pending.PopupType, pending.IsNew, pending.HasBackgroundFade);
    }
}

// Steps to the entry below the current one. With A and B in the history, the first call reopens A
// as not new, so no entry is added; the second finds nothing below A and hides it without raising
// the close event.
void PopsManager::GoBack() {
    --_historyIndex;
    if (_historyIndex < 0) {
        // Put back to -1, so repeated calls on an empty history do not push the index further
        // down.
        _historyIndex = -1;
        HidePopup(false, false);
        return;
    }
    // A copy, because the history can be written or cleared while the popup is being opened.
    const std::string entry = _history[static_cast<std::size_t>(_historyIndex)];
    if (!entry.empty()) OpenPopup(entry, false, true);
}

// Closes without the animation and forgets the way back, unlike Reset, which lets a closing
// animation play.
void PopsManager::ForceClose(bool invokeOnClose) {
    HidePopup(true, invokeOnClose);
    ClearHistory();
}

void PopsManager::Reset() {
    HidePopup(false, false);
    ClearHistory();
}

// Empties the names but keeps the slots, which Show and PushHistory rely on.
void PopsManager::ClearHistory() {
    for (std::string& entry : _history) entry.clear();
    _historyIndex = -1;
}

void PopsManager::OnLayoutAnimation(bool active) {
    // Lowered before the parked request is opened; otherwise OpenPopup would park it again.
    _isAnimationRunning = active;
    if (active || !_pendingAnimationPopUp) return;
    const PendingPopUp pending = *_pendingAnimationPopUp;
    OpenPopup(pending.PopupType, pending.IsNew, pending.HasBackgroundFade);
    _animationPopUp = nullptr;
    _pendingAnimationPopUp.reset();
}

void PopsManager::OnPopUpVisible() {
    OnPopUpVisibilityChanged.Invoke(false);
}

// Only starts the dimmer's fade; the fade object itself is switched off by ClosePopUp.
void PopsManager::FadeOutBackground() {
    if (Engine::GameObject* fade = m_backGroundFade.Get())
        if (auto* dimmer = fade->GetComponent<PopUpBackgroundFade>()) dimmer->FadeOut();
}

std::vector<std::string> PopsManager::History() const {
    // Copies the entries up to the current one. Names left above the index after a back step are
    // not included, and an index of -1 gives an empty list.
    return std::vector<std::string>(_history.begin(), _history.begin() + (_historyIndex + 1));
}

DataManager* PopsManager::Data() {
    ZUVManager* app = ZUVManager::Instance();
    return app ? app->GetDataManager() : nullptr;
}

std::string PopsManager::Localized(const std::string& key, bool toUpper) const {
    ZUVManager* app = ZUVManager::Instance();
    LocalizationManager* texts = app ? app->GetLocalizationManager() : nullptr;
    // Without a localization manager the key itself is the text.
    return texts ? texts->GetLocalizedText(key, toUpper) : key;
}

// ---------------------------------------------------------------- stock dialogs

void PopsManager::ShowAlertPopupLocalized(const std::string& title, const std::string& description,
                                          const std::string& buttonText, bool useForceClose) {
    // The texts arrive translated, except that the button may still be the ACCEPT key, which is
    // translated here.
    const std::string button = buttonText == ACCEPT ? Localized(buttonText, true) : buttonText;
    OpenPopup(PopupTypes::ALERT, true, true);
    // Comes after OpenPopup, which settles which popup Populate reaches, whether it is shown or
    // parked.
    Populate({title, description, button});
    if (PopUp* current = Current()) current->useForceClose = useForceClose;
}

void PopsManager::ShowAlertPopup(const std::string& title, const std::string& description,
                                 const std::string& buttonText, bool useForceClose) {
    ShowAlertPopupLocalized(Localized(title, true), Localized(description, false),
                            Localized(buttonText, true), useForceClose);
}

void PopsManager::ShowDefaultError() {
    ShowAlertPopup("#ERROR", "#ERROR_GENERAL", ACCEPT, false);
}

void PopsManager::ShowCriticalError(bool useForceClose) {
    ShowAlertPopup("#OPS", "#CRITICAL_ERROR", ACCEPT, useForceClose);
    ZUVManager* app = ZUVManager::Instance();
    AnalyticsConnector* analytics = app ? app->analytics() : nullptr;
    if (!analytics) return;
    // The report names the view open under the popup, or an empty text without a views manager.
    ViewsManager* views = _uiManager ? _uiManager->viewManager() : nullptr;
    analytics->SendEngagementEventWithProperty("Popup_Error", "CurrentView",
                                               views ? views->CurrentType() : std::string(), false, false);
}

void PopsManager::ShowNoNetworkPopup() {
    ShowAlertPopup("#OPS", "#NOT_NETWORK", ACCEPT, false);
}

void PopsManager::ShowConfirmPopupLocalized(const std::string& title, const std::string& description,
                                            UIEvents::ConfirmSent confirmEvent,
                                            std::function<void()> backEvent,
                                            const std::string& confirmButtonText, bool showBackButton,
                                            bool showDeclineButton, std::function<void()> declineEvent,
                                            const std::string& declineButtonText) {
    const std::string decline =
        declineButtonText == ACCEPT ? Localized(declineButtonText, true) : declineButtonText;
    OpenPopup(PopupTypes::CONFIRM, true, true);
    // The popup receives these by position, and std::any gives a value back only as the exact type
    // stored, so a change of order or type here must be matched where the popup reads them.
    Populate({title, description, confirmButtonText, std::move(confirmEvent), std::move(backEvent),
              showBackButton, showDeclineButton, std::move(declineEvent), decline});
}

void PopsManager::ShowConfirmPopup(const std::string& title, const std::string& description,
                                   UIEvents::ConfirmSent confirmEvent, std::function<void()> backEvent,
                                   const std::string& buttonText, bool showBackButton, bool showDeclineButton,
                                   std::function<void()> declineEvent, const std::string& declineButtonText) {
    ShowConfirmPopupLocalized(Localized(title, true), Localized(description, false), std::move(confirmEvent),
                              std::move(backEvent), Localized(buttonText, true), showBackButton,
                              showDeclineButton, std::move(declineEvent), Localized(declineButtonText, true));
}

void PopsManager::ShowConfirmNoNetworkPopup(UIEvents::ConfirmSent confirmEvent) {
    // Offers confirm and back but no decline button, so the decline action is empty.
    ShowConfirmPopup("#OPS", "#NOT_NETWORK", std::move(confirmEvent), {}, ACCEPT, true, false, {}, "#CANCEL");
}

void PopsManager::ShowDatePicker(std::function<void()> confirmSuccessAction) {
    OpenPopup(PopupTypes::CONFIRM_BIRTHDAY, true, true);
    // The cast gives null when there is no popup or it does not take such an action; the action is
    // then dropped.
    if (auto* picker = dynamic_cast<IConfirmSuccessful*>(Current()))
        picker->SetConfirmSuccessful(std::move(confirmSuccessAction));
}

void PopsManager::ShowDatePickerPopup(std::function<void()> confirmSuccessAction, bool checkRegisterUser) {
    DataManager* data = Data();
    // A player whose birth date is known skips the dialog and the action runs at once. Without a
    // data manager the date is asked for.
    if (checkRegisterUser && data && !data->GetPlayerData().birthDate.empty()) {
        if (confirmSuccessAction) confirmSuccessAction();
        return;
    }
    ShowDatePicker(std::move(confirmSuccessAction));
}

void PopsManager::ShowWalletPopUp(const std::vector<std::any>& args, std::function<void()> goBack) {
    OpenWalletPopUp(this).OpenWallet(args, std::move(goBack));
}

}  // namespace VEDErire
