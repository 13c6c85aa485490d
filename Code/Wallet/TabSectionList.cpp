/*
 * Provides the two building blocks of a wallet tab: a cache of section prototypes and the
 * scrolling frame that holds the live sections. The shelf instantiates a template when it is first
 * asked for and returns the same section afterwards. The builder creates the objects and hands
 * back pointers to them, leaving the content empty.
 */
#include "Code/Wallet/TabSectionList.h"

#include <string>

#include "Code/UI/WidgetBuild.h"
#include "Code/Wallet/LayoutWalletSection.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Mask.h"
#include "Engine/UI/ScrollRect.h"

namespace VEDErire {

LayoutWalletSection* SectionTemplateShelf::Get(Engine::Component& owner,
                                               const std::vector<Engine::Template>& templates,
                                               std::size_t index, std::string_view ownerName) {
    if (index >= templates.size()) return nullptr;
    // The prototypes live below the holder, so when it is gone they are too, and the cache starts
    // afresh.
    if (!m_holder.Get()) {
        Engine::GameObject* holder =
            Engine::GameObject::CreateUI("SectionTemplates", owner.gameObject()->transform());
        // Switched off before any prototype is made below it, so none of them becomes active in
        // the scene.
        holder->SetActive(false);
        m_holder = holder;
        m_prefabs.clear();
    }
    // Grows only, keeping what was made: going from 3 templates to 5 adds two empty places. The
    // cache goes by index, so the templates must keep their order.
    if (m_prefabs.size() < templates.size()) m_prefabs.resize(templates.size());
    if (!m_prefabs[index].Get() && templates[index]) {
        Engine::GameObject* prefab = Engine::Instantiate(templates[index], m_holder.Get()->transform());
        m_prefabs[index] = prefab->GetComponent<LayoutWalletSection>();
        if (!m_prefabs[index].Get())
            Engine::Debug::LogError(std::string(ownerName) + ": template " + templates[index].name() +
                                    " has no section");
    }
    return m_prefabs[index].Get();
}

TabSectionList BuildTabSectionList(Engine::GameObject& root, const Engine::Color& page, float topBand,
                                   float bottomBand) {
    using WidgetBuild::RectOf;
    WidgetBuild::Stretch(&root);
    root.AddComponent<Engine::Image>()->SetColor(page);
    TabSectionList list;
    list.view = Engine::GameObject::CreateUI("Scroll", root.transform());
    Engine::RectTransform* viewRect = RectOf(list.view);
    viewRect->SetAnchors({0, 0}, {1, 1});
    // The view fills the root except for the bands; the top one is negative because offsets count
    // upwards. With a root 1920 high and bands of 200 and 100, the view is 1620 high.
    viewRect->SetOffsetMin({0, bottomBand});
    viewRect->SetOffsetMax({0, -topBand});
    list.view->AddComponent<Engine::Image>()->SetColor(page);
    list.view->AddComponent<Engine::Mask>();
    list.scroll = list.view->AddComponent<Engine::ScrollRect>();
    list.scroll->SetHorizontal(false);
    Engine::GameObject* content = Engine::GameObject::CreateUI("Content", list.view->transform());
    list.content = RectOf(content);
    list.content->SetAnchors({0, 1}, {1, 1});
    // Anchored and pivoted at the top edge, the content grows downwards; its width follows the
    // view and its height starts at zero.
    list.content->SetPivot({0.5f, 1});
    list.content->SetSizeDelta({0, 0});
    list.scroll->SetContent(list.content);
    list.scroll->SetViewport(viewRect);
    return list;
}

}  // namespace VEDErire
