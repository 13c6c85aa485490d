#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"

namespace VEDErire {

// A pooled full-screen view, named by its type; m_owner is the view it returns to.
struct View {
    std::string type;
    std::string m_owner;
    bool visible = false;
};

// Opens the lobby's views by name and keeps the history. The views' contents come with the screens.
class ViewsManager {
public:
    // The pooled view of that type, made on first use.
    View* GetView(const std::string& type);
    // Hides the current view and shows the one of that type.
    void OpenView(const std::string& type, bool isNew = false, bool clearFriendId = true);
    // Hides the current view; nothing is on screen afterwards.
    void ForceCloseCurrent();

    View* currentView = nullptr;
    std::string currentType;
    std::vector<std::string> history;

private:
    std::map<std::string, std::unique_ptr<View>> m_views;
};

// The root component of the lobby scene "zUvUI". The layouts, side menus and popups join with
// the screens; the app manager finds it, starts it and hides or shows it.
class UIManager : public Engine::Behaviour {
public:
    static constexpr const char* NOT_NETWORK_VIEW = "Not network";

    // Once per instance; a second call does nothing.
    void Init();
    bool IsInitialized() const { return m_initialized; }
    void HideAllUI();
    void ShowAllUI();
    bool IsAllUIHidden() const { return m_allHidden; }
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();
    // Network changes told to this lobby, oldest first (true: the connection came back).
    const std::vector<bool>& NetworkChanges() const { return m_networkChanges; }

    ViewsManager viewManager;

    void OnDestroy() override;

private:
    void OnZuvMode();
    void OnUnsubscribe();

    bool m_initialized = false;
    bool m_subscribed = false;
    bool m_allHidden = false;
    std::vector<bool> m_networkChanges;
};

}  // namespace VEDErire
