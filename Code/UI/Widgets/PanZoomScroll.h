#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"

namespace Engine {
class ScrollRect;
}

namespace VEDErire {

// Pinch zoom (and wheel zoom) on a scroll view's content; scrolling is off while zooming and for
// a moment after the second finger leaves, so a pinch does not also drag the content.
class PanZoomScroll : public Engine::Behaviour {
public:
    float m_zoomOutMin = 0.3f;
    float m_zoomOutMax = 1;
    // Seconds after a pinch before scrolling comes back.
    float m_threshold = 0.3f;
    float sensibility = 1;
    // The scroll view on this object, taken at creation.
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    bool m_zooming = false;
    float m_currentThreshold = 0;
    float touchStart = 0;

    void Awake() override;
    void Update() override;

    // Shrinks the content's uniform scale by the increment within the limits, keeping the view's
    // normalized position.
    void SetZoom(float increment);

private:
    static constexpr float PINCH_FACTOR = -0.001f;
    // A wheel notch as the engine's scroll-wheel axis reads it.
    static constexpr float WHEEL_AXIS_PER_NOTCH = 0.1f;

    void Pinch();
};

}  // namespace VEDErire
