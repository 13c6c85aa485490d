#pragma once

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Code/UI/Core/UIEvents.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

class DataManager;
class LocalizationManager;
class PopUp;
class PopupsDatabase;
class UIManager;

// Shows the lobby's popups: each template is made once into a hidden pool, and at most one popup
// is on screen, over a dimmer, in a layer above the views and the side menus. A short history of
// names serves the popups' back buttons. A request is dropped while a web page is open over the
// app, waits while a popup plays its exit or a layout animation plays (a later request replaces a
// waiting one), and replaces a popup on screen at once without its close event.
class PopsManager {
public:
    static constexpr int HISTORY_SIZE = 10;
    static constexpr int SORTING_ORDER = 4;
    static constexpr const char* ROOT_NAME = "Popups";
    static constexpr const char* ACCEPT = "#ACCEPT";

    // A request waiting for the popup on screen to close or for a layout animation to end.
    struct PendingPopUp {
        std::string PopupType;
        bool IsNew = true;
        bool HasBackgroundFade = true;
    };

    PopsManager(UIManager* ui, const PopupsDatabase* database);
    ~PopsManager();
    PopsManager(const PopsManager&) = delete;
    PopsManager& operator=(const PopsManager&) = delete;

    // Builds the visible root, its layer and dimmer, and the pool (a link of the UI manager's
    // deployment chain: raises the root, item and manager events).
    void Deploy();
    // The first pooled popup of that name, else none.
    PopUp* GetPopup(const std::string& popupType) const;

    void OpenPopup(const std::string& popupType, bool isNew, bool hasBackgroundFade);
    // Hands the arguments to the popup asked for last: the one waiting behind a close, else the one
    // waiting for a layout animation, else the one on screen.
    void Populate(const std::vector<std::any>& args);
    void HidePopup(bool force, bool invokeOnClose);
    void ClosePopUp();
    // The popups' back buttons: the previous popup of the history again (through its Init), or an
    // animated close when there is none.
    void GoBack();
    void ForceClose(bool invokeOnClose);
    // The platform UI is left: closes any popup and forgets the history.
    void Reset();
    void ClearHistory();
    void OnLayoutAnimation(bool active);
    // The popup's entrance has ended.
    void OnPopUpVisible();
    void FadeOutBackground();

    // Stock dialogs.
    void ShowAlertPopupLocalized(const std::string& title, const std::string& description,
                                 const std::string& buttonText, bool useForceClose);
    // Title, description and button are text keys.
    void ShowAlertPopup(const std::string& title, const std::string& description,
                        const std::string& buttonText, bool useForceClose);
    void ShowDefaultError();
    void ShowCriticalError(bool useForceClose);
    void ShowNoNetworkPopup();
    void ShowConfirmPopupLocalized(const std::string& title, const std::string& description,
                                   UIEvents::ConfirmSent confirmEvent, std::function<void()> backEvent,
                                   const std::string& confirmButtonText, bool showBackButton,
                                   bool showDeclineButton, std::function<void()> declineEvent,
                                   const std::string& declineButtonText);
    // Title, description, button and decline texts are text keys.
    void ShowConfirmPopup(const std::string& title, const std::string& description,
                          UIEvents::ConfirmSent confirmEvent, std::function<void()> backEvent,
                          const std::string& buttonText, bool showBackButton, bool showDeclineButton,
                          std::function<void()> declineEvent, const std::string& declineButtonText);
    void ShowConfirmNoNetworkPopup(UIEvents::ConfirmSent confirmEvent);
    void ShowDatePicker(std::function<void()> confirmSuccessAction);
    // With checkRegisterUser and a birth date already given, runs the action and opens nothing.
    void ShowDatePickerPopup(std::function<void()> confirmSuccessAction, bool checkRegisterUser);
    void ShowWalletPopUp(const std::vector<std::any>& args, std::function<void()> goBack);

    // The popup asked for last, on screen or waiting, so that a caller can set it up at once.
    PopUp* Current() const;
    Engine::GameObject* Container() const { return popups.Get(); }
    Engine::GameObject* BackGroundFade() const { return m_backGroundFade.Get(); }
    const std::vector<Engine::Ref<PopUp>>& PopsInPool() const { return _popsInPool; }
    // The names of the history, bottom first, up to the top entry.
    std::vector<std::string> History() const;
    int HistoryIndex() const { return _historyIndex; }
    bool IsClosing() const { return _closing; }

    // Raised with false when a popup has become visible and with true once a popup has closed.
    Engine::Event<bool> OnPopUpVisibilityChanged;

private:
    std::string Localized(const std::string& key, bool toUpper) const;
    // The app manager's data and texts, looked up when needed: the lobby may outlive the manager.
    static DataManager* Data();
    // Moves the top one place up; a full history drops its oldest entry instead of writing past it.
    void PushHistory();
    void Show(const std::string& popupType, bool isNew, bool hasBackgroundFade);

    UIManager* _uiManager;
    const PopupsDatabase* _database;
    Engine::Ref<Engine::GameObject> popups;
    Engine::Ref<Engine::RectTransform> _activePopupRT;
    Engine::Ref<Engine::RectTransform> _popupsPoolRT;
    Engine::Ref<Engine::GameObject> m_backGroundFade;
    std::vector<std::string> _history;
    int _historyIndex = -1;
    std::vector<Engine::Ref<PopUp>> _popsInPool;
    Engine::Ref<PopUp> _currentPopup;
    bool _closing = false;
    bool _pendingOpen = false;
    std::optional<PendingPopUp> _pendingPopUp;
    Engine::Ref<PopUp> _nextPopUp;
    bool _isAnimationRunning = false;
    std::optional<PendingPopUp> _pendingAnimationPopUp;
    Engine::Ref<PopUp> _animationPopUp;
};

}  // namespace VEDErire
