#include "Code/UI/Shell/LayoutNavigator.h"

#include "Code/UI/Core/PlaceholderScreen.h"
#include "Code/UI/Core/ScreenRoots.h"
#include "Code/UI/Core/UIEvents.h"
#include "Code/UI/Core/ViewsManager.h"
#include "Code/UI/Widgets/NavigationBarItem.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"

namespace VEDErire {

Engine::Template LayoutNavigator::PlaceholderTemplate() {
    return Engine::Template(
        "LayoutNavigator",
        [](Engine::GameObject& root) {
            if (auto* rect = ScreenRoots::Rect(&root)) {
                rect->SetAnchors({0, 0}, {1, 0});
                rect->SetPivot({0.5f, 0});
                rect->SetSizeDelta({0, 180});
            }
            PlaceholderScreen::Draw(root, "", {0.08f, 0.1f, 0.18f, 1});
            auto* navigator = root.AddComponent<LayoutNavigator>();
            for (int i = 0; i < ViewsManager::PAGE_COUNT; ++i) {
                Engine::GameObject* go =
                    Engine::GameObject::CreateUI("NavItem" + std::to_string(i), root.transform());
                if (auto* rect = ScreenRoots::Rect(go)) {
                    rect->SetAnchors({i / 5.0f, 0}, {(i + 1) / 5.0f, 1});
                    rect->SetSizeDelta({-8, -8});
                }
                auto* image = go->AddComponent<Engine::Image>();
                image->SetColor({0.3f, 0.3f, 0.35f, 1});
                auto* button = go->AddComponent<Engine::Button>();
                button->SetTargetGraphic(image);
                auto* item = go->AddComponent<NavigationBarItem>();
                item->ButtonItem = button;
                item->pageName = ViewsManager::GetLayoutType(i);
                item->caption = PlaceholderScreen::Draw(*go, item->pageName, {0.3f, 0.3f, 0.35f, 1});
                item->caption->SetFontSize(24);
                navigator->navItem.emplace_back(item);
            }
        },
        true);
}

void LayoutNavigator::Init() {
    LayoutItem::Init();
    ClearListeners();
    for (std::size_t j = 0; j < navItem.size(); ++j)
        if (NavigationBarItem* item = navItem[j].Get())
            if (Engine::Button* button = item->ButtonItem.Get())
                button->onClick.Add([this, j] { NavItemClick(static_cast<int>(j)); });
    UIEvents::OnLayoutItemShown.Add(this, &LayoutNavigator::LayoutItemShown);
    m_listening = true;
}

void LayoutNavigator::UnSuscribe() {
    LayoutItem::UnSuscribe();
    ClearListeners();
}

void LayoutNavigator::ClearListeners() {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item && item->ButtonItem) item->ButtonItem->onClick.Clear();
    StopListeningToPages();
}

void LayoutNavigator::OnDestroy() {
    LayoutItem::OnDestroy();
    StopListeningToPages();
}

LayoutNavigator::~LayoutNavigator() {
    StopListeningToPages();
}

void LayoutNavigator::StopListeningToPages() {
    if (!m_listening) return;
    UIEvents::OnLayoutItemShown.Remove(this, &LayoutNavigator::LayoutItemShown);
    m_listening = false;
}

void LayoutNavigator::Localize() {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item) item->Localize();
}

void LayoutNavigator::UpdateLanguage() {
    LayoutItem::UpdateLanguage();
    Localize();
}

void LayoutNavigator::NavItemClick(int index) {
    if (index < 0 || index >= static_cast<int>(navItem.size()) || !navItem[index]) return;
    if (navItem[index]->IsActive()) return;
    UIEvents::Trigger_GoLayout(index);
    LayoutItemShown(index);
}

void LayoutNavigator::LayoutItemShown(int index) {
    for (std::size_t i = 0; i < navItem.size(); ++i) {
        NavigationBarItem* item = navItem[i].Get();
        if (!item) continue;
        item->SetActive(static_cast<int>(i) == index, AnimDuration);
        item->Localize();
    }
}

int LayoutNavigator::GetItemShown() const {
    for (std::size_t i = 0; i < navItem.size(); ++i)
        if (navItem[i] && navItem[i]->IsActive()) return static_cast<int>(i);
    return NONE_SHOWN;
}

NavigationBarItem* LayoutNavigator::GetNavigationItem(const std::string& layoutType) const {
    for (const Engine::Ref<NavigationBarItem>& item : navItem)
        if (item && item->pageName == layoutType) return item.Get();
    return nullptr;
}

}  // namespace VEDErire
