#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"

namespace Engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace Engine

namespace VEDErire {

class CoinsBar;
class LayoutAnimator;
class LayoutBackground;
class LayoutDatabase;
class LayoutItem;
class LayoutNavigator;
class LayoutTopBar;
class NavigationBarItem;
class UIManager;

// The persistent frame of the lobby that stays while views change: the background (bands and the
// side-menu dimmer), the top bar with the balance bar, the bottom bar with the five page buttons
// and the animator. Each item is made once per lobby scene, shown and hidden around views, and
// found by its kind.
class LayoutManager {
public:
    // A layout item's kind, set on its template.
    enum class Type {
        BACKGROUND = 0,
        SCROLLER = 1,
        SCROLLITEM = 2,
        TOPBAR = 3,
        NAVIGATION = 4,
        ANIMATOR = 5
    };
    enum class LayoutState { Visible = 0, Hidden = 1, HidedFull = 2 };

    // The page indexes of the bottom bar.
    static constexpr int LAYOUT_GAMES = 0;
    static constexpr int LAYOUT_OFFERS = 1;
    static constexpr int LAYOUT_PLAY = 2;
    static constexpr int LAYOUT_WALLET = 3;
    static constexpr int LAYOUT_LEAGUE = 4;
    static constexpr const char* ROOT_NAME = "Layout";

    LayoutManager(UIManager* ui, const LayoutDatabase* database);
    ~LayoutManager();
    LayoutManager(const LayoutManager&) = delete;
    LayoutManager& operator=(const LayoutManager&) = delete;

    // Builds the items (a link of the UI manager's deployment chain); the chain runs on from its
    // end event before the play page is asked for.
    void Deploy();
    // Init of every item, in database order, once every manager is deployed.
    void InitLayoutItems();
    void ShowAll();
    // Every item but the background.
    void HideAll();
    void HideFull();
    void HideItems(const std::vector<Type>& types);
    void UpdateLanguage();
    void UnSuscribe();

    LayoutBackground* GetLayoutBackground() const;
    LayoutTopBar* GetTopBar() const;
    LayoutNavigator* GetNavigator() const;
    LayoutAnimator* GetAnimator() const;
    CoinsBar* GetCoinsBar() const;
    // The page button 0 to 4; none for any other index.
    NavigationBarItem* GetNavigationItem(int navIndex) const;
    // Shows or hides the top bar, its balance bar and the background's top band in that colour.
    void ActiveTopBar(bool active, Engine::Color color);
    void ActiveTopBar(bool active) { ActiveTopBar(active, Engine::Color::White()); }
    // The open view's page index: 0 to 3 for the first four pages, 4 for any other view.
    int GetActiveLayoutIndex() const;
    Engine::GameObject* GetActiveScrollLayoutItem() const;
    Engine::Transform* LayoutParent() const;

    LayoutState LayoutsState() const { return m_layoutsState; }
    std::vector<LayoutItem*> Items() const;

private:
    LayoutItem* FirstOfKind(Type type) const;

    UIManager* m_uiManager;
    const LayoutDatabase* m_layoutDatabase;
    std::vector<Engine::Ref<LayoutItem>> m_itemsInLayout;
    LayoutState m_layoutsState = LayoutState::Hidden;
    Engine::Ref<Engine::RectTransform> m_root;
    bool m_subscribed = false;
};

}  // namespace VEDErire
