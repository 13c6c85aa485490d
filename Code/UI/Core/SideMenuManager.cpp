/*
 * Keeps the side menus in a hidden pool and moves one at a time under a visible root, together
 * with the close layer. ShowView and HideView do the moving; a slow hide ends later, when the menu
 * calls HideViewAnimationFinished. The field currentSideMenu links these steps, as it tells which
 * menu the close button acts on and which one returns to the pool.
 */
#include "Code/UI/Core/SideMenuManager.h"

#include "Code/Core/Log.h"
#include "Code/UI/Core/LayoutManager.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/SideMenu.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GraphicRaycaster.h"

namespace VEDErire {
namespace {

Engine::RectTransform* RectOf(SideMenu* menu) {
    return menu ? ScreenRoots::Rect(menu->gameObject()) : nullptr;
}

Engine::Button* CloseButtonOf(SideMenu* closeLayer) {
    return closeLayer ? closeLayer->GetComponentInChildren<Engine::Button>(true) : nullptr;
}

}  // namespace

SideMenuManager::SideMenuManager(UIManager* ui, const SideMenuDatabase* db) : uiManager(ui), database(db) {}

void SideMenuManager::Deploy() {
    Engine::GameObject* root = ScreenRoots::CreateStretched(ROOT_NAME, uiManager->transform());
    root->SetLayer(ScreenRoots::UI_LAYER);
    auto* layer = root->AddComponent<Engine::Canvas>();
    // The root gets a canvas of its own so that its sorting order counts apart from the parent
    // canvas, and the raycaster below lets that canvas receive taps.
    layer->SetOverrideSorting(true);
    layer->SetSortingOrder(SORTING_ORDER);
    root->AddComponent<Engine::GraphicRaycaster>();
    activeSideMenuRT = ScreenRoots::Rect(root);
    sideMenuPoolRT = ScreenRoots::Rect(ScreenRoots::CreateStretched(ROOT_NAME, uiManager->PoolTransform()));
    UIEvents::Trigger_RootItemDeployed();

    if (database) {
        for (const Engine::Template& templ : database->items) {
            if (!templ) continue;
            Engine::GameObject* go = Engine::Instantiate(templ, sideMenuPoolRT.Get());
            go->SetName(templ.name());
            // An object without a SideMenu component stays in the pool hierarchy but is not
            // listed, so GetSideMenu cannot find it. It still counts as a deployed item.
            if (SideMenu* menu = go->GetComponent<SideMenu>())
                sideMenusInPool.emplace_back(menu);
            else
                Log::Show("SideMenuManager: the template \"" + templ.name() + "\" carries no side menu",
                          Log::LogType::ERROR);
            UIEvents::Trigger_ItemDeployed();
        }
    }
    // Has to follow the loop that fills the pool, and to precede the trigger below, whose handler
    // starts the next manager before it returns.
    m_closeMenu = GetSideMenu(Type::CLOSE);
    UIEvents::Trigger_ManagerDeployed();
}

SideMenu* SideMenuManager::GetSideMenu(Type kind) const {
    // A linear search in database order: when two templates share a kind, the earlier one is
    // returned. Entries whose object is gone are skipped.
    for (const Engine::Ref<SideMenu>& menu : sideMenusInPool)
        if (menu && menu->type == kind) return menu.Get();
    return nullptr;
}

float SideMenuManager::ReferenceWidth() const {
    return uiManager ? uiManager->ReferenceWidth() : 0.0f;
}

void SideMenuManager::OpenSideMenu(Type kind, bool fast) {
    type = kind;
    ShowView(fast);
}

void SideMenuManager::ShowView(bool fast) {
    _isOpen = true;
    // Parented before the menu, so that the layer lies behind it.
    ShowCloseMenu();
    if (SideMenu* menu = GetSideMenu(type)) {
        Engine::RectTransform* rect = RectOf(menu);
        ScreenRoots::MoveUnder(menu->gameObject(), activeSideMenuRT.Get());
        if (rect) {
            // Both ways start one reference width to the right. With a width of 1080 a slow
            // opening runs from x 1080 to 0, while a fast one overwrites the position at once.
            rect->SetAnchoredPosition3D({ReferenceWidth(), 0, 0});
            if (fast)
                rect->SetAnchoredPosition3D({0, 0, 0});
            else
                menu->Deploy({0, rect->anchoredPosition().y, 0}, rect->anchoredPosition3D(), OPEN_SPEED);
        }
        // Must run before currentSideMenu changes, because it removes the handler of the menu
        // stored there. Adding comes after the change, so the close button ends up with the new
        // menu's handler alone, even when the same menu is opened twice.
        RemoveCloseListener();
        currentSideMenu = menu;
        if (rect) rect->SetSizeDelta({0, 0});
        menu->transform()->SetLocalScale({1, 1, 1});
        if (SideMenu* closeLayer = m_closeMenu.Get()) closeLayer->transform()->SetLocalScale({1, 1, 1});
        AddCloseListener();
        menu->Init();
    }
    LayoutManager* layout = uiManager ? uiManager->layoutManager() : nullptr;
    if (LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr)
        background->SetTransparencySideMenu(true);
}

void SideMenuManager::HideView(bool fast) {
    // Cleared even when no menu is open. During a slide out the flag is already false while
    // currentSideMenu is still set.
    _isOpen = false;
    SideMenu* menu = currentSideMenu.Get();
    if (!menu) return;
    // Taken off first, so a tap on the close layer during the slide does not call Close again.
    RemoveCloseListener();
    if (fast) {
        ScreenRoots::MoveUnder(menu->gameObject(), sideMenuPoolRT.Get());
        currentSideMenu = nullptr;
        HideCloseMenu();
        LayoutManager* layout = uiManager ? uiManager->layoutManager() : nullptr;
        if (LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr)
            background->SetTransparencySideMenu(false);
        return;
    }
    // The menu stays current until its routine ends, since HideViewAnimationFinished needs it to
    // know what to return to the pool.
    menu->Hide({ReferenceWidth(), 0, 0}, {0, 0, 0}, CLOSE_SPEED);
}

void SideMenuManager::HideViewAnimationFinished() {
    if (SideMenu* menu = currentSideMenu.Get())
        ScreenRoots::MoveUnder(menu->gameObject(), sideMenuPoolRT.Get());
    currentSideMenu = nullptr;
}

void SideMenuManager::ReleaseCloseLayer() {
    // Both tests are needed: the flag covers a menu that has opened, the pointer one that is still
    // sliding out.
    if (_isOpen || currentSideMenu) return;
    HideCloseMenu();
    LayoutManager* layout = uiManager ? uiManager->layoutManager() : nullptr;
    if (LayoutBackground* background = layout ? layout->GetLayoutBackground() : nullptr)
        background->SetTransparencySideMenu(false);
}

void SideMenuManager::ShowCloseMenu() {
    SideMenu* closeLayer = m_closeMenu.Get();
    if (!closeLayer) return;
    ScreenRoots::MoveUnder(closeLayer->gameObject(), activeSideMenuRT.Get());
    if (Engine::RectTransform* rect = RectOf(closeLayer)) {
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetSizeDelta({0, 0});
    }
}

void SideMenuManager::HideCloseMenu() {
    if (SideMenu* closeLayer = m_closeMenu.Get())
        ScreenRoots::MoveUnder(closeLayer->gameObject(), sideMenuPoolRT.Get());
}

void SideMenuManager::AddCloseListener() {
    SideMenu* menu = currentSideMenu.Get();
    // The handler is bound to the menu itself, so a tap runs that menu's own override of Close.
    if (Engine::Button* button = CloseButtonOf(m_closeMenu.Get()); button && menu)
        button->onClick.Add(menu, &SideMenu::Close);
}

void SideMenuManager::RemoveCloseListener() {
    SideMenu* menu = currentSideMenu.Get();
    if (Engine::Button* button = CloseButtonOf(m_closeMenu.Get()); button && menu)
        button->onClick.Remove(menu, &SideMenu::Close);
}

void SideMenuManager::OnNetworkConnectionTurnedOn() {
    if (SideMenu* menu = currentSideMenu.Get()) menu->OnNetworkConnectionTurnedOn();
}

void SideMenuManager::OnNetworkConnectionTurnedOff() {
    if (SideMenu* menu = currentSideMenu.Get()) menu->OnNetworkConnectionTurnedOff();
}

}  // namespace VEDErire
