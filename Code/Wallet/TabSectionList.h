#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Core/Scene.h"

namespace Engine {
class Component;
class GameObject;
class RectTransform;
class ScrollRect;
struct Color;
}  // namespace Engine

namespace VEDErire {

class LayoutWalletSection;

// Each section template of a tab made once, below an inactive holder on the tab's controller, so
// that a section's existence test can be asked before a live panel is made from it.
class SectionTemplateShelf {
public:
    // Null when the template is empty or makes no section (logged with `owner`'s name).
    LayoutWalletSection* Get(Engine::Component& owner, const std::vector<Engine::Template>& templates,
                             std::size_t index, std::string_view ownerName);

private:
    std::vector<Engine::Ref<LayoutWalletSection>> m_prefabs;
    Engine::Ref<Engine::GameObject> m_holder;
};

// A tab's vertical list of sections between its top and bottom bands: the list's object (where the
// section controller goes, as it measures the visible area), its scroll and its content.
struct TabSectionList {
    Engine::GameObject* view = nullptr;
    Engine::ScrollRect* scroll = nullptr;
    Engine::RectTransform* content = nullptr;
};
TabSectionList BuildTabSectionList(Engine::GameObject& root, const Engine::Color& page, float topBand,
                                   float bottomBand);

}  // namespace VEDErire
