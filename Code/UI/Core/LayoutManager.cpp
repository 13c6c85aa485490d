/*
 * Builds the persistent layout around the views and then serves as the way to reach its parts.
 * Deploy instantiates the database's templates and keeps a reference to each layout item;
 * InitLayoutItems, the show and hide calls and the getters all work from that list. Hiding only
 * deactivates objects, so hidden items can still be found and shown again. The constructor
 * subscribes to the global events, and UnSuscribe undoes this and empties the list, after which
 * the getters find nothing.
 */
#include "Code/UI/Core/LayoutManager.h"

#include "Code/Core/EventsManager.h"
#include "Code/Core/Log.h"
#include "Code/UI/Core/LayoutItem.h"
#include "Code/UI/Core/ScreenDatabases.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/UIManager.h"
#include "Code/UI/Core/View.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Shell/LayoutAnimator.h"
#include "Code/UI/Shell/LayoutBackground.h"
#include "Code/UI/Shell/LayoutNavigator.h"
#include "Code/UI/Shell/LayoutTopBar.h"
#include "Code/UI/Widgets/CoinsBar.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace VEDErire {

LayoutManager::LayoutManager(UIManager* ui, const LayoutDatabase* database)
    : m_uiManager(ui), m_layoutDatabase(database) {
    EventsManager::OnUnSubscribe.Add(this, &LayoutManager::UnSuscribe);
    UIEvents::OnLayoutHideFull.Add(this, &LayoutManager::HideFull);
    UIEvents::OnLayoutHideItems.Add(this, &LayoutManager::HideItems);
    m_subscribed = true;
}

LayoutManager::~LayoutManager() {
    UnSuscribe();
}

// Reached both from the OnUnSubscribe event and from the destructor; m_subscribed keeps the second
// call from removing handlers twice. Clearing the list drops the references without destroying the
// objects.
void LayoutManager::UnSuscribe() {
    if (m_subscribed) {
        EventsManager::OnUnSubscribe.Remove(this, &LayoutManager::UnSuscribe);
        UIEvents::OnLayoutHideFull.Remove(this, &LayoutManager::HideFull);
        UIEvents::OnLayoutHideItems.Remove(this, &LayoutManager::HideItems);
        m_subscribed = false;
    }
    m_itemsInLayout.clear();
}

// Needs m_uiManager to be set. The order matters to listeners: the root is announced first, then
// each item, then the manager, and the play page is selected only once the items exist.
void LayoutManager::Deploy() {
    Engine::Transform* uiRoot = m_uiManager->transform();
    Engine::Transform* deployArea = m_uiManager->deployArea.Get();
    // Without a deploy area the root goes straight under the UI root.
    m_root = ScreenRoots::Rect(ScreenRoots::CreateStretched(ROOT_NAME, deployArea ? deployArea : uiRoot));
    UIEvents::Trigger_RootItemDeployed();
    if (m_layoutDatabase) {
        for (const Engine::Template& templ : m_layoutDatabase->items) {
            // Empty database slots are skipped and raise no event.
            if (!templ) continue;
            Engine::GameObject* go = Engine::Instantiate(templ, m_root.Get());
            go->SetName(templ.name());
            LayoutItem* item = go->GetComponent<LayoutItem>();
            // The background is the one kind placed straight under the UI root.
            if (item && item->itemType == Type::BACKGROUND) go->transform()->SetParent(uiRoot, false);
            // Raised for each instantiated template, even one without a LayoutItem, which is
            // logged and stays in the scene but is not kept in the list.
            UIEvents::Trigger_ItemDeployed();
            if (item)
                m_itemsInLayout.emplace_back(item);
            else
                Log::Show("LayoutManager: the template \"" + templ.name() + "\" carries no layout item",
                          Log::LogType::ERROR);
        }
    }
    UIEvents::Trigger_ManagerDeployed();
    UIEvents::Trigger_GoLayout(LAYOUT_PLAY);
    UIEvents::Trigger_LayoutItemShown(LAYOUT_PLAY);
}

void LayoutManager::InitLayoutItems() {
    for (LayoutItem* item : Items()) item->Init();
}

// Activates the background too, so it also undoes HideFull.
void LayoutManager::ShowAll() {
    for (LayoutItem* item : Items()) item->gameObject()->SetActive(true);
    m_layoutsState = LayoutState::Visible;
}

void LayoutManager::HideAll() {
    Log::Show("LayoutManager: hide all");
    // The background stays as it is, so the screen keeps its backdrop; HideFull takes that away as
    // well.
    for (LayoutItem* item : Items())
        if (item->itemType != Type::BACKGROUND) item->gameObject()->SetActive(false);
    m_layoutsState = LayoutState::Hidden;
}

