#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Routine.h"
#include "Engine/Motion/AnimationCurve.h"

namespace Engine {
class Image;
class RectTransform;
}  // namespace Engine

namespace VEDErire {

// The tutorial's focusing curtain: it closes around an item (and the banner above it) along a
// curve, then lets touches through.
class CurtainFocus : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> block;
    Engine::AnimationCurve MoveCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    float time = 3;

    // item2 may be empty; gap adds to its height.
    void SetFocusTo(Engine::RectTransform* item, Engine::RectTransform* item2, float gap);

private:
    Engine::Routine Focus(Engine::Ref<Engine::RectTransform> item, Engine::Ref<Engine::RectTransform> item2,
                          float gap);
};

}  // namespace VEDErire
