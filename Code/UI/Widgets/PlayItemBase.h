#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"

namespace Engine {
class RectTransform;
}

namespace VEDErire {

// The base of every element of the play tab's list: its visibility, and the slide with which an
// expanding section reveals it. An animation asked for while the element is inactive waits for
// it to become active.
class PlayItemBase : public Engine::Behaviour {
public:
    static constexpr float ANIM_VELOCITY = 3.0f;

    Engine::RectTransform* RectTransform() const;

    float InitialSizeY() const { return m_initialSizeY; }
    void SetInitialSizeY(float v) { m_initialSizeY = v; }
    float InitialPosY() const { return m_initialPosY; }
    void SetInitialPosY(float v) { m_initialPosY = v; }
    float TargetSizeY() const { return m_targetSizeY; }
    void SetTargetSizeY(float v) { m_targetSizeY = v; }
    float TargetPosY() const { return m_targetPosY; }
    void SetTargetPosY(float v) { m_targetPosY = v; }
    bool IsVisible() const { return m_isVisible; }
    void SetIsVisible(bool visible);
    bool IsAnimating() const { return m_animating; }
    bool IsExpanded() const { return m_expanded; }

    // Back to the state of an item just made: not expanded, not sliding, at its start, so that a
    // reused item slides in as a new one does.
    void ResetItemState();

    virtual Engine::Vector2 GetSize() const;
    virtual void Localize() = 0;
    virtual void Animate(bool expand);

    // False when the element already stands where the animation would take it.
    bool Validate(bool expand) const;
    void StopAnimation();
    bool IsInFinalPos() const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    float PosY() const;
    void SetPosY(float y);
    // Runs an animation asked for while the element was inactive.
    void RunPendingAnimation();

    mutable Engine::Ref<Engine::RectTransform> m_rectTransform;
    float m_initialSizeY = 0;
    float m_initialPosY = 0;
    float m_targetSizeY = 0;
    float m_targetPosY = 0;
    Engine::RoutineHandle m_cAnimation;
    bool m_isVisible = true;
    bool m_pendingAnimateExpand = false;
    bool m_pendingAnimateCollapse = false;
    bool m_animating = false;
    bool m_expanded = false;

private:
    Engine::Routine Slide(bool expand);
};

}  // namespace VEDErire