void LayoutManager::HideFull() {
    for (LayoutItem* item : Items()) item->gameObject()->SetActive(false);
    m_layoutsState = LayoutState::HidedFull;
}

// Hides the first living item of each given kind and passes over kinds that have none.
// m_layoutsState is left unchanged, since this is only a partial hide.
void LayoutManager::HideItems(const std::vector<Type>& types) {
    for (Type type : types)
        if (LayoutItem* item = FirstOfKind(type)) item->gameObject()->SetActive(false);
}

void LayoutManager::UpdateLanguage() {
    for (LayoutItem* item : Items()) item->UpdateLanguage();
}

// Returns a separate list of the items still alive. Callers loop over this copy, so a callback
// that empties m_itemsInLayout, as UnSuscribe does, cannot break their loop.
std::vector<LayoutItem*> LayoutManager::Items() const {
    std::vector<LayoutItem*> items;
    items.reserve(m_itemsInLayout.size());
    for (const Engine::Ref<LayoutItem>& item : m_itemsInLayout)
        if (item) items.push_back(item.Get());
    return items;
}

// Goes in deployment order, so with two items of one kind the one earlier in the database wins.
// Inactive items count as well.
LayoutItem* LayoutManager::FirstOfKind(Type type) const {
    for (const Engine::Ref<LayoutItem>& item : m_itemsInLayout)
        if (item && item->itemType == type) return item.Get();
    return nullptr;
}

LayoutBackground* LayoutManager::GetLayoutBackground() const {
    // The cast gives null both when no such item exists and when the item found is of another
    // class, so callers must check the result.
    return dynamic_cast<LayoutBackground*>(FirstOfKind(Type::BACKGROUND));
}

LayoutTopBar* LayoutManager::GetTopBar() const {
    return dynamic_cast<LayoutTopBar*>(FirstOfKind(Type::TOPBAR));
}

LayoutNavigator* LayoutManager::GetNavigator() const {
    return dynamic_cast<LayoutNavigator*>(FirstOfKind(Type::NAVIGATION));
}

LayoutAnimator* LayoutManager::GetAnimator() const {
    return dynamic_cast<LayoutAnimator*>(FirstOfKind(Type::ANIMATOR));
}

CoinsBar* LayoutManager::GetCoinsBar() const {
    LayoutTopBar* bar = GetTopBar();
    return bar ? bar->GetCoinsBar() : nullptr;
}

NavigationBarItem* LayoutManager::GetNavigationItem(int navIndex) const {
    // Both end pages are accepted. The size check below covers a navigator that holds fewer
    // buttons than there are pages.
    if (navIndex < LAYOUT_GAMES || navIndex > LAYOUT_LEAGUE) return nullptr;
    LayoutNavigator* navigator = GetNavigator();
    if (!navigator || navIndex >= static_cast<int>(navigator->navItem.size())) return nullptr;
    return navigator->navItem[static_cast<std::size_t>(navIndex)].Get();
}

// Each part is optional and handled separately, so a missing top bar does not keep the background
// from being adjusted. The color is used only by the background.
void LayoutManager::ActiveTopBar(bool active, Engine::Color color) {
    if (LayoutTopBar* bar = GetTopBar()) bar->gameObject()->SetActive(active);
    if (CoinsBar* coins = GetCoinsBar()) coins->gameObject()->SetActive(active);
    if (LayoutBackground* background = GetLayoutBackground())
        background->ActivateExtendTopNavigationBar(active, color);
}

int LayoutManager::GetActiveLayoutIndex() const {
    ViewsManager* views = m_uiManager ? m_uiManager->viewManager() : nullptr;
    const std::string current = views ? views->CurrentType() : std::string();
    // The loop stops short of LAYOUT_LEAGUE because the final return covers it. That page is
    // therefore also the answer when the current view matches none of the others, so the result
    // alone does not prove that the league page is open.
    for (int page = LAYOUT_GAMES; page < LAYOUT_LEAGUE; ++page)
        if (current == ViewsManager::GetLayoutType(page)) return page;
    return LAYOUT_LEAGUE;
}

Engine::GameObject* LayoutManager::GetActiveScrollLayoutItem() const {
    // Gives null when the UI manager, the views manager or a current view is absent.
    ViewsManager* views = m_uiManager ? m_uiManager->viewManager() : nullptr;
    View* current = views ? views->Current() : nullptr;
    return current ? current->gameObject() : nullptr;
}

Engine::Transform* LayoutManager::LayoutParent() const {
    return m_uiManager ? m_uiManager->transform() : nullptr;
}

}  // namespace VEDErire
