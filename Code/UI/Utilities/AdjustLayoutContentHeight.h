#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
class VerticalLayoutGroup;
}  // namespace Engine

namespace VEDErire {

// Tunes the spacing of a vertical list, one unit at a time, so that the list fills the canvas's
// height less an offset, never going below a minimum spacing.
class AdjustLayoutContentHeight : public Engine::Behaviour {
public:
    void OnEnable() override;

    float m_minimumSpacing = 25;
    float m_offset = 450;
    Engine::Ref<Engine::VerticalLayoutGroup> m_verticalLayout;
    Engine::Ref<Engine::RectTransform> m_rectTransform;
    Engine::Ref<Engine::RectTransform> m_parentCanvas;
};

}  // namespace VEDErire
