#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/EventSystemHandlers.h"

namespace Engine {
class Image;
class RectTransform;
class ScrollRect;
}  // namespace Engine

namespace VEDErire {

// Pull to refresh at the top of a vertical list: dragging down past a distance shows an indicator,
// which turns opaque at the limit; releasing there raises OnFinishPull (the owners reload).
class PullToAction : public Engine::Behaviour,
                     public Engine::IBeginDragHandler,
                     public Engine::IDragHandler,
                     public Engine::IEndDragHandler {
public:
    static constexpr float MIN_ALPHA = 0.5f;

    Engine::Event<> OnFinishPull;

    Engine::Ref<Engine::ScrollRect> m_scroll;
    float m_normalizedPercentageDistanceToPull = 0.1f;
    Engine::Ref<Engine::RectTransform> m_circleBackground;
    Engine::Ref<Engine::Image> m_circleContent;
    float m_distanceToShowIcon = -30;

    void Start() override;
    void OnDestroy() override { OnFinishPull.Clear(); }

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;

    void StartPull();
    void CancelPull();
    void FinishPull();
    void CalculateLocalDistance();
    void SetCircleContentAlpha(float a);

    bool Pulling() const { return m_pulling; }
    bool Trigger() const { return m_trigger; }
    float LocalDistanceToPull() const { return m_localDistanceToPull; }

private:
    // 0 when the content is shorter than the viewport, else 1.
    float TopPosition() const;
    void ShowIndicator(bool visible);

    float m_initialPosY = 0;
    float m_nextPosition = 0;
    bool m_pulling = false;
    bool m_trigger = true;
    float m_distancePulled = 0;
    float m_localDistanceToPull = 0;
    Engine::Ref<Engine::RectTransform> m_circleContentT;
};

}  // namespace VEDErire
