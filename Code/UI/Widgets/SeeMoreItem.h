#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class Button;
class GameObject;
class Text;
}  // namespace Engine

namespace VEDErire {

class LocalizationManager;

// A see-more / see-less toggle: an arrow and a text for each state.
class SeeMoreItem : public Engine::Behaviour {
public:
    static constexpr const char* SEE_MORE_KEY = "#SEE_MORE";
    static constexpr const char* SEE_LESS_KEY = "#SEE_LESS_BUTTON_TEXT";

    LocalizationManager* localizationManager = nullptr;
    Engine::Ref<Engine::Text> m_seeMore;
    Engine::Ref<Engine::Text> m_seeLess;
    Engine::Ref<Engine::GameObject> downPanelArrow;
    Engine::Ref<Engine::GameObject> upPanelArrow;
    Engine::Ref<Engine::Button> seeMoreLessButton;

    void Init(bool showAllItems);
    void Localize(const std::string& language);
};

}  // namespace VEDErire
