#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// Glides a horizontal strip of promotion pages to a chosen page.
class PromoScrollController : public Engine::Behaviour {
public:
    static constexpr float SETTLE_DISTANCE = 0.001f;

    // --- set in the layout
    float normalizedInitPos = 0;
    float snapSpeed = 10;
    std::vector<Engine::Ref<Engine::RectTransform>> items;

    std::vector<float> points;
    float stepSize = 0;
    bool lerpH = false;
    float targetH = 0;

    void Init();
    void Go(int target);
    void Update() override;

    Engine::ScrollRect* scroll() const { return scrollRect.Get(); }

private:
    Engine::Ref<Engine::ScrollRect> scrollRect;
    // Where the glide stands: kept here, as a strip no wider than its view reads back 0 or 1.
    float m_position = 0;
};

}  // namespace VEDErire
