#pragma once

#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

class SideMenu;
class SideMenuDatabase;
class UIManager;

// The panels that slide in from the right edge over the current page, one at a time, with a
// full-screen layer behind them that closes the open one when tapped. Each template is made once
// into a hidden pool; a menu is found by its own kind.
class SideMenuManager {
public:
    // A side menu's kind, set on its template.
    enum class Type {
        MAIN = 0,
        ACCOUNT = 1,
        CLOSE = 2,
        HELP = 3,
        LANGUAGE = 4,
        SETTINGS = 5,
        PROTIPS = 6,
        VIDEOS = 7
    };

    // Progress per second of a slide: in 0.2 s, out in about 0.167 s.
    static constexpr float OPEN_SPEED = 5.0f;
    static constexpr float CLOSE_SPEED = 6.0f;
    // Above the views, below the popups (4).
    static constexpr int SORTING_ORDER = 3;
    static constexpr const char* ROOT_NAME = "SideMenu";

    SideMenuManager(UIManager* ui, const SideMenuDatabase* database);
    SideMenuManager(const SideMenuManager&) = delete;
    SideMenuManager& operator=(const SideMenuManager&) = delete;

    // Builds the visible root with its layer and the pool (a link of the UI manager's deployment chain).
    void Deploy();
    bool IsOpen() const { return _isOpen; }
    // The first pooled menu of that kind, else none.
    SideMenu* GetSideMenu(Type type) const;
    // Slides the menu of that kind in from the right edge, or places it at once when fast.
    void OpenSideMenu(Type type, bool fast);
    void ShowView(bool fast);
    // Fast: the menu, the close layer and the dimmer go at once. Else the menu slides out and the
    // close layer and the dimmer stay until a menu closes them or the next menu opens.
    void HideView(bool fast);
    // The end of a slide out: the menu goes back to the pool.
    void HideViewAnimationFinished();
    // After a slide out that no menu follows: the close layer and the dimmer go, unless a menu
    // opened meanwhile.
    void ReleaseCloseLayer();
    void ShowCloseMenu();
    void HideCloseMenu();
    void AddCloseListener();
    void RemoveCloseListener();
    void OnNetworkConnectionTurnedOn();
    void OnNetworkConnectionTurnedOff();

    SideMenu* Current() const { return currentSideMenu.Get(); }
    SideMenu* CloseMenu() const { return m_closeMenu.Get(); }
    Engine::RectTransform* ActiveRoot() const { return activeSideMenuRT.Get(); }
    const std::vector<Engine::Ref<SideMenu>>& SideMenusInPool() const { return sideMenusInPool; }
    // The slide distance: the width of the canvas scaler's reference resolution.
    float ReferenceWidth() const;

private:
    UIManager* uiManager;
    const SideMenuDatabase* database;
    Engine::Ref<Engine::RectTransform> activeSideMenuRT;
    Engine::Ref<Engine::RectTransform> sideMenuPoolRT;
    std::vector<Engine::Ref<SideMenu>> sideMenusInPool;
    Engine::Ref<SideMenu> currentSideMenu;
    Type type = Type::MAIN;
    Engine::Ref<SideMenu> m_closeMenu;
    bool _isOpen = false;
};

}  // namespace VEDErire
